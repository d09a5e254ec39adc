"""The help command on an X11 desktop: it hands Velqorn.chm beside the executable to the
desktop's opener, or says that the file is missing."""

import os
import shutil
import stat
import tempfile
import unittest

from velqorn_desktop import accessible as at
from velqorn_desktop.forms import HELP_MENU
from velqorn_desktop.program import EXECUTABLE
from velqorn_desktop.testing import Checks, X11TestCase
from velqorn_desktop.waiting import holds_for, wait_for

HELP_KEYS = ("alt+h", "c")


class HelpOnX11(X11TestCase):
    def setUp(self):
        # A stand-in for the desktop's xdg-open that records what it is asked to open.
        self.folder = tempfile.mkdtemp(prefix="velqorn-help-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.opened = os.path.join(self.folder, "opened")
        bin_folder = os.path.join(self.folder, "bin")
        os.mkdir(bin_folder)
        opener = os.path.join(bin_folder, "xdg-open")
        with open(opener, "w") as script:
            script.write(f"#!/bin/sh\nprintf '%s\\n' \"$@\" >>'{self.opened}'\n")
        os.chmod(opener, stat.S_IRWXU)
        self.path = f"{bin_folder}:{self.session.env.get('PATH', '/usr/bin:/bin')}"

    def opened_paths(self):
        try:
            with open(self.opened, encoding="utf-8") as record:
                return record.read().splitlines()
        except FileNotFoundError:
            return []

    def test_the_help_command_hands_the_help_file_beside_the_executable_to_the_desktop(self):
        program = self.start_program(extra_env={"PATH": self.path})
        expected = os.path.join(os.path.dirname(os.path.realpath(EXECUTABLE)), "Velqorn.chm")
        self.assertTrue(os.path.isfile(expected), f"the build has no {expected}")
        program.menu(HELP_MENU, *HELP_KEYS)
        wait_for(self.opened_paths, "the help command to call xdg-open")
        self.assertEqual(self.opened_paths(), [expected],
                         "the help command handed xdg-open something else than the help file")
        holds_for(lambda: program.own_windows() == [program.main],
                  "no window but the main window after the help command", seconds=0.5,
                  seen=lambda: ", ".join(map(program.x.describe, program.own_windows())))

    def test_without_the_help_file_the_help_command_says_so_with_its_full_path(self):
        # A copy of the executable in a folder of its own, without Velqorn.chm beside it.
        alone = os.path.realpath(os.path.join(self.folder, "alone"))
        os.mkdir(alone)
        copy = os.path.join(alone, "velqorn")
        shutil.copy2(EXECUTABLE, copy)
        program = self.start_program(executable=copy, extra_env={"PATH": self.path})
        program.menu(HELP_MENU, *HELP_KEYS)
        box = program.box([program.main], "系统提示")
        text = "不能打开帮助文件" + os.path.join(alone, "Velqorn.chm")
        with Checks(f"the missing help file's box 0x{box.window:x}") as check:
            check.equal("_NET_WM_NAME", program.x.title(box.window), "系统提示")
            labels = [at.name(n) for n in at.descendants(box.node) if at.role(n) == at.LABEL]
            check.true(text in labels, f"the box reads {labels}, not \"{text}\"")
            check.equal("what xdg-open was asked to open", self.opened_paths(), [])
        program.x.key("Return")
        program.wait_gone(box.window, "the missing help file's box after Return")
        program.wait_back_in_main("the missing help file's box")


if __name__ == "__main__":
    unittest.main()
