"""Random input into the real program on a real desktop (Xvfb and openbox): keys, typed and
pasted texts, clicks, middle clicks and close boxes, drawn from a seed, with the program's
promises checked after every event over the accessibility bus and X.

A run is a list of events made from its seed alone (random.Random(seed)), so the same seed
replays the same events; where an event aims at a window or a control it names it by a
fraction (of the active window's frame, of its controls), which the run resolves against what
is showing at that moment. A run ends at its first finding: a crash or abort, a sanitizer
report, a hang, a process left behind, or a broken promise:
  - a command that ends in the error box leaves every edit of its dialog as it was;
  - at most one form is shown, modal over the main window;
  - the main window's title and each window's caption never change;
  - File > Exit (Alt+F, E) ends the program with exit code 0 at the end of every run.
The program may be ended during a run by Alt+F4 or File > Exit (with exit code 0); it is
started again and the run goes on.
"""

import json
import os
import random
import shutil
import stat
import tempfile
import time
from dataclasses import dataclass

from velqorn_desktop import accessible as at
from velqorn_desktop.accessible import Accessibility
from velqorn_desktop.forms import FILE_MENU, FORMS, MAIN_TITLE
from velqorn_desktop.selections import CLIPBOARD, PRIMARY, Selections
from velqorn_desktop.session import Session
from velqorn_desktop.waiting import scaled
from velqorn_desktop.x11 import X11Program

# ---- the events ----------------------------------------------------------------------------

# Keys by their X names (xdotool's): digits, signs, exponent letters, separators, letters.
PRINTABLE = list("0123456789eEabcxyzAZ") + ["plus", "minus", "period", "comma", "semicolon",
                                            "space", "KP_Decimal", "KP_Subtract", "KP_5"]
EDITING_KEYS = ["Tab", "shift+Tab", "Return", "KP_Enter", "space", "Escape", "Left", "Right",
                "Up", "Down", "Home", "End", "BackSpace", "Delete", "ctrl+a", "ctrl+c",
                "ctrl+x", "ctrl+v", "ctrl+z", "shift+Insert", "Menu", "F1"]
ACCESS_KEYS = ["alt+f", "alt+m", "alt+p", "alt+h", "v", "4", "c", "1", "e", "a", "x"]
ENDING_KEYS = ["alt+F4"]
# Texts typed as keys.
TYPED = ["1E4933", "-0", "NAN", "INF", "-1", "2.5", "1e-4951", "0x10", "1,5", " 3 ", "1E",
         "99999999999999999999", "-.5", "+7"]
# Texts put on the clipboard or the primary selection, by name (a finding names the text).
OFFERED = {
    "long number": "5" + " " * 39996 + "abc",
    "40000 digits": "7" * 40000,
    "invalid UTF-8": b"1\xff\xfe2\xc3(",
    "NUL": b"1\x002",
    "right-to-left marks": "\u200f12\u202e3\u200e",
    "huge exponent": "1E4933",
    "negative zero": "-0",
    "NAN": "NAN",
    "INF": "INF",
    "lines": "1\n2\n3\t4",
    "Chinese": "计算区１２",
}
# What ends the program when it is sent: it is started again afterwards.
ENDS_THE_PROGRAM = ("alt+F4", "close box")


def random_event(chance):
    """One event drawn from chance (a random.Random)."""
    roll = chance.random()
    if roll < 0.30:
        return {"do": "key", "keys": [chance.choice(PRINTABLE)]}
    if roll < 0.52:
        return {"do": "key", "keys": [chance.choice(EDITING_KEYS)]}
    if roll < 0.60:
        return {"do": "key", "keys": [chance.choice(ACCESS_KEYS)]}
    if roll < 0.68:
        form = chance.choice(FORMS)
        return {"do": "key", "keys": list(form.keys)}
    if roll < 0.70:
        return {"do": "key", "keys": ["alt+F4"]}
    if roll < 0.76:
        return {"do": "type", "text": chance.choice(TYPED)}
    if roll < 0.88:
        return {"do": "click control", "pick": round(chance.random(), 4),
                "button": 2 if chance.random() < 0.2 else 1}
    if roll < 0.93:
        return {"do": "click", "x": round(chance.uniform(-0.05, 1.05), 4),
                "y": round(chance.uniform(-0.05, 1.05), 4),
                "button": 2 if chance.random() < 0.3 else 1}
    if roll < 0.97:
        return {"do": "offer", "selection": chance.choice((CLIPBOARD, PRIMARY)),
                "text": chance.choice(sorted(OFFERED))}
    if roll < 0.985:
        return {"do": "clear selections"}
    return {"do": "close box"}


