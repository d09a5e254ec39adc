"""Pasting on an X11 desktop, with real keys and clicks. With the clipboard and the primary
selection emptied (as after login, or after the program that copied has ended), Ctrl+V,
Shift+Insert and a middle click into the main window's memo, the lattice window's memo and
an edit of a dialog leave the program running and the text as it was; a text on the
clipboard or the primary selection is pasted where the caret or the click puts it."""

import unittest
from dataclasses import dataclass

from velqorn_desktop import accessible as at
from velqorn_desktop.forms import CONE, LATTICE, MAIN_MEMO
from velqorn_desktop.selections import CLIPBOARD, PRIMARY, Selections
from velqorn_desktop.testing import Checks, X11TestCase
from velqorn_desktop.waiting import wait_for


@dataclass(frozen=True)
class Target:
    name: str
    form: object  # None: the main window
    edit: str  # the edit's or memo's accessible name
    home: str  # the keys that put the caret at the start of the text, and at its end
    end: str

    def __str__(self):
        return self.name


TARGETS = [
    Target("the main window's memo", None, MAIN_MEMO, "ctrl+Home", "ctrl+End"),
    Target("the lattice window's memo", LATTICE, "显示区", "ctrl+Home", "ctrl+End"),
    Target("the cone's edit R", CONE, "类似圆锥的底面的半径R：", "Home", "End"),
]

MIDDLE_CLICK = "a middle click"
GESTURES = ("ctrl+v", "shift+Insert", MIDDLE_CLICK)


class PasteOnX11(X11TestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.selections = Selections(cls.session)

    def tearDown(self):
        # Ends any owner that still offers a text.
        self.selections.clear()

    def open(self, program, target):
        """The target's window opened and the target clicked into; gives the edit."""
        root = program.main_node if target.form is None else program.open_form(target.form).node
        edit = at.find(root, at.EDIT, target.edit)
        program.x.click(*at.centre(edit))
        wait_for(lambda: at.focused(edit), f"the keyboard focus in {target} after a click")
        return edit

    def gesture(self, program, edit, gesture):
        if gesture == MIDDLE_CLICK:
            program.x.click(*at.centre(edit), button=2)
        else:
            program.x.key(gesture)

    def wait_handled(self, program, edit, target, what):
        """Waits until the key that puts the caret at the end, pressed after what, has been
        handled: keys and clicks are handled in order, so what has been too. Fails at once
        if the program ended."""

        def caret_at_end():
            if not program.program.running():
                return True
            content = edit.queryText()
            return content.caretOffset == content.characterCount

        program.x.key(target.end)
        wait_for(caret_at_end, f"the caret at the end of {target} after {what}",
                 seen=lambda: f"caret {edit.queryText().caretOffset} of "
                              f"{edit.queryText().characterCount}")
        self.assert_running(program, what)

    def assert_running(self, program, what):
        if not program.program.running():
            code = program.program.exit_code()
            self.fail(f"the program ended (exit code {code}) after {what}; its output:\n"
                      + program.program.output()[-2000:])

    def test_a_paste_of_nothing_leaves_the_program_running_and_the_text_as_it_was(self):
        # A program of its own for each row, so that each gesture shows what it does.
        for target in TARGETS:
            for gesture in GESTURES:
                with self.subTest(target=str(target), gesture=gesture):
                    program = self.start_program()
                    edit = self.open(program, target)
                    before = at.text(edit)
                    what = f"{gesture} with the clipboard and the primary selection empty"
                    self.selections.clear()
                    program.x.key(target.home)
                    self.gesture(program, edit, gesture)
                    self.wait_handled(program, edit, target, what)
                    with Checks(f"{target} after {what}") as check:
                        check.equal("the text", at.text(edit), before)
                    program.program.stop()

    def test_a_text_on_the_clipboard_or_the_primary_selection_is_pasted(self):
        for target in TARGETS:
            with self.subTest(target=str(target)):
                program = self.start_program()
                edit = self.open(program, target)
                expected = at.text(edit)
                # The clicks and the end key leave the caret at the end of the text, where
                # each paste goes.
                for gesture, selection, text in (("ctrl+v", CLIPBOARD, "2.5"),
                                                 ("shift+Insert", CLIPBOARD, "2.5"),
                                                 (MIDDLE_CLICK, PRIMARY, "E-3")):
                    what = f"{gesture} with \"{text}\" on the {selection}"
                    self.selections.offer(selection, text)
                    program.x.key(target.end)
                    self.gesture(program, edit, gesture)
                    expected += text
                    wait_for(lambda: not program.program.running() or at.text(edit) == expected,
                             f"{target} to read {expected!r} after {what}",
                             seen=lambda: repr(at.text(edit)))
                    self.assert_running(program, what)


if __name__ == "__main__":
    unittest.main()
