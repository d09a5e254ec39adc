"""The include checker on small trees: one include the wrong way each, named in its output."""

import pathlib
import tempfile
import unittest

import check_includes

CLEAN = {
    "shell/number/Extended.h": '#include <cstdint>\n',
    "shell/binding/Command.h": '#include "shell/number/Exceptions.h"\n#include <QObject>\n',
    "platform/Form.h": '#include <QDialog>\n',
    "shell/forms/Calculator.h": '#include "shell/number/Extended.h"\n',
    "shell/binding/FormBuilder.h": '#include "shell/forms/Calculator.h"\n#include <QWidget>\n',
    "cone/ConeValues.h": '#include "shell/number/Extended.h"\n',
    "cone/ConeForm.h": '#include "cone/ConeValues.h"\n#include "shell/forms/Calculator.h"\n',
    "cone/UFrmCaLcV.h": '#include "cone/ConeForm.h"\n#include "shell/binding/Command.h"\n',
    "lattice/UFrmCalcCube.h": '#include "shell/binding/Command.h"\n',
    "shell/UFrmMain.cpp": '#include "shell/forms/Calculator.h"\n#include "platform/Form.h"\n',
    "web/core/VelqornCore.cpp": '#include "cone/ConeForm.h"\n#include "web/core/Forms.h"\n',
    "web/core/Forms.h": '#include "shell/forms/Calculator.h"\n',
}

WRONG = [
    ("shell/number/Extended.h", '#include <QString>\n'),
    ("shell/number/Extended.h", '#include "shell/binding/Command.h"\n'),
    ("platform/Form.h", '#include "shell/number/Extended.h"\n'),
    ("platform/Form.h", '#include "shell/forms/Calculator.h"\n'),
    ("shell/forms/Calculator.h", '#include <QString>\n'),
    ("shell/forms/Calculator.h", '#include "cone/ConeValues.h"\n'),
    ("cone/ConeValues.h", '#include <QtCore/QString>\n'),
    ("cone/ConeValues.h", '#include "platform/Form.h"\n'),
    ("cone/UFrmCaLcV.h", '#include "shell/UFrmMain.h"\n'),
    ("cone/UFrmCaLcV.h", '#include "lattice/CubeLattice.h"\n'),
    ("shell/binding/Command.h", '#include "cone/UFrmCaLcV.h"\n'),
    ("web/core/VelqornCore.cpp", '#include <QString>\n'),
    ("web/core/VelqornCore.cpp", '#include "cone/UFrmCaLcV.h"\n'),
    ("web/core/VelqornCore.cpp", '#include "shell/binding/Command.h"\n'),
]


class CheckIncludes(unittest.TestCase):
    def wrong(self, extra=None):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            files = dict(CLEAN)
            if extra:
                files[extra[0]] = files[extra[0]] + extra[1]
            for name, text in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text, encoding="utf-8")
            return list(check_includes.wrong_includes(root))

    def test_a_tree_whose_includes_point_one_way_passes(self):
        self.assertEqual(self.wrong(), [])

    def test_each_include_the_wrong_way_is_named(self):
        for path, line in WRONG:
            with self.subTest(path=path, include=line.strip()):
                found = self.wrong((path, line))
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(path + ": includes "), found[0])


if __name__ == "__main__":
    unittest.main()
