"""What the random-input run needs from a desktop, in one shape for X11 and for Wayland: how
the program is started on it, which of its windows are on the screen where (title bars
included), which one the keys go to, where a window's title bar and close box are, where a
control is on the screen, and the user's hands. Both desktops are worked by xdotool on an X
server: on Wayland it is the Xvfb that weston shows its output on, at the screen's top left
(session.start_wayland_with_input), so a point of the screen is a point of the output."""

from dataclasses import dataclass

from velqorn_desktop.xwindows import Rect, XDesktop


class Unplayable(RuntimeError):
    """An event this desktop cannot play as a user would, or one that would leave the run
    with nothing on the screen to go on with: it is not sent."""


@dataclass(frozen=True)
class ShownWindow:
    """One of the program's top-level windows as the desktop shows it."""

    key: int  # the desktop's name for it while it is open: an X window, a Wayland surface
    title: str  # the caption the desktop shows
    frame: Rect  # on the screen, its title bar included
    main: bool  # the main window
    modal: bool = None  # modal over the main window, where the desktop tells (None: it does not)

    def __str__(self):
        return f"{self.key} \"{self.title}\" {self.frame}"


class DesktopDriver:
    """The X11 and the Wayland driver (x11_driver.py, wayland_driver.py) give each of the
    methods that raise NotImplementedError here."""

    name = None
    # Whether a user of this desktop meets title bars that the program draws itself.
    own_title_bars = False

    def __init__(self, session):
        self.session = session
        self.hands = XDesktop(session.env)
        self.program = None
        self.start_session()

    # ---- the desktop and the program -------------------------------------------------

    def start_session(self):
        raise NotImplementedError

    def start_program(self, executable, extra_env, log):
        """Starts the program; gives its Program once its main window is on the screen."""
        raise NotImplementedError

    def windows(self):
        """The program's windows on the screen now, topmost first. A window that is open
        but hidden from the screen (minimised) is not among them."""
        raise NotImplementedError

    def front(self, windows):
        """The window of windows that the keys go to, or None."""
        raise NotImplementedError

    def work_area(self):
        """The part of the screen where the user's clicks land on windows."""
        width, height = self.session.screen
        return Rect(0, 0, width, height)

    # ---- places on the screen --------------------------------------------------------

    def control_spot(self, window, window_node, control):
        """The middle of a control (an accessible) of a window on the screen."""
        raise NotImplementedError

    def close_box(self, window):
        raise NotImplementedError

    def title_bar_spot(self, window, from_right):
        """A spot of the window's title bar, from_right pixels left of its right end, or
        "caption": a third of the way along the bar, on the caption."""
        raise NotImplementedError

    def minimise_box(self, window):
        """The Rect of the window's minimise box, where the desktop draws one on it; None
        elsewhere."""
        raise NotImplementedError

    def hides_for_good(self, spot, windows):
        """Whether a click there would minimise the main window, or with it the whole
        program: neither desktop here has a task bar that brings it back."""
        x, y = spot
        window = next((w for w in windows if _inside(w.frame, x, y)), None)
        box = self.minimise_box(window) if window is not None else None
        return box is not None and _inside(box, x, y)

    def clamp(self, x, y):
        area = self.work_area()
        return (min(max(area.x, int(x)), area.right - 1),
                min(max(area.y, int(y)), area.bottom - 1))

    # ---- selections ------------------------------------------------------------------

    def offer(self, selection, text):
        raise NotImplementedError

    def clear_selections(self):
        raise NotImplementedError

    # ---- the user's hands ------------------------------------------------------------

    def key(self, *keys):
        self.hands.key(*keys)

    def type(self, text):
        self.hands._run("xdotool", "type", "--delay", "20", "--", text)

    def click(self, x, y, button=1, times=1):
        self.hands.click(x, y, button=button, times=times)


def _inside(rect, x, y):
    return rect.x <= x < rect.right and rect.y <= y < rect.bottom
