"""Qt's own texts in the user's language: on a Chinese desktop the button of a message box
reads in Chinese, as on the system the program was made for, on an English one in English;
the program's own captions and messages read the same in every language. (The edits'
context menus, which Qt does not publish on the accessibility bus, are read in
tests/shell/QtTranslationsTest.cpp.)"""

import unittest

from velqorn_desktop import accessible as at
from velqorn_desktop.forms import CONE, MAIN_TITLE
from velqorn_desktop.testing import Checks, X11TestCase

CONE_H = "圆锥的高H："
CONE_V_BUTTON = "用R、Angle、H计算V"
ERROR_TEXT = "'abc' is not a valid floating point value."

# The language, and what a box's button then reads.
CASES = {"zh_CN.UTF-8": "确定", "en_US.UTF-8": "OK"}
# The program's own menus read the same in every language.
MENUS = ["文件Files", "数学Math", "物理Phy", "帮助Help"]


class SystemTextsOnX11(X11TestCase):
    def test_qt_texts_follow_the_language_and_the_program_texts_do_not(self):
        for language, ok_button in CASES.items():
            with self.subTest(LANG=language):
                program = self.start_program(
                    extra_env={"LANG": language, "LANGUAGE": "", "LC_ALL": ""})
                with self.case(program, language=language, route="the main window"):
                    menus = [at.name(n) for n in at.descendants(program.main_node)
                             if at.role(n) == at.MENU_ITEM]
                    self.assertEqual(menus, MENUS)
                    self.assertEqual(program.x.title(program.main), MAIN_TITLE)
                with self.case(program, language=language, route="an error box"):
                    opened = program.open_form(CONE)
                    at.set_texts(opened.node, {CONE_H: "abc"})
                    at.press(at.find(opened.node, at.BUTTON, CONE_V_BUTTON))
                    shown = program.box([program.main, opened.window], MAIN_TITLE)
                    with Checks(f"the error box under {language}") as check:
                        check.equal("its caption", program.x.title(shown.window), MAIN_TITLE)
                        labels = [at.name(n) for n in at.descendants(shown.node)
                                  if at.role(n) == at.LABEL]
                        check.true(ERROR_TEXT in labels,
                                   f"the box reads {labels}, not \"{ERROR_TEXT}\"")
                        buttons = [at.name(n) for n in at.descendants(shown.node)
                                   if at.role(n) == at.BUTTON]
                        check.equal("its buttons", buttons, [ok_button])
                    program.x.key("Return")
                    program.wait_gone(shown.window, "the error box after Return")
                program.program.stop()


if __name__ == "__main__":
    unittest.main()
