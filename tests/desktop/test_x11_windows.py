"""The program's windows on an X11 desktop with a window manager: the main window, and for
every form its caption, its owner, its frame, its place in the stack and each way of
closing it (where it appears: test_x11_centring)."""

import unittest

from velqorn_desktop import accessible as at
from velqorn_desktop.examples import edit_texts
from velqorn_desktop.forms import CONE, FORMS, MAIN_TITLE
from velqorn_desktop.testing import Checks, X11TestCase
from velqorn_desktop.waiting import holds_for, wait_for
from velqorn_desktop.xwindows import hex_window

DIALOG_TYPE = "_NET_WM_WINDOW_TYPE_DIALOG"
MAXIMIZED = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
# What the window manager lets a user do with a sizeable frame and not with a fixed one.
SIZEABLE_ACTIONS = {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                    "_NET_WM_ACTION_MAXIMIZE_VERT"}
# The frame's buttons as the program asks for them in _MOTIF_WM_HINTS (flags, functions,
# decorations, ...): the function and the decoration bit of each button. (openbox draws a
# minimize button on a fixed dialog all the same; the program's request is what it owns.)
MOTIF_BUTTONS = {"minimize": (0x08, 0x20), "maximize": (0x10, 0x40)}
HIDDEN = "_NET_WM_STATE_HIDDEN"
# A text typed into a form before its title bar is clicked, which must still be there.
TYPED = "12.5"


def motif_asks_for(hints, button):
    """Whether _MOTIF_WM_HINTS asks for that button: a function and a decoration both
    allowed. Each field counts only if its flag is set; with its "all" bit set it lists
    what is taken away instead of what is given."""
    if len(hints) < 3:
        return True
    flags, functions, decorations = hints[:3]

    def allows(flag, field, bit):
        if not flags & flag:
            return True
        return not field & bit if field & 1 else bool(field & bit)

    function_bit, decoration_bit = MOTIF_BUTTONS[button]
    return allows(1, functions, function_bit) and allows(2, decorations, decoration_bit)