def events_of(seed, count):
    chance = random.Random(seed)
    return [random_event(chance) for _ in range(count)]


def describe(event):
    kind = event["do"]
    if kind == "key":
        return " ".join(event["keys"])
    if kind == "type":
        return f"type {event['text']!r}"
    if kind == "click control":
        return f"button {event['button']} on control {event['pick']}"
    if kind == "click":
        return f"button {event['button']} at {event['x']}, {event['y']} of the window"
    if kind == "offer":
        return f"offer {event['text']} on the {event['selection']}"
    return kind


# ---- findings --------------------------------------------------------------------------


class Finding(AssertionError):
    """A fault the run found: kind names it (so that a shrunk run can be asked to find the
    same kind), the text says what was seen."""

    def __init__(self, kind, text):
        super().__init__(f"{kind}: {text}")
        self.kind = kind
        self.event = None  # the index of the event after which it was found


SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "UndefinedBehaviorSanitizer", "AddressSanitizer:DEADLYSIGNAL")

# Every caption a window of the program may carry: the main window, the forms, and the
# boxes (the error box carries the main window's title).
FORM_CAPTIONS = {f.caption for f in FORMS}
CAPTIONS = {MAIN_TITLE, "系统提示", "系统操作成功提示", "velqorn"} | FORM_CAPTIONS


@dataclass
class Snapshot:
    """The texts of the one-line edits of a form (by its caption), before an event."""

    form: str
    texts: dict


# ---- a run -----------------------------------------------------------------------------


