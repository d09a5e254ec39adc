"""The random-input run's desktop on X11: Xvfb and openbox, which draws every title bar. What
a window is, where and in which order, is what the window manager publishes (xprop,
xwininfo); the accessibility bus gives the controls' places on the screen as they are."""

from velqorn_desktop import accessible as at
from velqorn_desktop.desktop_driver import DesktopDriver, ShownWindow
from velqorn_desktop.forms import LATTICE
from velqorn_desktop.program import Program
from velqorn_desktop.selections import Selections
from velqorn_desktop.waiting import wait_for
from velqorn_desktop.x11 import describe_start
from velqorn_desktop.xwindows import Rect, hex_window


class X11Driver(DesktopDriver):
    name = "x11"

    def start_session(self):
        self.session.start_x11()
        self.selections = Selections(self.session)

    def start_program(self, executable, extra_env, log):
        self.program = Program(self.session, "xcb", executable=executable, extra_env=extra_env,
                               log=log)
        self.main = wait_for(lambda: next(iter(self._own_clients()), None),
                             "the main window to be managed",
                             seen=lambda: describe_start(self.hands, self.session, self.program))
        wait_for(lambda: self.hands.active_window() == self.main,
                 f"the main window ({hex_window(self.main)}) to be the active window",
                 seen=lambda: self.hands.describe(self.hands.active_window()))
        return self.program

    def _own_clients(self):
        return [w for w in self.hands.clients() if self.hands.pid_of(w) == self.program.pid]

    def _clients_seen(self):
        return ", ".join(self.hands.describe(w) for w in self.hands.clients()) or "no client"

    def windows(self):
        shown = []
        for window in reversed(self.hands.stacking()):
            try:
                client = self.hands.client(window)
                if client.pid != self.program.pid or "_NET_WM_STATE_HIDDEN" in client.state:
                    continue
                inside = self.hands.geometry(window)
            except RuntimeError:
                continue  # gone meanwhile
            left, right, top, bottom = client.extents
            frame = Rect(inside.x - left, inside.y - top, inside.width + left + right,
                         inside.height + top + bottom)
            main = window == self.main
            modal = None if main else (client.transient_for == self.main
                                       and "_NET_WM_STATE_MODAL" in client.state)
            shown.append(ShownWindow(window, client.title, frame, main, modal))
        return shown

    def front(self, windows):
        active = self.hands.active_window()
        return next((w for w in windows if w.key == active), None)

    def control_spot(self, window, window_node, control):
        # The accessibility bus gives controls' places on the screen itself on X11.
        return at.centre(control)

    def close_box(self, window):
        return self.hands.close_box(window.key)

    def title_bar_spot(self, window, from_right):
        frame, (border, _, top, _) = self.hands.frame(window.key)
        y = frame.y + border + (top - border) // 2
        if from_right == "caption":
            return (frame.x + frame.width // 3, y)
        return (frame.right - from_right, y)

    def minimise_box(self, window):
        # openbox minimises a window with the windows it belongs to: the main window's box
        # and the lattice window's hide the whole program. On a fixed form the program
        # shows it again at once, which the run checks.
        if not (window.main or window.title == LATTICE.caption):
            return None
        _, (border, _, top, _) = self.hands.frame(window.key)
        # The theme's buttons are 7 px narrower than the bar; and 2 px around the box.
        side = top - border - 7 + 4
        x, y = self.hands.title_button(window.key, "iconify")
        return Rect(x - side // 2, y - side // 2, side, side)

    def offer(self, selection, text):
        self.selections.offer(selection, text)

    def clear_selections(self):
        self.selections.clear()