class WindowsOnX11(X11TestCase):
    shared_program = True

    def tearDown(self):
        self.back_to_main(self.program)

    def owner(self, window):
        owner = self.x.transient_for(window)
        if owner is None:
            return "none"
        if owner == self.program.main:
            return f"{hex_window(owner)}, the main window"
        if owner not in self.x.clients():
            return f"{hex_window(owner)}, a window the window manager does not manage"
        return self.x.describe(owner)

    def test_the_main_window_opens_maximized_and_alone_with_its_caption(self):
        main = self.program.main
        with Checks(f"the main window {hex_window(main)}") as check:
            check.equal("_NET_WM_NAME", self.x.title(main), MAIN_TITLE)
            state = set(self.x.atoms(main, "_NET_WM_STATE"))
            check.true(MAXIMIZED <= state, f"_NET_WM_STATE is {sorted(state)}, not maximized")
            check.equal("_NET_WM_WINDOW_TYPE", self.x.atoms(main, "_NET_WM_WINDOW_TYPE"),
                        ["_NET_WM_WINDOW_TYPE_NORMAL"])
            check.equal("WM_TRANSIENT_FOR", self.x.transient_for(main), None)
            check.equal("the program's managed windows", self.program.own_windows(), [main])

    def test_every_form_is_a_dialog_owned_by_the_main_window_with_its_caption(self):
        main = self.program.main
        for form in FORMS:
            with self.case(self.program, form=str(form)):
                window = self.program.open_form(form).window
                with Checks(f"{form}, window {hex_window(window)}") as check:
                    check.equal("_NET_WM_NAME", self.x.title(window), form.caption)
                    types = self.x.atoms(window, "_NET_WM_WINDOW_TYPE")
                    check.equal("_NET_WM_WINDOW_TYPE (the first, the one that counts)",
                                types[:1], [DIALOG_TYPE])
                    check.equal("WM_TRANSIENT_FOR", self.owner(window),
                                f"{hex_window(main)}, the main window")
                    check.true("_NET_WM_STATE_MODAL" in self.x.atoms(window, "_NET_WM_STATE"),
                               "_NET_WM_STATE lacks _NET_WM_STATE_MODAL")
                    hints = self.x.cardinals(window, "_MOTIF_WM_HINTS")
                    for button in MOTIF_BUTTONS:
                        check.equal(f"whether _MOTIF_WM_HINTS {hints} asks for a {button} box",
                                    motif_asks_for(hints, button), form.sizeable)
                    allowed = set(self.x.atoms(window, "_NET_WM_ALLOWED_ACTIONS"))
                    if form.sizeable:
                        wanted = SIZEABLE_ACTIONS | {"_NET_WM_ACTION_MINIMIZE"}
                        check.true(wanted <= allowed, "a sizeable frame, yet "
                                   f"_NET_WM_ALLOWED_ACTIONS lacks {sorted(wanted - allowed)}")
                    else:
                        extra = sorted(SIZEABLE_ACTIONS & allowed)
                        check.true(not extra,
                                   f"a fixed frame, yet _NET_WM_ALLOWED_ACTIONS has {extra}")
                self.x.key("alt+F4")
                self.program.wait_gone(window, str(form))

    def test_every_form_stays_above_and_active_when_the_main_window_is_clicked(self):
        main = self.program.main
        for form in FORMS:
            with self.case(self.program, form=str(form)):
                window = self.program.open_form(form).window
                frame, _ = self.x.frame(window)
                client = self.x.geometry(main)
                # A spot of the main window's memo left of the centred dialog.
                spot = (client.x + 20, client.y + client.height // 2)
                self.assertLess(spot[0], frame.x, f"the dialog's frame {frame} covers {spot}")

                def on_top():
                    stack = self.x.stacking()
                    return (window in stack and main in stack
                            and stack.index(window) > stack.index(main)
                            and self.x.active_window() == window)

                def seen():
                    stack = ", ".join(map(hex_window, self.x.stacking()))
                    return f"stacking (bottom to top) {stack}; {self.program.describe_active()}"

                what = f"{form} ({hex_window(window)}) above the main window and active"
                holds_for(on_top, what + " before the click", seconds=0.1, seen=seen)
                self.x.click(*spot)
                holds_for(on_top, what + " after a click on the main window", seconds=1.0,
                          seen=seen)
                self.x.key("alt+F4")
                self.program.wait_gone(window, str(form))

    def click_iconify_and_maximize(self, window, what):
        """Clicks the title bar's iconify and maximize buttons of a fixed-size window, which
        openbox draws whatever the window asks for; the window must stay as it was: shown,
        active, its size kept, over a main window that is not hidden either."""
        frame, _ = self.x.frame(window)
        for button in ("iconify", "maximize"):
            self.x.click(*self.x.title_button(window, button))

            def as_it_was():
                states = set(self.x.atoms(window, "_NET_WM_STATE"))
                main_states = set(self.x.atoms(self.program.main, "_NET_WM_STATE"))
                now, _ = self.x.frame(window)
                return (self.x.active_window() == window and not states & (MAXIMIZED | {HIDDEN})
                        and HIDDEN not in main_states
                        and (now.width, now.height) == (frame.width, frame.height))

            wait_for(as_it_was, f"{what} shown and active as it was after a click on its "
                     f"{button} button", timeout=5,
                     seen=lambda: f"{self.x.describe(window)}: "
                                  f"{self.x.atoms(window, '_NET_WM_STATE')}, frame "
                                  f"{self.x.frame(window)[0]}; {self.program.describe_active()}")

    def test_no_fixed_form_and_no_box_can_be_minimized_or_maximized_from_its_title_bar(self):
        for form in FORMS:
            if form.sizeable:
                continue
            with self.case(self.program, form=str(form)):
                opened = self.program.open_form(form)
                at.set_texts(opened.node, {name: TYPED for name in list(edit_texts(opened.node))[:1]})
                typed = edit_texts(opened.node)
                self.click_iconify_and_maximize(opened.window, str(form))
                self.assertEqual(edit_texts(opened.node), typed, f"{form}'s edits afterwards")
                self.x.key("alt+F4")
                self.program.wait_gone(opened.window, str(form))
                self.program.wait_back_in_main(f"{form} closed after the clicks")
        with self.case(self.program, box="an error box"):
            opened = self.program.open_form(CONE)
            at.set_texts(opened.node, {"圆锥的高H：": "abc"})
            at.press(at.find(opened.node, at.BUTTON, "用R、Angle、H计算V"))
            shown = self.program.box([self.program.main, opened.window], MAIN_TITLE)
            self.click_iconify_and_maximize(shown.window, "the error box")
            self.x.key("Return")
            self.program.wait_gone(shown.window, "the error box after Return")
            self.program.wait_active(opened.window, f"{CONE} after the error box")

    def test_every_form_closes_by_its_close_button_its_close_box_and_alt_f4(self):
        routes = {
            "its close button (a click)":
                lambda opened, form: self.x.click(
                    *at.centre(at.find(opened.node, at.BUTTON, form.close_button))),
            "the close box in the title bar (a click)":
                lambda opened, form: self.x.click(*self.x.close_box(opened.window)),
            "Alt+F4": lambda opened, form: self.x.key("alt+F4"),
        }
        for form in FORMS:
            for route, close in routes.items():
                with self.case(self.program, form=str(form), closed_by=route):
                    opened = self.program.open_form(form)
                    close(opened, form)
                    self.program.wait_gone(opened.window, f"{form} closed by {route}")
                    self.program.wait_back_in_main(f"{form} closed by {route}")


if __name__ == "__main__":
    unittest.main()
