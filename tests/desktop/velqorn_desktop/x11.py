"""The program on an X11 desktop with a window manager, driven by keys and the mouse."""

from dataclasses import dataclass

from velqorn_desktop import accessible as at
from velqorn_desktop.forms import MAIN_TITLE
from velqorn_desktop.program import Program
from velqorn_desktop.waiting import wait_for
from velqorn_desktop.xwindows import XDesktop, hex_window


def describe_start(x, session, program):
    """What there is when a program's main window has not been managed in time."""
    clients = ", ".join(x.describe(w) for w in x.clients()) or "no managed window"
    return (f"{clients}; the program's X windows: {x.describe_windows_of(program.pid)}; "
            f"{program.describe()}; {session.describe('openbox')}")


@dataclass
class OpenWindow:
    """A window of the program that is showing: its X window and its accessible."""

    window: int
    node: object


class X11Program:
    def __init__(self, session, access, **program_options):
        self.session = session
        self.x = XDesktop(session.env)
        self.access = access
        self.program = Program(session, "xcb", **program_options)
        self.app = access.application(self.program.pid)
        self.main = wait_for(
            lambda: next(iter(self.own_windows()), None),
            "the main window to be managed",
            seen=self._start_seen,
        )
        self.main_node = at.window(self.app, MAIN_TITLE)
        self.wait_active(self.main, "the main window after start-up")

    # ---- what is there -----------------------------------------------------------------

    def own_windows(self):
        """The program's managed windows, oldest first."""
        return [w for w in self.x.clients() if self.x.pid_of(w) == self.program.pid]

    def _clients_seen(self):
        return ", ".join(self.x.describe(w) for w in self.x.clients()) or "no managed window"

    def _start_seen(self):
        return describe_start(self.x, self.session, self.program)

    def describe_active(self):
        return f"active window {self.x.describe(self.x.active_window())}"

    def memo(self):
        """The main window's memo, its only edit."""
        return at.find(self.main_node, at.EDIT)

    # ---- waiting -----------------------------------------------------------------------

    def wait_active(self, window, what):
        wait_for(lambda: self.x.active_window() == window,
                 f"{what} ({hex_window(window)}) to be the active window",
                 seen=self.describe_active)

    def wait_new_window(self, before, what):
        """The first of the program's windows that was not among before."""
        return wait_for(
            lambda: next((w for w in self.own_windows() if w not in before), None),
            what,
            seen=self._clients_seen,
        )

    def wait_gone(self, window, what):
        wait_for(lambda: window not in self.x.clients(), f"{what} to close",
                 seen=self._clients_seen)

    def wait_back_in_main(self, what):
        """The main window is the active window again and its memo has the focus."""
        self.wait_active(self.main, f"the main window after {what}")
        wait_for(lambda: at.focused(self.memo()),
                 f"the keyboard focus in the main window's memo after {what}")

    # ---- the user's routes -------------------------------------------------------------

    def menu(self, menu_name, menu_key, item_key):
        """Opens a menu by its access key and, once it shows, picks an item by its key."""
        bar_item = at.find(self.main_node, at.MENU_ITEM, menu_name)
        self.x.key(menu_key)
        wait_for(lambda: any(c is not None and at.showing(c) for c in at.children(bar_item)),
                 f"the menu {menu_name} to open after {menu_key}")
        self.x.key(item_key)

    def open_form(self, form):
        """Opens the form through its menu's access keys; gives its X window and its
        accessible once it is the active window."""
        before = self.own_windows()
        self.menu(form.menu, *form.keys)
        window = self.wait_new_window(before, f"a new window after {' '.join(form.keys)}")
        node = at.window(self.app, form.caption)
        self.wait_active(window, f"{form}")
        return OpenWindow(window, node)

    def box(self, owner_before, caption):
        """The message box that has just opened over the windows owner_before."""
        window = self.wait_new_window(owner_before, f"the box \"{caption}\"")
        node = at.window(self.app, caption, roles=(at.ALERT, at.DIALOG))
        self.wait_active(window, f"the box \"{caption}\"")
        return OpenWindow(window, node)
