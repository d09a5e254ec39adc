"""Random input into the real program on a real desktop (X11: Xvfb and openbox; Wayland:
weston on Xvfb): keys, typed and pasted texts, clicks, middle clicks, close boxes and (on
Wayland, where the program draws them) title bars, drawn from a seed, with the program's
promises checked after every event over the accessibility bus and the desktop.

A run is a list of events made from its seed alone (random.Random(seed)), so the same seed
replays the same events; where an event aims at a window or a control it names it by a
fraction (of the active window's frame, of its controls) or by a distance from the title
bar's right end, which the run resolves against what is showing at that moment. What
differs between the desktops is a DesktopDriver's (desktop_driver.py). A run ends at its
first finding: a crash or abort, a sanitizer report, a Wayland protocol error, a hang, a
process left behind, or a broken promise:
  - a command that ends in the error box leaves every edit of its dialog as it was;
  - at most one form is shown, modal over the main window (where the desktop tells);
  - the main window's title and each window's caption never change;
  - a dialog or message box that is open stays on the screen (a user could not bring it
    back, and the main window does not answer while it is open), and one of fixed size
    keeps its size;
  - File > Exit (Alt+F, E) ends the program with exit code 0 at the end of every run.
The program may be ended during a run by Alt+F4, a close box or File > Exit (with exit code
0); it is started again and the run goes on.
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
from velqorn_desktop.desktop_driver import Unplayable
from velqorn_desktop.forms import FILE_MENU, FORMS, LATTICE, MAIN_TITLE
from velqorn_desktop.selections import CLIPBOARD, PRIMARY
from velqorn_desktop.session import Session
from velqorn_desktop.waiting import WaitTimeout, scaled, wait_for
from velqorn_desktop.wayland_driver import WaylandDriver
from velqorn_desktop.x11_driver import X11Driver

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
# Where the program draws its own title bars, this share of the events click them: spots
# up to this far left of the bar's right end, where title bars put their boxes, and
# double clicks on the caption.
TITLE_BAR_SHARE = 0.08
TITLE_BAR_REACH = 130


def random_event(chance, title_bars=False):
    """One event drawn from chance (a random.Random); title bar events only if told (with
    none, a seed makes the same events as before there were any)."""
    if title_bars and chance.random() < TITLE_BAR_SHARE:
        return title_bar_event(chance)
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


def title_bar_event(chance):
    """A click or double click along the right end of the title bar, or a double click on
    its caption."""
    if chance.random() < 0.2:
        return {"do": "title bar", "at": "caption", "clicks": 2}
    return {"do": "title bar", "at": chance.randint(2, TITLE_BAR_REACH),
            "clicks": 2 if chance.random() < 0.15 else 1}


def events_of(seed, count, title_bars=False):
    chance = random.Random(seed)
    return [random_event(chance, title_bars) for _ in range(count)]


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
    if kind == "title bar":
        how = "double click" if event["clicks"] == 2 else "click"
        if event["at"] == "caption":
            return f"{how} on the title bar's caption"
        return f"{how} on the title bar {event['at']} px left of its right end"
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
# What Qt writes before it ends the program when the compositor has cut the connection.
PROTOCOL_ERROR_MARKS = ("The Wayland connection experienced a fatal error", "Protocol error")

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

DRIVERS = {"x11": X11Driver, "wayland": WaylandDriver}


class Run:
    """One private desktop (desktop: "x11" or "wayland"), on which lists of events are
    played, each into programs of its own. (A process can join only one accessibility bus:
    one desktop per process.)"""

    def __init__(self, executable, desktop="x11", log=print):
        self.executable = executable
        self.log = log
        self.session = Session()
        self.driver = DRIVERS[desktop](self.session)
        self.access = Accessibility(self.session.a11y_bus_address)
        self.folder = tempfile.mkdtemp(prefix="velqorn-monkey-")
        self.path = self._stand_in_opener()
        self.program = None
        self.starts = 0
        self.events_sent = 0
        self.events_unplayable = 0

    @property
    def title_bars(self):
        """Whether the run's events click title bars: the ones the program draws itself."""
        return self.driver.own_title_bars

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
        if self.program is not None and self.program.running():
            self.program.stop()
        leftovers = self.session.close()
        shutil.rmtree(self.folder, ignore_errors=True)
        if leftovers:
            raise Finding("process left", "; ".join(f"{p} {c}" for p, c in leftovers))

    # ---- starting and ending -----------------------------------------------------------

    def start(self):
        self.starts += 1
        # Under the sanitizers the program ends with exit code 1 on a report.
        self.program = self.driver.start_program(self.executable, {"PATH": self.path},
                                                 f"velqorn-{self.starts}")
        self.app = self.access.application(self.program.pid)
        self.main_node = at.window(self.app, MAIN_TITLE, roles=(at.FRAME,))
        self.give_keyboard_to_main()
        self.captions = {}
        self.sizes = {}
        self.snapshot = None
        self.boxes_checked = set()

    def output(self):
        return self.program.output()

    def check_output(self):
        output = self.output()
        for mark in SANITIZER_MARKS:
            if mark in output:
                start = output.index(mark)
                raise Finding("sanitizer report", output[max(0, start - 200):start + 3000])

    def check_ended_well(self, how):
        code = self.program.exit_code(timeout=scaled(20))
        self.check_output()
        if code is None:
            raise Finding("did not end", f"the program still runs 20 s after {how}")
        if code != 0:
            output = self.output()
            kind = "crash" if code < 0 else "exit code"
            if any(mark in output for mark in PROTOCOL_ERROR_MARKS):
                kind = "protocol error"
            raise Finding(kind, f"the program ended with {code} after {how}; its output:\n"
                                + output[-3000:])

    def exit_through_menu(self):
        """Closes whatever covers the main window, then File > Exit: exit code 0."""
        for _ in range(8):
            if not self.program.running():
                break
            others = self._others()
            if not others:
                break
            self.driver.key("Escape")
            if not self._closed(others):
                self.driver.click(*self.driver.close_box(others[0]))
                self._closed(others)
        if self.program.running():
            self.give_keyboard_to_main()
            # The item's key waits for the menu to show: a busy program opens it late.
            try:
                self.menu(FILE_MENU, "alt+f", "e")
            except AssertionError as error:
                raise Finding("File > Exit", f"the file menu did not open: {error}") from None
        self.check_ended_well("File > Exit at the end of the run")
        self.program = None

    def _others(self):
        """The program's windows on the screen over the main window, topmost first."""
        return [w for w in self.driver.windows() if not w.main]

    def _closed(self, others):
        """Whether the windows over the main window changed from others within a moment."""
        keys = [w.key for w in others]
        try:
            wait_for(lambda: not self.program.running()
                     or [w.key for w in self._others()] != keys,
                     "a window over the main window to close", timeout=0.5)
            return True
        except WaitTimeout:
            return False

    def give_keyboard_to_main(self):
        """Unless the main window is the active one: a click on its caption, where it
        touches no control, until it is (weston gives the keyboard to the window clicked
        last)."""
        for _ in range(3):
            if at.has_state(self.main_node, at.ACTIVE):
                return
            main = next((w for w in self.driver.windows() if w.main), None)
            if main is None:
                return
            self.driver.click(*self.driver.title_bar_spot(main, "caption"))
            try:
                wait_for(lambda: at.has_state(self.main_node, at.ACTIVE),
                         "the main window to be active after a click on its caption", timeout=2)
            except WaitTimeout:
                continue

    def menu(self, menu_name, menu_key, item_key):
        """Opens a menu by its access key and, once it shows, picks an item by its key. A
        menu that has not opened after a while gets its key again, as a user would press
        it: on weston the program's first menu, slow to make under the sanitizers, may come
        after the keys that asked for it are up, and weston closes a menu asked for then
        (its grab carries no pressed key)."""
        bar_item = at.find(self.main_node, at.MENU_ITEM, menu_name)
        for attempt in range(3):
            self.driver.key(menu_key)
            try:
                wait_for(lambda: any(c is not None and at.showing(c)
                                     for c in at.children(bar_item)),
                         f"the menu {menu_name} to open after {menu_key}", timeout=7)
                break
            except WaitTimeout:
                if attempt == 2:
                    raise
        self.driver.key(item_key)

    # ---- events ------------------------------------------------------------------------

    def send(self, event):
        kind = event["do"]
        driver = self.driver
        if kind == "key":
            driver.key(*event["keys"])
        elif kind == "type":
            driver.type(event["text"])
        elif kind == "click control":
            windows = driver.windows()
            spot = self._control_spot(event["pick"], windows)
            if spot is not None:
                self._click(spot, windows, button=event["button"])
        elif kind == "click":
            windows = driver.windows()
            window = driver.front(windows)
            if window is not None:
                frame = window.frame
                self._click((frame.x + event["x"] * frame.width,
                             frame.y + event["y"] * frame.height), windows,
                            button=event["button"])
        elif kind == "title bar":
            windows = driver.windows()
            window = driver.front(windows)
            if window is not None:
                self._click(driver.title_bar_spot(window, event["at"]), windows,
                            times=event["clicks"])
        elif kind == "offer":
            driver.offer(event["selection"], OFFERED[event["text"]])
        elif kind == "clear selections":
            driver.clear_selections()
        elif kind == "close box":
            windows = driver.windows()
            window = driver.front(windows)
            if window is not None:
                self._click(driver.close_box(window), windows)
        self.events_sent += 1

    def _click(self, spot, windows, button=1, times=1):
        spot = self.driver.clamp(*spot)
        if self.driver.hides_for_good(spot, windows):
            raise Unplayable(f"a click at {spot} would hide the program for good")
        self.driver.click(*spot, button=button, times=times)

    def _control_spot(self, pick, windows):
        """The middle of one of the showing controls of the top-most window of the program
        (a box over a form, a form over the main window): the pick-th fraction of them."""
        nodes = at.top_windows(self.app)
        if not nodes:
            return None
        top = nodes[-1]
        controls = [n for n in at.descendants(top)
                    if at.role(n) in (at.BUTTON, at.EDIT, at.CHECK_BOX, at.MENU_ITEM)]
        if not controls:
            return None
        control = controls[min(len(controls) - 1, int(pick * len(controls)))]
        return self.driver.control_spot(self._shown(top, windows), top, control)

    @staticmethod
    def _shown(node, windows):
        """The window on the screen that is node on the accessibility bus: the one with its
        caption (an error box shares the main window's)."""
        main = at.role(node) == at.FRAME
        return next((w for w in windows if w.title == at.name(node) and w.main == main), None)

    # ---- promises ----------------------------------------------------------------------

    def answering(self):
        """The program answers the accessibility bus within a few seconds (a command under
        the sanitizers may take a while); gives its showing top-level windows."""
        deadline = time.monotonic() + scaled(8)
        while True:
            try:
                return [(w, at.name(w), at.role(w)) for w in at.top_windows(self.app)]
            except Exception as error:  # a time-out of the bus, or a window gone meanwhile
                if not self.program.running():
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
        if not self.program.running():
            self.check_ended_well(after)
            return False
        shown = self.answering()
        if shown is None:
            self.check_ended_well(after)
            return False
        windows = self.driver.windows()
        if not any(w.main for w in windows):
            # Closing the main window ends the program; give it a moment to go.
            self.check_ended_well(f"{after}, which took the main window from the screen")
            return False
        self._check_captions(windows, after)
        forms = [(node, name) for node, name, _ in shown if name in FORM_CAPTIONS]
        if len(forms) > 1:
            raise Finding("two forms", f"{[n for _, n in forms]} shown at once after {after}")
        for window in windows:
            if window.title in FORM_CAPTIONS and window.modal is False:
                raise Finding("not modal", f"the form {window} is not modal over the main "
                                           f"window after {after}")
        self._check_windows_stay(shown, windows, after)
        self._check_error_box(shown, forms, after)
        return True

    def _check_captions(self, windows, after):
        for window in windows:
            first = self.captions.setdefault(window.key, window.title)
            if window.title != first or window.title not in CAPTIONS:
                raise Finding("caption", f"window {window} reads {window.title!r} after "
                                         f"{after}; it read {first!r} (known captions: "
                                         f"{sorted(CAPTIONS)})")
        # A desktop may give a closed window's name to a new one (a Wayland surface's is).
        keys = {w.key for w in windows}
        self.captions = {k: v for k, v in self.captions.items() if k in keys}

    def _check_windows_stay(self, shown, windows, after):
        """Every dialog and box that is open is on the screen; one of fixed size (all but
        the lattice window) keeps the size it first settled at."""
        for node, name, role in shown:
            if role == at.FRAME:
                continue
            place = self._place(node, windows)
            if place is None:
                try:
                    # A window only just opened may not be on the screen yet.
                    place = wait_for(lambda: self._place(node, self.driver.windows()),
                                     f"\"{name}\" to reach the screen", timeout=3)
                except WaitTimeout:
                    raise Finding("window gone from the screen",
                                  f"\"{name}\" is open, yet not on the screen after {after}: "
                                  f"nothing brings it back, and the main window does not "
                                  f"answer while it is open; on the screen: "
                                  f"{[str(w) for w in self.driver.windows()]}") from None
            window = place[0]
            if window is None or name == LATTICE.caption:
                continue  # closed meanwhile; the lattice window may change its size
            self._check_size(window, name, after)
        keys = {w.key for w in windows}
        self.sizes = {k: v for k, v in self.sizes.items() if k in keys}

    def _place(self, node, windows):
        """(the window on the screen that is node, a dialog or a box), or (None,) once it
        has closed; None while it is open but not on the screen."""
        window = self._shown(node, windows)
        area = self.driver.work_area()
        if window is not None and window.frame.right > area.x and \
                window.frame.x < area.right and window.frame.bottom > area.y and \
                window.frame.y < area.bottom:
            return (window,)
        try:
            return None if at.showing(node) else (None,)
        except Exception:  # the bus no longer knows the window: it has closed
            return (None,)

    def _check_size(self, window, name, after):
        if window.key not in self.sizes:
            settled = self._settled_size(window.key)
            if settled is not None:
                self.sizes[window.key] = settled
            return
        first = self.sizes[window.key]
        size = (window.frame.width, window.frame.height)
        if size != first:
            size = self._settled_size(window.key) or first
        if size != first:
            raise Finding("size", f"\"{name}\" is {size[0]}x{size[1]} after {after}; "
                                  f"it was {first[0]}x{first[1]}")

    def _settled_size(self, key):
        """A window's size once two readings agree: a window just opened may still be
        growing to its size."""
        last = []

        def same_twice():
            frame = next((w.frame for w in self.driver.windows() if w.key == key), None)
            size = (frame.width, frame.height) if frame else None
            steady = bool(last) and last[-1] == size
            last.append(size)
            return steady

        try:
            wait_for(same_twice, "a window to settle", timeout=5)
        except WaitTimeout:
            pass
        return last[-1]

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
            if self.program is not None and self.program.running():
                self.program.stop()
            self.program = None

    def play(self, events, settle=0.15):
        """Sends the events one after the other, checking after each; starts the program
        (again) whenever it is not running. Ends with File > Exit. Raises Finding."""
        try:
            self.driver.clear_selections()
        except Unplayable:
            pass  # whatever an earlier run left there stays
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
        except Unplayable:
            self.events_unplayable += 1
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
