"""The X11 desktop as a user and a window manager see it: window properties read with
xprop and xwininfo, keys and mouse clicks sent with xdotool.

xdotool sends its keys and clicks through the XTEST extension, so they reach whatever
window has the focus exactly as a keyboard's would (xdotool's --window option sends
synthetic events instead, which Qt ignores).
"""

import re
import subprocess
from dataclasses import dataclass

from velqorn_desktop.waiting import wait_for


def hex_window(window):
    return f"0x{window:x}" if window is not None else "none"


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre(self):
        return (self.x + self.width / 2, self.y + self.height / 2)

    def __str__(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"


@dataclass(frozen=True)
class Client:
    """What the window manager and the program say of a managed window, read at once."""

    pid: int
    title: str
    transient_for: int
    state: tuple  # the atoms of _NET_WM_STATE
    extents: tuple  # the frame's left, right, top and bottom (_NET_FRAME_EXTENTS)


_STRING_ESCAPE = re.compile(r"\\(\\|\"|[0-7]{3})")


def _unquote(value):
    """xprop's quoted string: \\" and \\\\ escaped, bytes it cannot print as \\ooo."""
    if len(value) < 2 or value[0] != '"' or value[-1] != '"':
        return value
    raw = bytearray()
    body = value[1:-1]
    position = 0
    for match in _STRING_ESCAPE.finditer(body):
        raw += body[position:match.start()].encode()
        escaped = match.group(1)
        raw += bytes([int(escaped, 8)]) if escaped[0].isdigit() else escaped.encode()
        position = match.end()
    raw += body[position:].encode()
    return raw.decode(errors="replace")


def _windows(value):
    if not value:
        return []
    value = value.replace("window id #", "")
    return [int(part, 16) for part in value.split(",") if part.strip()]


def _atoms(value):
    return [] if not value else [part.strip() for part in value.split(",") if part.strip()]


def _cardinals(value):
    return [] if not value else [int(part, 0) for part in value.split(",") if part.strip()]


class XDesktop:
    def __init__(self, env):
        self.env = env

    def _run(self, *args):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    # ---- properties ----------------------------------------------------------------

    def properties(self, window, *names):
        """The named properties of a window (None: the root window) as xprop shows them,
        without their types: {name: text after "=" or ":"}, None for a missing one."""
        target = ["-root"] if window is None else ["-id", str(window)]
        out = self._run("xprop", *target, "-notype", *names)
        values = dict.fromkeys(names)
        for line in out.splitlines():
            match = re.match(r"^(\w+)(?:\(\w+\))?\s*(?:=|:)\s?(.*)$", line)
            if not match or match.group(1) not in values:
                continue
            value = match.group(2).strip()
            values[match.group(1)] = None if value == "not found." else value
        return values

    def text(self, window, name):
        value = self.properties(window, name)[name]
        return None if value is None else _unquote(value)

    def windows(self, window, name):
        """A property holding windows (WM_TRANSIENT_FOR, _NET_CLIENT_LIST, ...)."""
        return _windows(self.properties(window, name)[name])

    def atoms(self, window, name):
        return _atoms(self.properties(window, name)[name])

    def cardinals(self, window, name):
        """A property holding numbers (decimal, or hexadecimal as xprop shows some)."""
        return _cardinals(self.properties(window, name)[name])

    def client(self, window):
        values = self.properties(window, "_NET_WM_PID", "_NET_WM_NAME", "WM_TRANSIENT_FOR",
                                 "_NET_WM_STATE", "_NET_FRAME_EXTENTS")
        pid = _cardinals(values["_NET_WM_PID"])
        title = values["_NET_WM_NAME"]
        owner = _windows(values["WM_TRANSIENT_FOR"])
        return Client(pid[0] if pid else None, None if title is None else _unquote(title),
                      owner[0] if owner else None, tuple(_atoms(values["_NET_WM_STATE"])),
                      tuple(_cardinals(values["_NET_FRAME_EXTENTS"]) or (0, 0, 0, 0)))

    # ---- the window manager's view ---------------------------------------------------

    def clients(self):
        """The managed top-level windows, oldest first."""
        return self.windows(None, "_NET_CLIENT_LIST")

    def stacking(self):
        """The managed windows from bottom to top."""
        return self.windows(None, "_NET_CLIENT_LIST_STACKING")

    def active_window(self):
        active = self.windows(None, "_NET_ACTIVE_WINDOW")
        return active[0] if active and active[0] != 0 else None

    def pid_of(self, window):
        values = self.cardinals(window, "_NET_WM_PID")
        return values[0] if values else None

    def title(self, window):
        return self.text(window, "_NET_WM_NAME")

    def transient_for(self, window):
        owners = self.windows(window, "WM_TRANSIENT_FOR")
        return owners[0] if owners else None

    def input_focus(self):
        """The window that has the keyboard focus (a top-level window of the program)."""
        return int(self._run("xdotool", "getwindowfocus", "-f").strip())

    def geometry(self, window):
        """The client area of a window on the screen."""
        out = self._run("xwininfo", "-id", str(window))
        number = lambda label: int(re.search(label + r":\s+(-?\d+)", out).group(1))
        return Rect(number("Absolute upper-left X"), number("Absolute upper-left Y"),
                    number("Width"), number("Height"))

    def frame(self, window):
        """The window with the frame that the window manager draws around it (borders and
        title bar: _NET_FRAME_EXTENTS left, right, top, bottom)."""
        client = self.geometry(window)
        extents = self.cardinals(window, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
        left, right, top, bottom = extents
        return Rect(client.x - left, client.y - top, client.width + left + right,
                    client.height + top + bottom), extents

    def close_box(self, window):
        """Where the frame's close button is: the theme's title bar ends with it (layout
        "NLIMC"), a square button as high as the bar, right inside the border."""
        return self.title_button(window, "close")

    # The title bar's buttons from the right (layout "NLIMC"), and how far apart the theme
    # (Clearlooks) draws them: buttons 7 px narrower than the bar, 4 px between them.
    TITLE_BUTTONS = ("close", "maximize", "iconify")
    BUTTON_PITCH_LESS_THAN_BAR = 3

    def title_button(self, window, button):
        """The middle of a button of the frame's title bar: "close", "maximize", "iconify"
        (where the window manager draws it)."""
        frame, (border, right, top, _) = self.frame(window)
        bar = top - border  # the title bar without the border line above it
        steps = self.TITLE_BUTTONS.index(button)
        return (frame.right - right - bar // 2 - steps * (bar - self.BUTTON_PITCH_LESS_THAN_BAR),
                frame.y + border + bar // 2)

    def work_area(self):
        values = self.cardinals(None, "_NET_WORKAREA")
        return Rect(*values[:4])

    # ---- the user's hands ------------------------------------------------------------

    def key(self, *keys):
        """Types the keys one after the other (xdotool names: alt+m, Return, space, Tab)."""
        self._run("xdotool", "key", "--delay", "40", *keys)

    def pointer(self):
        out = self._run("xdotool", "getmouselocation", "--shell")
        place = dict(line.split("=", 1) for line in out.split())
        return (int(place["X"]), int(place["Y"]))

    def move_pointer(self, x, y):
        """Moves the pointer to x, y. (xdotool's own "mousemove --sync" waits for a motion
        that never comes when the pointer is there already, so the arrival is checked
        here.)"""
        spot = (int(x), int(y))
        self._run("xdotool", "mousemove", str(spot[0]), str(spot[1]))
        wait_for(lambda: self.pointer() == spot, f"the pointer to reach {spot}",
                 seen=self.pointer)

    def click(self, x, y, button=1, times=1):
        """Clicks a mouse button at x, y: 1 the left one, 2 the middle one; times 2: a
        double click."""
        self.move_pointer(x, y)
        self._run("xdotool", "click", "--repeat", str(times), "--delay", "80", str(button))

    def describe_windows_of(self, pid):
        """Every X window that names pid as its process, managed or not, and whether it is
        mapped: what a window manager that never managed the program's window leaves."""
        found = subprocess.run(["xdotool", "search", "--pid", str(pid)], env=self.env,
                               capture_output=True, text=True).stdout.split()
        described = []
        for window in map(int, found):
            info = subprocess.run(["xwininfo", "-id", str(window)], env=self.env,
                                  capture_output=True, text=True).stdout
            state = re.search(r"Map State: (\w+)", info)
            described.append(f"{self.describe(window)} {state.group(1) if state else 'gone'}")
        return ", ".join(described) or "none"

    def describe(self, window):
        if window is None:
            return "none"
        try:
            return f"{hex_window(window)} \"{self.title(window)}\""
        except RuntimeError:
            return f"{hex_window(window)} (gone)"