class Run:
    """One private desktop, on which lists of events are played, each into programs of its
    own. (A process can join only one accessibility bus: one desktop per process.)"""

    def __init__(self, executable, log=print):
        self.executable = executable
        self.log = log
        self.session = Session()
        self.session.start_x11()
        self.access = Accessibility(self.session.a11y_bus_address)
        self.selections = Selections(self.session)
        self.folder = tempfile.mkdtemp(prefix="velqorn-monkey-")
        self.path = self._stand_in_opener()
        self.program = None
        self.starts = 0
        self.events_sent = 0

    def _stand_in_opener(self):
        """F1 and the help menu hand the help file to xdg-open: a stand-in opens nothing."""
        folder = os.path.join(self.folder, "bin")
        os.mkdir(folder)
        opener = os.path.join(folder, "xdg-open")
        with open(opener, "w") as script:
            script.write("#!/bin/sh\nexit 0\n")
        os.chmod(opener, stat.S_IRWXU)
        return f"{folder}:{self.session.env.get('PATH', '/usr/bin:/bin')}"

    def close(self):
        if self.program is not None and self.program.program.running():
            self.program.program.stop()
        leftovers = self.session.close()
        shutil.rmtree(self.folder, ignore_errors=True)
        if leftovers:
            raise Finding("process left", "; ".join(f"{p} {c}" for p, c in leftovers))

    # ---- starting and ending -----------------------------------------------------------

    def start(self):
        self.starts += 1
        name = f"velqorn-{self.starts}"
        # Under the sanitizers the program ends with exit code 1 on a report.
        self.program = X11Program(self.session, self.access, executable=self.executable,
                                  extra_env={"PATH": self.path}, log=name)
        self.program.log_name = name
        self.captions = {}
        self.snapshot = None
        self.boxes_checked = set()

    def output(self):
        return self.program.program.output()

    def check_output(self):
        output = self.output()
        for mark in SANITIZER_MARKS:
            if mark in output:
                start = output.index(mark)
                raise Finding("sanitizer report", output[max(0, start - 200):start + 3000])

    def check_ended_well(self, how):
        code = self.program.program.exit_code(timeout=scaled(20))
        self.check_output()
        if code is None:
            raise Finding("did not end", f"the program still runs 20 s after {how}")
        if code != 0:
            raise Finding("crash" if code < 0 else "exit code",
                          f"the program ended with {code} after {how}; its output:\n"
                          + self.output()[-3000:])

    def exit_through_menu(self):
        """Closes whatever covers the main window, then File > Exit: exit code 0."""
        program = self.program
        for _ in range(8):
            if not program.program.running():
                break
            others = [w for w in program.own_windows() if w != program.main]
            if not others:
                break
            program.x.key("Escape")
            time.sleep(scaled(0.3))
            if [w for w in program.own_windows() if w != program.main] == others:
                program.x.key("alt+F4")
                time.sleep(scaled(0.3))
        if program.program.running():
            self.focus_main()
            # The item's key waits for the menu to show: a busy program opens it late.
            try:
                program.menu(FILE_MENU, "alt+f", "e")
            except AssertionError as error:
                raise Finding("File > Exit", f"the file menu did not open: {error}") from None
        self.check_ended_well("File > Exit at the end of the run")
        self.program = None

    def focus_main(self):
        program = self.program
        if program.x.active_window() != program.main:
            # The title bar: a click there focuses without touching a control.
            frame, extents = program.x.frame(program.main)
            program.x.click(frame.x + frame.width // 3, frame.y + max(1, extents[2] // 2))
            time.sleep(scaled(0.2))

    # ---- events ------------------------------------------------------------------------

    def send(self, event):
        kind = event["do"]
        x = self.program.x
        if kind == "key":
            x.key(*event["keys"])
        elif kind == "type":
            x._run("xdotool", "type", "--delay", "20", "--", event["text"])
        elif kind == "click control":
            spot = self._control_spot(event["pick"])
            if spot is not None:
                x.click(*self._on_screen(*spot), button=event["button"])
        elif kind == "click":
            window = self._active_own_window()
            if window is not None:
                frame, _ = x.frame(window)
                x.click(*self._on_screen(frame.x + event["x"] * frame.width,
                                         frame.y + event["y"] * frame.height),
                        button=event["button"])
        elif kind == "offer":
            text = OFFERED[event["text"]]
            self.selections.offer(event["selection"], text)
        elif kind == "clear selections":
            self.selections.clear()
        elif kind == "close box":
            window = self._active_own_window()
            if window is not None:
                x.click(*x.close_box(window))
        self.events_sent += 1

    def _on_screen(self, x, y):
        width, height = self.session.screen
        return (min(max(0, int(x)), width - 1), min(max(0, int(y)), height - 1))

    def _active_own_window(self):
        active = self.program.x.active_window()
        return active if active in self.program.own_windows() else None

    def _control_spot(self, pick):
        """The middle of one of the showing controls of the top-most window of the program
        (a box over a form, a form over the main window): the pick-th fraction of them."""
        windows = at.top_windows(self.program.app)
        if not windows:
            return None
        top = windows[-1]
        controls = [n for n in at.descendants(top)
                    if at.role(n) in (at.BUTTON, at.EDIT, at.CHECK_BOX, at.MENU_ITEM)]
        if not controls:
            return None
        return at.centre(controls[min(len(controls) - 1, int(pick * len(controls)))])

    # ---- promises ----------------------------------------------------------------------

    def answering(self):
        """The program answers the accessibility bus within a few seconds (a command under
        the sanitizers may take a while); gives its showing top-level windows."""
        deadline = time.monotonic() + scaled(8)
        while True:
            try:
                return [(w, at.name(w), at.role(w)) for w in at.top_windows(self.program.app)]
            except Exception as error:  # a time-out of the bus, or a window gone meanwhile
                if not self.program.program.running():
                    return None
                if time.monotonic() > deadline:
                    raise Finding("hang", f"the program does not answer the accessibility bus:"
                                          f" {error}")
                time.sleep(0.2)

    def form_edits(self, node):
        return {at.name(e): at.text(e) for e in at.descendants(node)
                if at.role(e) == at.EDIT and not at.has_state(e, at.MULTI_LINE)}

    def stable_edits(self, node):
        """The form's edit texts once two readings agree: keys typed a moment ago may still
        be on their way."""
        texts = self.form_edits(node)
        if self.snapshot is not None and texts == self.snapshot.texts:
            return texts
        for _ in range(20):
            time.sleep(scaled(0.1))
            again = self.form_edits(node)
            if again == texts:
                break
            texts = again
        return texts

    def check(self, after):
        """Checks every promise after the event described by after. Gives False when the
        program has ended (well), True while it runs."""
        self.check_output()
        if not self.program.program.running():
            self.check_ended_well(after)
            return False
        shown = self.answering()
        if shown is None:
            self.check_ended_well(after)
            return False
        x = self.program.x
        own = self.program.own_windows()
        main = self.program.main
        if main not in own:
            # Closing the main window ends the program; give it a moment to go.
            self.check_ended_well(after)
            return False
        for window in own:
            try:
                title = x.title(window)
            except RuntimeError:
                continue  # gone meanwhile
            first = self.captions.setdefault(window, title)
            if title != first or title not in CAPTIONS:
                raise Finding("caption", f"window 0x{window:x} reads {title!r} after {after}; "
                                         f"it read {first!r} (known captions: {sorted(CAPTIONS)})")
        forms = [(node, name) for node, name, _ in shown if name in FORM_CAPTIONS]
        if len(forms) > 1:
            raise Finding("two forms", f"{[n for _, n in forms]} shown at once after {after}")
        form_windows = [w for w in own if self.captions.get(w) in FORM_CAPTIONS]
        for window in form_windows:
            if x.transient_for(window) != main or \
                    "_NET_WM_STATE_MODAL" not in x.atoms(window, "_NET_WM_STATE"):
                raise Finding("not modal", f"the form 0x{window:x} {self.captions[window]!r} "
                                           f"is not modal over the main window after {after}")
        self._check_error_box(shown, forms, after)
        return True

    def _check_error_box(self, shown, forms, after):
        boxes = [node for node, name, role in shown
                 if name == MAIN_TITLE and role in (at.ALERT, at.DIALOG)]
        if not forms:
            self.snapshot = None
            return
        form_node, form_name = forms[0]
        if not boxes:
            # Before the next event, the texts a command must leave alone if it fails.
            self.snapshot = Snapshot(form_name, self.stable_edits(form_node))
            return
        box = boxes[0]
        key = box.path
        if key in self.boxes_checked or self.snapshot is None or \
                self.snapshot.form != form_name:
            return
        self.boxes_checked.add(key)
        now = self.form_edits(form_node)
        if now != self.snapshot.texts:
            changed = {k: (self.snapshot.texts.get(k), v) for k, v in now.items()
                       if self.snapshot.texts.get(k) != v}
            raise Finding("edits changed by a failed command",
                          f"{form_name}: {changed} (before, after) with the error box showing, "
                          f"after {after}")

    # ---- the whole run ---------------------------------------------------------------

    def attempt(self, events):
        """Plays the events; gives the Finding, or None. A program still running after a
        finding is ended, so that the next attempt starts afresh."""
        try:
            self.play(events)
            return None
        except Finding as finding:
            return finding
        finally:
            if self.program is not None and self.program.program.running():
                self.program.program.stop()
            self.program = None

    def play(self, events, settle=0.15):
        """Sends the events one after the other, checking after each; starts the program
        (again) whenever it is not running. Ends with File > Exit. Raises Finding."""
        self.selections.clear()
        self.start()
        for index, event in enumerate(events):
            try:
                self._step(index, event, settle)
            except Finding as finding:
                finding.event = index
                raise
        if self.program is None:
            self.start()
        self.exit_through_menu()

    def _step(self, index, event, settle):
        if self.program is None:
            self.start()
        what = f"event {index} ({describe(event)})"
        try:
            self.send(event)
        except Finding:
            raise
        except (RuntimeError, AssertionError) as error:
            # The window or control the event aimed at went away meanwhile.
            self.log(f"  {what} not sent: {error}")
        time.sleep(scaled(settle))
        if not self.check(what):
            self.log(f"  the program ended with exit code 0 after {what}; started again")
            self.program = None


def shrink(run, events, kind, budget_seconds, log=print):
    """A shorter list of events that still finds a fault of that kind (delta debugging:
    drop chunks, then single events), within about budget_seconds."""
    deadline = time.monotonic() + budget_seconds
    current = list(events)
    chunks = 2
    quiet = run.log
    while len(current) > 1 and time.monotonic() < deadline:
        size = max(1, len(current) // chunks)
        reduced = False
        for start in range(0, len(current), size):
            candidate = current[:start] + current[start + size:]
            if not candidate or time.monotonic() > deadline:
                continue
            run.log = lambda *_: None
            finding = run.attempt(candidate)
            run.log = quiet
            if finding is not None and finding.kind == kind:
                log(f"  shrunk to {len(candidate)} events")
                current = candidate[:finding.event + 1] if finding.event is not None \
                    else candidate
                chunks = max(chunks - 1, 2)
                reduced = True
                break
        if not reduced:
            if size == 1:
                break
            chunks = min(len(current), chunks * 2)
    return current


def save_finding(path, seed, kind, events):
    with open(path, "w", encoding="utf-8") as file:
        json.dump({"seed": seed, "finding": kind, "events": events}, file, ensure_ascii=False,
                  indent=1)
        file.write("\n")


def load_events(path):
    with open(path, encoding="utf-8") as file:
        return json.load(file)["events"]
