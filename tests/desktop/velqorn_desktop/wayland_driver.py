"""The random-input run's desktop on Wayland: weston showing its output on Xvfb, where
xdotool's keys and clicks reach it as a user's would (session.start_wayland_with_input).

Where the program's windows are, and which is on top, only the compositor knows: it is read
from weston's scene graph (weston.py). The program itself believes each of its windows lies
at the screen's top left, so the accessibility bus gives a control's place relative to its
window, and the control's place on the screen is the window's place on the output, plus its
title bar where the window does not draw that inside its own area, plus that.

The title bars: every dialog and message box draws its own (a caption and a 22 px close box
2 px inside the top right corner; the lattice window also a maximise box beside it); the
main window gets Qt's (an 18 px close, maximise and minimise box 8 px inside the corner, 5 px
apart, and 30 px above the window's area). A spot 13 px left of the right end and 12 px down
is on the close box of both kinds.

Selections are left out here: weston has no primary selection; a program that puts a text on
the clipboard (wl-copy) takes the keyboard from the program under test to do so, since
weston offers no other way, and leaves a view of its own on top; and weston keeps its own
copy of whatever was copied for the rest of the session, so no one can empty the clipboard
again (wl-copy --clear has no effect). Offers and clears are not played; the program's own
copies and pastes (Ctrl+C, Ctrl+X, Ctrl+V) go through the compositor all the same."""

import os

from velqorn_desktop import accessible as at
from velqorn_desktop import weston
from velqorn_desktop.desktop_driver import DesktopDriver, ShownWindow, Unplayable
from velqorn_desktop.forms import MAIN_TITLE
from velqorn_desktop.program import Program
from velqorn_desktop.waiting import wait_for
from velqorn_desktop.xwindows import Rect

# What Qt's Wayland plugin leaves behind at every exit (see the file).
LEAK_SUPPRESSIONS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                 "lsan-qt-wayland.supp")
# Qt's Wayland plugin readies OpenGL at start-up, which the program never uses (its widgets
# draw in shared memory): where Mesa's driver is installed, its leaks are reported after
# the driver was unloaded, from frames of no known library, which no suppression can name
# and which cannot be told from the program's. Without the plugin's OpenGL, no driver loads.
NO_OPENGL = {"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION": "none"}
BAR_Y = 12
CLOSE_BOX_FROM_RIGHT = 13
# Qt's bar on the main window: its minimise box, from the right end and the top, and 2 px
# around it (a click on its edge is in it).
MINIMISE_BOX = Rect(-74, 4, 22, 22)


class WaylandDriver(DesktopDriver):
    name = "wayland"
    own_title_bars = True

    def start_session(self):
        self.session.start_wayland_with_input()
        self.panel = weston.panel_height(weston.scene(self.session))
        self.main = None

    def start_program(self, executable, extra_env, log):
        leaks = ":".join(filter(None, (os.environ.get("LSAN_OPTIONS"),
                                       f"suppressions={LEAK_SUPPRESSIONS}")))
        self.program = Program(self.session, "wayland", executable=executable,
                               extra_env={**extra_env, **NO_OPENGL, "LSAN_OPTIONS": leaks},
                               log=log)
        main = wait_for(
            lambda: next((v for v in self._views() if v.title == MAIN_TITLE), None),
            "the main window on weston's output",
            seen=lambda: [str(v) for v in weston.toplevels(self.session)])
        self.main = main.surface
        return self.program

    def _views(self):
        return [v for v in weston.toplevels(self.session)
                if v.pid in (None, self.program.pid)]

    def windows(self):
        return [ShownWindow(view.surface, view.title,
                            Rect(view.x, view.y, view.width, view.height),
                            view.surface == self.main)
                for view in self._views()]

    def front(self, windows):
        # weston raises the window it gives the keyboard to.
        return windows[0] if windows else None

    def work_area(self):
        width, height = self.session.screen
        return Rect(0, self.panel, width, height - self.panel)

    def control_spot(self, window, window_node, control):
        if window is None:
            raise Unplayable("the window is not on weston's output")
        _, _, inside_width, inside_height = window_node.queryComponent().getExtents(
            at.WINDOW_COORDS)
        # A title bar drawn around the window's area: as wide on the left as at the bottom.
        left = (window.frame.width - inside_width) // 2
        top = window.frame.height - inside_height - left
        x, y, width, height = control.queryComponent().getExtents(at.WINDOW_COORDS)
        return (window.frame.x + left + x + width // 2, window.frame.y + top + y + height // 2)

    def close_box(self, window):
        return (window.frame.right - CLOSE_BOX_FROM_RIGHT, window.frame.y + BAR_Y)

    def title_bar_spot(self, window, from_right):
        if from_right == "caption":
            return (window.frame.x + window.frame.width // 3, window.frame.y + BAR_Y)
        return (window.frame.right - from_right, window.frame.y + BAR_Y)

    def minimise_box(self, window):
        if not window.main:
            return None
        return Rect(window.frame.right + MINIMISE_BOX.x, window.frame.y + MINIMISE_BOX.y,
                    MINIMISE_BOX.width, MINIMISE_BOX.height)

    def offer(self, selection, text):
        raise Unplayable("no offers on weston (see above)")

    def clear_selections(self):
        raise Unplayable("no one can empty weston's clipboard (see above)")
