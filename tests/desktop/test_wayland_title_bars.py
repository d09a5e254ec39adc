"""Title bars on Wayland, clicked as a user clicks them: weston shows its output in a window
on Xvfb, and every dialog's and message box's title bar is clicked all along its right end,
where title bars put their boxes, and double-clicked on its caption. Whatever a bar offers
there, the program keeps running; a fixed-size dialog or message box keeps its size and stays
on the screen (a minimised modal window has no way back on Wayland, and its owner would no
longer answer); the sizeable lattice window may be maximised, and the same box restores it;
the typed texts stay as they were; and once the window is closed, the main window answers
its menu keys."""

import unittest
from dataclasses import dataclass

from velqorn_desktop import accessible as at
from velqorn_desktop import weston
from velqorn_desktop.examples import EXAMPLES, edit_texts
from velqorn_desktop.forms import CONE, HELP_MENU, LATTICE, MAIN_TITLE
from velqorn_desktop.program import Program
from velqorn_desktop.testing import Checks, DesktopTestCase
from velqorn_desktop.waiting import WaitTimeout, wait_for

# Where the sweep clicks: this far left of a window's right edge, where title bars put
# their boxes (Qt's own puts three boxes 18 px wide within 72 px of the edge; the program's
# are wider), and this far below its top edge.
SPOTS = range(6, 100, 10)
BAR_Y = 10
# The middle of the lattice window's maximise box, left of its close box (platform/OwnTitleBar).
MAXIMISE_BOX = 37


@dataclass(frozen=True)
class Case:
    name: str
    caption: str
    sizeable: bool
    form: object  # the dialog opened from the main window
    box: tuple = ()  # (edit, text, button): a press in the form that shows a message box

    def __str__(self):
        return self.name


CASES = [Case(f"{row.form.name} ({row.form.caption})", row.form.caption, row.form.sizeable,
              row.form) for row in EXAMPLES]
CASES.append(Case("the error box of a text that is not a number", MAIN_TITLE, False, CONE,
                  ("圆锥的高H：", "abc", "用R、Angle、H计算V")))


