"""The random-input tier on X11 (Xvfb and openbox): see velqorn_desktop/monkey_tests.py for
what it plays and how to choose the seeds, and velqorn_desktop/monkey.py for what counts as
a finding."""

import unittest

from velqorn_desktop.monkey_tests import RandomInputTests


class RandomInputOnX11(RandomInputTests, unittest.TestCase):
    desktop_name = "x11"
    seeds = 4
    events_per_seed = 80


if __name__ == "__main__":
    unittest.main()
