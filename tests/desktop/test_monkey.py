"""The random-input tier: a fixed set of seeds, each a list of random events played into the
program (built with the sanitizers) on a private X11 desktop, for a bounded time; then every
saved regression, the shrunk events of an earlier finding. See velqorn_desktop/monkey.py for
what counts as a finding.

VELQORN_MONKEY_SECONDS (110 unless set): no new seed starts after that time."""

import glob
import json
import os
import time
import unittest

from velqorn_desktop import monkey
from velqorn_desktop.program import EXECUTABLE

HERE = os.path.dirname(os.path.abspath(__file__))
REGRESSIONS = sorted(glob.glob(os.path.join(HERE, "monkey_regressions", "*.json")))
EVENTS_PER_SEED = 80
SECONDS = float(os.environ.get("VELQORN_MONKEY_SECONDS", "110"))


class RandomInputOnX11(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = monkey.Run(EXECUTABLE)
        cls.addClassCleanup(cls.desktop.close)

    def test_saved_regressions_find_nothing(self):
        for path in REGRESSIONS:
            with self.subTest(regression=os.path.basename(path)):
                finding = self.desktop.attempt(monkey.load_events(path))
                self.assertIsNone(finding, f"{path} finds again: {finding}")

    def test_fixed_seeds_find_nothing(self):
        deadline = time.monotonic() + SECONDS
        seed = 0
        while time.monotonic() < deadline:
            seed += 1
            events = monkey.events_of(seed, EVENTS_PER_SEED)
            print(f"seed {seed}: {len(events)} events", flush=True)
            finding = self.desktop.attempt(events)
            if finding is None:
                continue
            events = events[:finding.event + 1] if finding.event is not None else events
            shrunk = monkey.shrink(self.desktop, events, finding.kind, budget_seconds=180)
            self.fail(f"seed {seed} finds {finding}\nshrunk to {len(shrunk)} events "
                      f"(save as monkey_regressions/<name>.json):\n"
                      + json.dumps({"seed": seed, "finding": finding.kind, "events": shrunk},
                                   ensure_ascii=False, indent=1))
        print(f"{seed} seeds, {self.desktop.events_sent} events, "
              f"{self.desktop.starts} program starts")


if __name__ == "__main__":
    unittest.main()
