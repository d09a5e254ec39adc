"""What a screen reader announces, read over the accessibility bus from the running program:
every control it reaches says what it is."""

import unittest

from velqorn_desktop import accessible as at
from velqorn_desktop.forms import ABOUT, FORMS, LATTICE, MAIN_MEMO
from velqorn_desktop.testing import Checks, X11TestCase

# Controls that must carry a name of their own; an edit must be labelled as well.
NAMED_ROLES = (at.BUTTON, at.CHECK_BOX, at.IMAGE, at.EDIT)

NAMES = [
    # (window, role, name, whether it needs a description too)
    (None, at.EDIT, MAIN_MEMO, False),
    (LATTICE, at.EDIT, "显示区", False),
    (LATTICE, at.IMAGE, "立方体晶体的晶轴a、b、c", True),
    (ABOUT, at.IMAGE, "Velqorn数学物理计算工具的图标", False),
]


class AccessibilityOnX11(X11TestCase):
    shared_program = True

    def check_controls(self, window_name, node):
        with Checks(window_name) as check:
            for control in at.descendants(node):
                kind = at.role(control)
                if kind not in NAMED_ROLES:
                    continue
                kind_name = at.role_name(kind)
                article = "an" if kind_name[0] in "aeiou" else "a"
                check.true(at.name(control),
                           f"{article} {kind_name} in {at.describe(control.parent)} has no name")
                if kind != at.EDIT or at.has_state(control, at.MULTI_LINE):
                    continue  # a memo is named, not labelled
                labels = [at.name(n) for n in at.labels_of(control) if at.role(n) == at.LABEL]
                check.true(at.name(control) in labels,
                           f"the edit \"{at.name(control)}\" is not labelled by a label of that "
                           f"text (labelled by {labels})")

    def test_every_control_of_every_window_announces_what_it_is(self):
        with self.subTest(window="the main window"):
            self.check_controls("the main window", self.program.main_node)
        for form in FORMS:
            with self.case(self.program, window=str(form)):
                self.check_controls(str(form), self.program.open_form(form).node)

    def test_the_memos_and_pictures_are_named_in_the_forms_own_words(self):
        for form, kind, name, described in NAMES:
            where = str(form) if form else "the main window"
            with self.case(self.program,
                           control=f"{at.role_name(kind)} \"{name}\" in {where}"):
                node = self.program.open_form(form).node if form else self.program.main_node
                control = at.find(node, kind, name)
                if described:
                    self.assertTrue(control.description,
                                    f"{at.describe(control)} has no description")


if __name__ == "__main__":
    unittest.main()
