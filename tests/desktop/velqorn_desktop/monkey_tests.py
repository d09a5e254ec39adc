"""The random-input tier's tests, the same on every desktop: a fixed set of seeds, each a
list of random events played into the program (built with the sanitizers) on a private
desktop; then every saved regression, the shrunk events of an earlier finding. See
monkey.py for what counts as a finding. A test module makes them a test case for its
desktop:

    class RandomInputOnX11(RandomInputTests, unittest.TestCase):
        desktop_name = "x11"

VELQORN_MONKEY_SEEDS (the tier's seeds unless set): seeds 1 to that number are played.
VELQORN_MONKEY_EVENTS (the tier's events unless set): events per seed.
VELQORN_MONKEY_SHARD ("1/1" unless set): "i/n" plays the i-th of n equal shares of the
seeds (i, i + n, i + 2n, ...) and of the regressions, so that n runs side by side, each on
a desktop of its own, play them all."""

import glob
import json
import os

from velqorn_desktop import monkey
from velqorn_desktop.program import EXECUTABLE

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REGRESSIONS = sorted(glob.glob(os.path.join(HERE, "monkey_regressions", "*.json")))
SHARD, SHARDS = map(int, os.environ.get("VELQORN_MONKEY_SHARD", "1/1").split("/"))


def share(items):
    """This shard's share of the items."""
    return items[SHARD - 1::SHARDS]


class RandomInputTests:
    desktop_name = None  # "x11" or "wayland"
    seeds = None  # each tier's own, unless VELQORN_MONKEY_SEEDS says
    events_per_seed = None  # likewise, VELQORN_MONKEY_EVENTS

    @classmethod
    def setUpClass(cls):
        cls.seeds = int(os.environ.get("VELQORN_MONKEY_SEEDS", cls.seeds))
        cls.events_per_seed = int(os.environ.get("VELQORN_MONKEY_EVENTS", cls.events_per_seed))
        cls.desktop = monkey.Run(EXECUTABLE, cls.desktop_name)
        cls.addClassCleanup(cls.desktop.close)

    def test_saved_regressions_find_nothing(self):
        for path in share(REGRESSIONS):
            with self.subTest(regression=os.path.basename(path)):
                finding = self.desktop.attempt(monkey.load_events(path))
                self.assertIsNone(finding, f"{path} finds again: {finding}")

    def test_fixed_seeds_find_nothing(self):
        seeds = share(range(1, self.seeds + 1))
        for seed in seeds:
            events = monkey.events_of(seed, self.events_per_seed, self.desktop.title_bars)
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
        print(f"seeds {', '.join(map(str, seeds))}: {self.desktop.events_sent} events, "
              f"{self.desktop.events_unplayable} not playable here, "
              f"{self.desktop.starts} program starts")
