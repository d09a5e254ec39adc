"""The program on a Wayland compositor (weston, headless): it starts, every form opens from
its menu, runs a command and closes, each form is shown with its caption and owned by the
main window, and File > Exit ends the program with exit code 0. The menus, edits and
buttons are worked over the accessibility bus."""

import unittest

from velqorn_desktop import accessible as at
from velqorn_desktop import examples, wayland
from velqorn_desktop.examples import EXAMPLES
from velqorn_desktop.forms import CONE, EXIT_ITEM, FILE_MENU, LATTICE, MAIN_MEMO, MAIN_TITLE
from velqorn_desktop.program import Program
from velqorn_desktop.testing import Checks, DesktopTestCase
from velqorn_desktop.waiting import wait_for


class WaylandRun(DesktopTestCase):
    platform = "wayland"

    def menu_item(self, main, menu, item):
        """A menu item, found in its (closed) menu."""
        return at.find(at.find(main, at.MENU_ITEM, menu), at.MENU_ITEM, item, only_showing=False)

    def test_every_form_opens_owned_runs_a_command_and_closes_and_exit_ends_the_program(self):
        program = Program(self.session, "wayland", extra_env={"WAYLAND_DEBUG": "client"})
        self.addCleanup(lambda: program.running() and program.stop())
        app = self.access.application(program.pid)
        main = at.window(app, MAIN_TITLE, roles=(at.FRAME,))

        for row in EXAMPLES:
            form = row.form
            dialog = None
            with self.subTest(form=form.name, step="opens from its menu"):
                self.access.trigger(self.menu_item(main, form.menu, form.item))
                dialog = at.window(app, form.caption, roles=(at.DIALOG,))
            if dialog is None:
                continue
            try:
                with self.subTest(form=form.name, step="shown with its caption, owned"):
                    self.check_toplevel(program, form)
                with self.subTest(form=form.name, step="runs a command"):
                    self.run_command(dialog, row)
            finally:
                with self.subTest(form=form.name, step=f"closes by \"{form.close_button}\""):
                    at.press(at.find(dialog, at.BUTTON, form.close_button))
                    wait_for(lambda: all(w.path != dialog.path for w in at.top_windows(app)),
                             f"{form.name} to close")

        self.access.trigger(self.menu_item(main, FILE_MENU, EXIT_ITEM))
        code = program.exit_code(timeout=20)
        self.assertIsNotNone(code, "the program still runs 20 s after 文件&Files, 退出本软件&Exit")
        self.assertEqual(code, 0, "the exit code after 文件&Files, 退出本软件&Exit")

    def test_a_paste_with_nothing_on_the_clipboard_leaves_the_program_running_and_the_text(self):
        # No client of this compositor has offered a selection. Headless weston has no
        # keyboard to press Ctrl+V with: the paste is asked for over the accessibility bus.
        program = Program(self.session, "wayland")
        self.addCleanup(lambda: program.running() and program.stop())
        app = self.access.application(program.pid)
        main = at.window(app, MAIN_TITLE, roles=(at.FRAME,))
        targets = [(None, MAIN_MEMO), (LATTICE, "显示区"),
                   (CONE, "类似圆锥的底面的半径R：")]
        for form, edit_name in targets:
            with self.subTest(form=form.name if form else "the main window", edit=edit_name):
                root = main
                if form is not None:
                    self.access.trigger(self.menu_item(main, form.menu, form.item))
                    root = at.window(app, form.caption, roles=(at.DIALOG,))
                edit = at.find(root, at.EDIT, edit_name)
                before = at.text(edit)
                edit.queryEditableText().pasteText(0)
                self.assertTrue(program.running(), "the program ended after a paste of nothing:\n"
                                + program.output()[-2000:])
                self.assertEqual(at.text(edit), before)
                if form is not None:
                    at.press(at.find(root, at.BUTTON, form.close_button))
                    wait_for(lambda: all(w.path != root.path for w in at.top_windows(app)),
                             f"{form.name} to close")

    def check_toplevel(self, program, form):
        """The form's newest showing as the compositor was told of it: its title and its
        parent, the main window."""
        made = wayland.toplevels(program.output())
        mains = [t for t in made if t.title == MAIN_TITLE]
        shown = [t for t in made if t.title and t.title.startswith(form.caption)]
        with Checks(f"{form.name} on Wayland") as check:
            check.true(mains, f"no xdg_toplevel titled \"{MAIN_TITLE}\" among "
                              f"{[str(t) for t in made]}")
            check.true(shown, f"no xdg_toplevel titled \"{form.caption}\" among "
                              f"{[str(t) for t in made]}")
            if mains and shown:
                check.equal("xdg_toplevel title", shown[-1].title, form.caption)
                parent = shown[-1].parent
                check.equal("xdg_toplevel parent", str(parent) if parent else "none",
                            str(mains[0]))

    def run_command(self, dialog, row):
        examples.run(dialog, row)
        if row.report:
            memo, count, lines = row.report
            report = at.text(at.find(dialog, at.EDIT, memo)).split("\n")
            with Checks(f"the report in {row.form.name}'s memo {memo}") as check:
                check.equal("the number of lines", len(report), count)
                for index, line in lines.items():
                    check.equal(f"line {index + 1}",
                                report[index] if index < len(report) else None, line)

if __name__ == "__main__":
    unittest.main()