class TitleBarsOnWayland(DesktopTestCase):
    platform = "wayland with input"

    def test_no_spot_of_a_title_bar_loses_a_window_its_size_or_its_texts(self):
        self.start()
        # The first window that fails ends the test: the program may be past answering.
        for case in CASES:
            self.sweep(case)

    def test_the_lattice_closed_while_maximised_can_be_restored_when_opened_again(self):
        # The compositor forgets a closed window's size before it was maximised; the
        # window opened again must not be stuck at the size of the screen.
        self.start()
        case = next(case for case in CASES if case.form == LATTICE)
        dialog, window = self.open(case)
        first = self.settled_view(case)
        self.maximise(case, first)
        self.close(case, dialog, window)
        dialog, window = self.open(case)
        again = self.settled_view(case)
        if self.maximised(again):
            self.click(again, "a double click on the caption")
            again = self.settled_view(case)
        self.assertEqual((again.width, again.height), (first.width, first.height),
                         "the lattice window opened again after it was closed maximised "
                         "does not come back to its size")
        self.close(case, dialog, window)
        self.check_main_answers(case)

    def maximise(self, case, view):
        """Clicks the maximise box, then double-clicks the caption, until the window is
        maximised; skips the test where neither does (weston 14 with Qt 6.8 here: the box's
        first clicks after opening and a double click, whose first press starts a move,
        did not)."""
        for spot in [MAXIMISE_BOX, "a double click on the caption"] * 2:
            self.click(view, spot)
            now = self.settled_view(case)
            if self.maximised(now):
                return
        self.skipTest("neither the maximise box nor a double click on the caption "
                      "maximised the lattice window on this compositor")

    def start(self):
        self.program = Program(self.session, "wayland")
        self.addCleanup(lambda: self.program.running() and self.program.stop())
        self.app = self.access.application(self.program.pid)
        self.main = at.window(self.app, MAIN_TITLE, roles=(at.FRAME,))
        self.main_view = wait_for(lambda: self.view(MAIN_TITLE), "the main window on the output")
        self.give_keyboard_to_main()

    # ---- one window ----------------------------------------------------------------------

    def sweep(self, case):
        dialog, window = self.open(case)
        typed = self.texts(dialog)
        shown = self.settled_view(case)
        for spot in [*SPOTS, "a double click on the caption"]:
            where = f"{case} after a click {spot} px left of the bar's right end" \
                if isinstance(spot, int) else f"{case} after {spot}"
            self.click(shown, spot)
            now = self.settled_view(case)
            self.check_running(where)
            if not self.is_open(window):
                # A close box: the window is opened again for the next spot.
                dialog, window = self.reopen(case, dialog)
                at.set_texts(dialog, typed)
                now = self.settled_view(case)
            elif case.sizeable and now is not None and self.maximised(now):
                self.click(now, spot)
                now = self.settled_view(case, until=lambda view: not self.maximised(view))
            with Checks(where) as check:
                check.true(now is not None, "it is no longer on the screen, yet still open: "
                                            "nothing brings it back, and the main window "
                                            "does not answer while it is open")
                if now is not None:
                    check.equal("its size", (now.width, now.height), (shown.width, shown.height))
                check.equal("the edits", self.texts(dialog), typed)
            shown = now
        self.close(case, dialog, window)
        self.check_main_answers(case)

    def open(self, case):
        """Opens the case's window, its texts typed; gives (the dialog whose edits are
        typed in, the window whose bar is clicked)."""
        self.access.trigger(at.find(at.find(self.main, at.MENU_ITEM, case.form.menu),
                                    at.MENU_ITEM, case.form.item, only_showing=False))
        dialog = at.window(self.app, case.form.caption, roles=(at.DIALOG,))
        example = next(row for row in EXAMPLES if row.form == case.form)
        at.set_texts(dialog, example.typed)
        if not case.box:
            return dialog, dialog
        edit, text, _ = case.box
        at.set_text(at.find(dialog, at.EDIT, edit), text)
        return dialog, self.show_box(case, dialog)

    def reopen(self, case, dialog):
        """After the window was closed: a box is shown again from its form, which is
        still open; a form is opened again."""
        if case.box:
            return dialog, self.show_box(case, dialog)
        return self.open(case)

    def show_box(self, case, dialog):
        at.press(at.find(dialog, at.BUTTON, case.box[2]))
        return at.window(self.app, case.caption, roles=(at.DIALOG, at.ALERT))

    @staticmethod
    def is_open(window):
        """A form that is closed is hidden; a box that is closed is gone."""
        try:
            return at.showing(window)
        except Exception:  # the bus no longer knows the window
            return False

    def close(self, case, dialog, window):
        """Closes the window with its key (Escape), then the form under a box with its
        close button."""
        weston.key(self.session, "Escape")
        wait_for(lambda: not self.is_open(window), f"{case} to close on Escape")
        if case.box:
            at.press(at.find(dialog, at.BUTTON, case.form.close_button))
            wait_for(lambda: not self.is_open(dialog), f"{case.form.name} to close")

    # ---- what the user sees and does ------------------------------------------------------

    def view(self, title):
        """The topmost window on the output with that title; the main window's view is
        never a box's, though they share the caption."""
        main = getattr(self, "main_view", None)
        return next((v for v in weston.toplevels(self.session)
                     if v.title == title and v != main), None)

    def settled_view(self, case, until=None):
        """The case's window on the output once the compositor and the program have done
        what a click asked of them: the same view twice, half a second apart. Where the
        click must change the view, until(view) says when it has: on a busy machine the
        view may stay as it was for longer than that before the change comes. A change that
        never comes is left to the caller's checks."""
        if until is not None:
            try:
                wait_for(lambda: (view := self.view(case.caption)) is not None and until(view),
                         f"{case} to change on the output")
            except WaitTimeout:
                pass
        last = []

        def same_twice():
            now = self.view(case.caption)
            steady = bool(last) and last[-1] == now
            last.append(now)
            return steady

        wait_for(same_twice, f"{case} to settle on the output",
                 seen=lambda: [str(v) for v in weston.toplevels(self.session)])
        return last[-1]

    def click(self, view, spot):
        if isinstance(spot, int):
            weston.click(self.session, view.x + view.width - spot, view.y + BAR_Y)
        else:
            weston.click(self.session, view.x + view.width // 3, view.y + BAR_Y, times=2)

    def maximised(self, view):
        return view.width >= self.main_view.width

    def texts(self, dialog):
        return edit_texts(dialog)

    def give_keyboard_to_main(self):
        """weston gives the keyboard to the window clicked last."""
        view = self.main_view

        def active():
            weston.click(self.session, view.x + view.width // 2, view.y + view.height // 2)
            return at.has_state(self.main, at.ACTIVE)

        wait_for(active, "the main window to take the keyboard after a click into it")

    def open_help_menu(self):
        """Alt+H until the Help menu shows, as a user presses it again: a key that comes
        before the menu shows goes to the main window instead, and weston closes a menu
        asked for by keys that were up before it showed (its grab carries no pressed key).
        A busy machine (a build beside the tests) makes the menu late."""
        bar_item = at.find(self.main, at.MENU_ITEM, HELP_MENU)

        def menu_showing():
            return any(c is not None and at.showing(c) for c in at.children(bar_item))

        for attempt in range(3):
            weston.key(self.session, "alt+h")
            try:
                wait_for(menu_showing, "the Help menu to show after Alt+H", timeout=7)
                return
            except WaitTimeout:
                if attempt == 2:
                    raise

    def check_running(self, where):
        if not self.program.running():
            self.fail(f"{where}: the program ended with exit code "
                      f"{self.program.exit_code(0)}:\n{self.program.output()[-3000:]}")

    def check_main_answers(self, case):
        """The main window takes the keyboard on a click, opens the About box on its keys,
        and the box closes again."""
        self.give_keyboard_to_main()
        self.open_help_menu()
        weston.key(self.session, "a")
        about = at.window(self.app, "关于本软件About", roles=(at.DIALOG,), timeout=10)
        weston.key(self.session, "Escape")
        wait_for(lambda: not at.showing(about), f"the About box to close after {case}")


if __name__ == "__main__":
    unittest.main()
