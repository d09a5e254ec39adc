"""Random input into the real program on a private desktop: X11 (Xvfb and openbox), or with
--wayland weston on Xvfb, where its events also click the title bars the program draws.

    python3 monkey.py --program P --seeds 1-8 --events 150 --minutes 2.5
    python3 monkey.py --program P --fresh --minutes 30        a soak with fresh seeds
    python3 monkey.py --program P --wayland --fresh           the same on Wayland
    python3 monkey.py --program P --replay finding.json       one saved run again

Each run prints its seed first; the same seed replays the same events. A run that finds a
fault is shrunk to a short list of events that still finds it, saved as JSON in --findings
(the current folder unless told); copied into monkey_regressions/ it becomes a regression
test. Exit code 0: no finding; 1: a finding.
"""

import argparse
import os
import secrets
import sys
import time

from velqorn_desktop import monkey
from velqorn_desktop.program import EXECUTABLE


def seed_list(text):
    seeds = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        seeds += range(int(first), int(last or first) + 1)
    return seeds


def report(run, program, seed, finding, events, arguments):
    print(f"FINDING with seed {seed}: {finding}", flush=True)
    events = events[:finding.event + 1] if finding.event is not None else events
    if arguments.shrink_minutes > 0:
        print(f"shrinking {len(events)} events (at most {arguments.shrink_minutes} min)",
              flush=True)
        events = monkey.shrink(run, events, finding.kind, arguments.shrink_minutes * 60)
    os.makedirs(arguments.findings, exist_ok=True)
    path = os.path.join(os.path.abspath(arguments.findings), f"monkey-seed-{seed}.json")
    monkey.save_finding(path, seed, finding.kind, events)
    print(f"{len(events)} events that find it: {path}")
    for event in events:
        print(f"    {monkey.describe(event)}")
    desktop = " --wayland" if arguments.wayland else ""
    print(f"replay: python3 {sys.argv[0]} --program {program}{desktop} --replay {path}",
          flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default=EXECUTABLE)
    parser.add_argument("--wayland", action="store_true",
                        help="on weston instead of X11 (title bars included)")
    parser.add_argument("--seeds", type=seed_list, help="e.g. 1-8 or 3,17,40")
    parser.add_argument("--fresh", action="store_true", help="fresh random seeds")
    parser.add_argument("--replay", help="a saved list of events")
    parser.add_argument("--events", type=int, default=150, help="events per seed")
    parser.add_argument("--minutes", type=float, default=2.5,
                        help="no new seed starts after this time")
    parser.add_argument("--shrink-minutes", type=float, default=10)
    parser.add_argument("--findings", default=".")
    arguments = parser.parse_args()
    program = os.path.abspath(arguments.program) if os.sep in arguments.program \
        else arguments.program

    run = monkey.Run(program, "wayland" if arguments.wayland else "x11")
    try:
        status = play(run, program, arguments)
    finally:
        try:
            run.close()
        except monkey.Finding as finding:
            print(f"FINDING at the end: {finding}", flush=True)
            status = 1
    return status


def play(run, program, arguments):
    if arguments.replay:
        events = monkey.load_events(arguments.replay)
        print(f"replaying {len(events)} events of {arguments.replay}", flush=True)
        finding = run.attempt(events)
        print(f"FINDING: {finding}" if finding else "no finding")
        return 1 if finding else 0

    deadline = time.monotonic() + arguments.minutes * 60
    seeds = iter(arguments.seeds or [])
    runs = 0
    while time.monotonic() < deadline:
        seed = secrets.randbelow(2**32) if arguments.fresh else next(seeds, None)
        if seed is None:
            break
        events = monkey.events_of(seed, arguments.events, run.title_bars)
        print(f"seed {seed}: {len(events)} events", flush=True)
        finding = run.attempt(events)
        runs += 1
        if finding is not None:
            report(run, program, seed, finding, events, arguments)
            return 1
    print(f"no finding: {runs} seeds, {run.events_sent} events "
          f"({run.events_unplayable} more not playable here), {run.starts} program starts",
          flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
