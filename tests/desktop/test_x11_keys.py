"""Real keys on an X11 desktop: Enter presses a focused button as Space does, Enter in an
edit presses nothing, and the About box's default button takes Enter."""

import unittest
from dataclasses import dataclass, field

from velqorn_desktop import accessible as at
from velqorn_desktop.forms import ABOUT, MOMENTUM, TWO_BALLS
from velqorn_desktop.testing import X11TestCase
from velqorn_desktop.waiting import wait_for

V11 = "第1个球碰撞后速度v11（m/s）："
V12 = "第2个球碰撞后速度v12（m/s）："
M1 = "第1个球的质量m1（kg）："
M2 = "第2个球的质量m2（kg）："
COLLIDE = "计算碰撞后1球和2球的速度"
FOCUSABLE = (at.EDIT, at.BUTTON, at.CHECK_BOX)


@dataclass(frozen=True)
class KeyOnButton:
    form: object
    button: str
    key: str
    typed: dict = field(default_factory=dict)  # edit texts set before the key
    shown: dict = field(default_factory=dict)  # edit texts the press shows; empty: it closes

    def __str__(self):
        return f"{self.key} on the focused button \"{self.button}\" of {self.form.name}"


KEYS_ON_BUTTONS = [
    KeyOnButton(TWO_BALLS, COLLIDE, "Return", {V11: "-", V12: "-"}, {V11: "1", V12: "2"}),
    KeyOnButton(TWO_BALLS, COLLIDE, "KP_Enter", {V11: "-", V12: "-"}, {V11: "1", V12: "2"}),
    KeyOnButton(TWO_BALLS, COLLIDE, "space", {V11: "-", V12: "-"}, {V11: "1", V12: "2"}),
    KeyOnButton(MOMENTUM, "根据质量m和速度v计算动量P/动能Ev", "Return",
                {"质量m（kg）：": "2", "速度v（m/s）：": "3", "动量P（N*s）：": "1",
                 "动能Ev（J）：": "1"},
                {"动量P（N*s）：": "6", "动能Ev（J）：": "9"}),
    KeyOnButton(TWO_BALLS, "关闭Close", "Return"),
    KeyOnButton(TWO_BALLS, "关闭Close", "space"),
]


class KeysOnX11(X11TestCase):
    shared_program = True

    def focused_control(self, dialog):
        return next((n for n in at.descendants(dialog)
                     if at.role(n) in FOCUSABLE and at.focused(n)), None)

    def tab_to(self, dialog, target):
        """Presses Tab, one key at a time, until target has the focus."""
        for _ in range(20):
            current = self.focused_control(dialog)
            if current is not None and current.path == target.path:
                return
            self.x.key("Tab")
            was = at.describe(current) if current else "nothing"
            wait_for(lambda: getattr(self.focused_control(dialog), "path", None)
                     != getattr(current, "path", None),
                     f"Tab to move the focus on from {was}")
        self.fail(f"Tab never brought the focus to {at.describe(target)}")

    def test_enter_and_space_press_the_focused_button(self):
        for row in KEYS_ON_BUTTONS:
            with self.case(self.program, case=str(row)):
                opened = self.program.open_form(row.form)
                at.set_texts(opened.node, row.typed)
                self.tab_to(opened.node, at.find(opened.node, at.BUTTON, row.button))
                self.x.key(row.key)
                if not row.shown:
                    self.program.wait_gone(opened.window, f"{row.form.name} after {row}")
                    self.program.wait_back_in_main(str(row))
                    continue

                def shown():
                    return {edit: at.text(at.find(opened.node, at.EDIT, edit))
                            for edit in row.shown}

                wait_for(lambda: shown() == row.shown, f"{row} to show {row.shown}", timeout=10,
                         seen=shown)

    def test_enter_in_an_edit_presses_nothing(self):
        opened = self.program.open_form(TWO_BALLS)
        try:
            at.set_texts(opened.node, {V11: "-", V12: "-"})
            first = at.find(opened.node, at.EDIT, M1)
            self.tab_to(opened.node, first)
            self.x.key("Return")
            # Keys are handled in order: once Tab has moved the focus on, Return is done.
            self.x.key("Tab")
            following = at.find(opened.node, at.EDIT, M2)
            wait_for(lambda: at.focused(following), "Tab after Return to reach the next edit",
                     seen=lambda: at.describe(self.focused_control(opened.node)))
            results = [at.text(at.find(opened.node, at.EDIT, e)) for e in (V11, V12)]
            self.assertEqual(results, ["-", "-"], f"Return in the edit \"{M1}\" pressed a button")
            self.assertEqual(self.x.active_window(), opened.window,
                             f"Return in the edit \"{M1}\" closed the dialog or left it")
        finally:
            self.back_to_main(self.program)

    def test_enter_anywhere_in_the_about_box_presses_its_default_button(self):
        opened = self.program.open_form(ABOUT)
        try:
            ok = at.find(opened.node, at.BUTTON, ABOUT.close_button)
            self.assertTrue(at.has_state(ok, at.IS_DEFAULT),
                            f"\"{ABOUT.close_button}\" is not the default button")
            self.x.key("Return")
            self.program.wait_gone(opened.window, "the About box after Return")
            self.program.wait_back_in_main("Return in the About box")
        finally:
            self.back_to_main(self.program)


if __name__ == "__main__":
    unittest.main()
