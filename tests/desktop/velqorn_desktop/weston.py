"""A weston session as a user sees and works it: where its top-level windows lie, read from
weston's scene graph (weston-debug, with weston started with --debug), and the clicks and
keys of a user, sent with xdotool to the X server that weston's x11 back end shows its
output on (session.start_wayland_with_input).

The scene graph is weston's debugging text. Only what weston 10 and 14 both print is read:
a view line with its role and its label, where a top-level window's label holds its title
in quotes, and the view's position line beneath it, "(x1, y1) -> (x2, y2)" on the output."""

import re
import subprocess
from dataclasses import dataclass

_VIEW = re.compile(r"^\s*View \d+ \(role xdg_toplevel,.*?top-level window '(.*)'")
_POSITION = re.compile(r"^\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")


@dataclass(frozen=True)
class View:
    title: str
    x: int
    y: int
    width: int
    height: int

    def __str__(self):
        return f"\"{self.title}\" {self.width}x{self.height}+{self.x}+{self.y}"


def parse_scene(text):
    """The top-level windows that a scene graph shows, topmost first."""
    views = []
    title = None
    for line in text.splitlines():
        view = _VIEW.match(line)
        if view:
            title = view.group(1)
            continue
        position = _POSITION.match(line)
        if position and title is not None:
            x1, y1, x2, y2 = map(int, position.groups())
            views.append(View(title, x1, y1, x2 - x1, y2 - y1))
        title = None
    return views


def toplevels(session):
    """The top-level windows on weston's output now, topmost first."""
    result = subprocess.run(["weston-debug", "scene-graph"], env=session.env,
                            capture_output=True, text=True, timeout=20)
    return parse_scene(result.stdout)


def xdotool(session, *arguments):
    subprocess.run(["xdotool", *arguments], env=session.env, check=True, timeout=20)


def click(session, x, y, times=1):
    xdotool(session, "mousemove", "--sync", str(x), str(y), "click", "--repeat", str(times),
            "--delay", "80", "1")


def key(session, *keys):
    xdotool(session, "key", "--delay", "60", *keys)
