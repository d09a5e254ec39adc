"""The random-input tier on Wayland (weston on Xvfb, clicked and typed into with xdotool),
where the dialogs and message boxes draw their own title bars, which its events click too:
see velqorn_desktop/monkey_tests.py for what it plays and how to choose the seeds, and
velqorn_desktop/monkey.py for what counts as a finding."""

import unittest

from velqorn_desktop.monkey_tests import RandomInputTests


class RandomInputOnWayland(RandomInputTests, unittest.TestCase):
    desktop_name = "wayland"
    # One seed: about 40 s here for the tier alone, the saved regressions included.
    seeds = 1
    events_per_seed = 100


if __name__ == "__main__":
    unittest.main()
