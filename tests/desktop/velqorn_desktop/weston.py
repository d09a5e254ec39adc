"""A weston session as a user sees and works it: where its top-level windows lie, read from
weston's scene graph (weston-debug, with weston started with --debug), and the clicks and
keys of a user, sent with xdotool to the X server that weston's x11 back end shows its
output on (session.start_wayland_with_input).

The scene graph is weston's debugging text. Only what weston 10 and 14 both print is read:
a view line with its role, the client's process id, the surface's number and its label,
where a top-level window's label holds its title in quotes (the panel's says "panel"), and
the view's position line beneath it, "(x1, y1) -> (x2, y2)" on the output. A minimised
window is in no layer that the scene graph shows."""

import re
import subprocess
from dataclasses import dataclass

_VIEW = re.compile(r"^\s*View \d+ \(role xdg_toplevel,(?: PID (\d+),)?(?: surface ID (\d+),)?"
                   r".*?top-level window '(.*)'")
_PANEL = re.compile(r"^\s*View \d+ \(.*\bpanel for output")
_POSITION = re.compile(r"^\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")


@dataclass(frozen=True)
class View:
    title: str
    x: int
    y: int
    width: int
    height: int
    pid: int = None  # the client's process (None: the line did not say)
    surface: int = None  # the surface's number in its client, reused once it is destroyed

    @property
    def right(self):
        return self.x + self.width

    def __str__(self):
        return f"\"{self.title}\" {self.width}x{self.height}+{self.x}+{self.y}"


def parse_scene(text):
    """The top-level windows that a scene graph shows, topmost first."""
    views = []
    view = None
    for line in text.splitlines():
        match = _VIEW.match(line)
        if match:
            view = match
            continue
        position = _POSITION.match(line)
        if position and view is not None:
            pid, surface, title = view.groups()
            x1, y1, x2, y2 = map(int, position.groups())
            views.append(View(title, x1, y1, x2 - x1, y2 - y1, pid and int(pid),
                              surface and int(surface)))
        view = None
    return views


def panel_height(text):
    """How far down from the output's top the panel of weston's desktop reaches (0 without
    a panel): no window is placed there, and a click there reaches the panel's launcher."""
    in_panel = False
    for line in text.splitlines():
        if _PANEL.match(line):
            in_panel = True
            continue
        position = _POSITION.match(line)
        if position and in_panel:
            return int(position.group(4))
        in_panel = False
    return 0


def scene(session):
    """weston's scene graph now, as text."""
    result = subprocess.run(["weston-debug", "scene-graph"], env=session.env,
                            capture_output=True, text=True, timeout=20)
    return result.stdout


def toplevels(session):
    """The top-level windows on weston's output now, topmost first."""
    return parse_scene(scene(session))


def xdotool(session, *arguments):
    subprocess.run(["xdotool", *arguments], env=session.env, check=True, timeout=20)


def click(session, x, y, times=1):
    xdotool(session, "mousemove", "--sync", str(x), str(y), "click", "--repeat", str(times),
            "--delay", "80", "1")


def key(session, *keys):
    xdotool(session, "key", "--delay", "60", *keys)
