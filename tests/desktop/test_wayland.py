"""The program on a Wayland compositor (weston, headless): it starts, every form opens from
its menu, runs a command and closes, each form is shown with its caption and owned by the
main window, and File > Exit ends the program with exit code 0. The menus, edits and
buttons are worked over the accessibility bus."""

import unittest
from dataclasses import dataclass, field

from velqorn_desktop import accessible as at
from velqorn_desktop import wayland
from velqorn_desktop.forms import (ABOUT, CONE, EXIT_ITEM, FILE_MENU, LATTICE, MAIN_TITLE,
                                   MOMENTUM, PARTICLES, TWO_BALLS)
from velqorn_desktop.program import Program
from velqorn_desktop.testing import Checks, DesktopTestCase, edit_texts
from velqorn_desktop.waiting import wait_for


def memo_lines(name):
    def read(dialog):
        return at.text(at.find(dialog, at.EDIT, name)).split("\n")
    return read


@dataclass(frozen=True)
class Command:
    form: object
    typed: dict
    button: str  # None: the form has no command; it is only opened and closed
    shown: dict = field(default_factory=dict)  # edit texts after the command
    report: tuple = ()  # (memo, number of lines, {line number: text}) after the command


PARTICLE_INPUTS = {
    **{f"质点1{label}": value for label, value in
       zip(("坐标x", "坐标y", "坐标z", "时间坐标t", "质量m"), ("1", "2", "3", "4", "5"))},
    **{f"质点2{label}": "0.5" for label in ("坐标x", "坐标y", "坐标z", "时间坐标t", "质量m")},
}

COMMANDS = [
    Command(CONE, {"类似圆锥的底面的半径R：": "2"}, "用R、Angle、H计算V",
            shown={"圆锥的体积V（包括有效底面角度）：": "4.18879020478639"}),
    Command(PARTICLES, PARTICLE_INPUTS, "质点1和质点2相加",
            shown={"结果质点坐标x": "1.5", "结果质点坐标y": "2.5", "结果质点坐标z": "3.5",
                   "结果质点时间坐标t": "4.5", "结果质点质量m": "5.5"}),
    Command(LATTICE, {"晶体轴a的长度（米）：": "2E-3"}, "计算晶格数据>>",
            shown={"晶体轴a的长度（米）：": "0.002"},
            report=("显示区", 73, {0: "a[0][0]=0,0,0,M=1E-8", 1: "a[0][1]=0.002,0,0,M=1E-8",
                                   8: "*****各节点之间的距离计算*******"})),
    Command(TWO_BALLS, {"第1个球的质量m1（kg）：": "1", "第2个球的质量m2（kg）：": "2",
                        "第一个球的初始速度v01(m/s)：": "0", "第2个球的初始速度v02(m/s)：": "-1"},
            "计算碰撞后1球和2球的速度",
            shown={"第1个球碰撞后速度v11（m/s）：": "-1.33333333333333",
                   "第2个球碰撞后速度v12（m/s）：": "-0.333333333333333"}),
    Command(MOMENTUM, {"质量m（kg）：": "2", "速度v（m/s）：": "3"},
            "根据质量m和速度v计算动量P/动能Ev",
            shown={"动量P（N*s）：": "6", "动能Ev（J）：": "9"}),
    Command(ABOUT, {}, None),
]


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

        for row in COMMANDS:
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
        if row.button is None:
            return
        for edit, value in row.typed.items():
            at.set_text(at.find(dialog, at.EDIT, edit), value)
        at.press(at.find(dialog, at.BUTTON, row.button))

        def shown():
            texts = edit_texts(dialog)
            return {edit: texts.get(edit) for edit in row.shown}

        wait_for(lambda: shown() == row.shown, f"{row.form.name} to show {row.shown}",
                 seen=shown)
        if row.report:
            memo, count, lines = row.report
            report = memo_lines(memo)(dialog)
            with Checks(f"the report in {row.form.name}'s memo {memo}") as check:
                check.equal("the number of lines", len(report), count)
                for number, line in lines.items():
                    check.equal(f"line {number + 1}", report[number] if number < len(report)
                                else None, line)


if __name__ == "__main__":
    unittest.main()
