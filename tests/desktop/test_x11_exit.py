"""Each way of closing the main window on an X11 desktop ends the program with exit code 0."""

import unittest

from velqorn_desktop.forms import FILE_MENU
from velqorn_desktop.testing import X11TestCase

ROUTES = {
    "Alt+F4": lambda program: program.x.key("alt+F4"),
    "the close box in the title bar (a click)":
        lambda program: program.x.click(*program.x.close_box(program.main)),
    "文件&Files, 退出本软件&Exit (Alt+F E)": lambda program: program.menu(FILE_MENU, "alt+f", "e"),
}


class ExitOnX11(X11TestCase):
    def test_every_way_of_closing_the_main_window_ends_the_program_with_exit_code_0(self):
        for route, close in ROUTES.items():
            with self.subTest(closed_by=route):
                program = self.start_program()
                close(program)
                code = program.program.exit_code(timeout=20)
                if code is None:
                    self.fail(f"the program still runs 20 s after {route}; "
                              f"{program.describe_active()}; its windows "
                              f"{[program.x.describe(w) for w in program.own_windows()]}; "
                              f"{self.second_try(program, close)}; "
                              f"its output: {program.program.output()[-2000:]!r}")
                self.assertEqual(code, 0, f"the exit code after {route}")

    @staticmethod
    def second_try(program, close):
        """Whether the same way closes the program when tried again, which tells a first
        try lost on its way from one the program ignores."""
        close(program)
        code = program.program.exit_code(timeout=10)
        return ("the same way again ended it" if code is not None
                else "the same way again did not end it either")


if __name__ == "__main__":
    unittest.main()
