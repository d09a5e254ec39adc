"""What the desktop tests share: a test case class that runs on a private desktop, and a
collector of differences that reports all of them at once."""

import atexit
import contextlib
import os
import signal
import unittest

from velqorn_desktop.accessible import Accessibility
from velqorn_desktop.session import Session
from velqorn_desktop.waiting import wait_for
from velqorn_desktop.x11 import X11Program
from velqorn_desktop.xwindows import hex_window


# The sessions that are open, so that a signal that ends the test run ends them too.
_open_sessions = []


def _end_on_signal(signum, frame):
    # Told to stop (a terminal's hang-up, kill): end every session first; the servers and
    # buses lead process groups of their own and would not get the signal.
    for session in list(_open_sessions):
        session.close()
    os._exit(128 + signum)


for _signal in (signal.SIGTERM, signal.SIGHUP):
    signal.signal(_signal, _end_on_signal)


class Checks:
    """Collects what differs from what is expected about one subject; on leaving the
    with-block fails with every difference, one per line."""

    def __init__(self, subject):
        self.subject = subject
        self.problems = []

    def equal(self, what, seen, expected):
        if seen != expected:
            self.problems.append(f"{what}: expected {expected!r}, seen {seen!r}")

    def true(self, condition, problem):
        if not condition:
            self.problems.append(problem)

    def __enter__(self):
        return self

    def __exit__(self, kind, value, traceback):
        if kind is None and self.problems:
            raise AssertionError(f"{self.subject}:\n    " + "\n    ".join(self.problems))
        return False


class DesktopTestCase(unittest.TestCase):
    """A test class whose tests share one private desktop (and accessibility bus)."""

    platform = None  # "x11", "wayland" (headless) or "wayland with input"

    @classmethod
    def setUpClass(cls):
        cls.session = Session()
        _open_sessions.append(cls.session)
        # A run that stops early (Ctrl+C) still ends the session on its way out.
        atexit.register(cls._close_session)
        cls.addClassCleanup(cls._close_session)
        if cls.platform == "x11":
            cls.session.start_x11()
        elif cls.platform == "wayland with input":
            cls.session.start_wayland_with_input()
        else:
            cls.session.start_wayland()
        cls.access = Accessibility(cls.session.a11y_bus_address)

    @classmethod
    def _close_session(cls):
        session = cls.__dict__.get("session")
        if session is None:
            return
        cls.session = None
        _open_sessions.remove(session)
        leftovers = session.close()
        if leftovers:
            raise AssertionError("processes left running after the session ended (killed now): "
                                 + "; ".join(f"{pid} {command}" for pid, command in leftovers))


class X11TestCase(DesktopTestCase):
    platform = "x11"
    # True: the class's tests share one run of the program, started first (cls.program,
    # and cls.x its desktop).
    shared_program = False

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        if cls.shared_program:
            cls.program = X11Program(cls.session, cls.access)
            cls.x = cls.program.x

    def start_program(self, **options):
        """Starts the program for this test; it is ended after the test if still running."""
        program = X11Program(self.session, self.access, **options)
        self.addCleanup(self._stop, program)
        return program

    @staticmethod
    def _stop(program):
        if program.program.running():
            program.program.stop()

    @contextlib.contextmanager
    def case(self, program, **row):
        """A row of a table of cases (a subTest named by row) that leaves the program with
        only its main window open, whether the row passed or not."""
        with self.subTest(**row):
            failed = True
            try:
                yield
                failed = False
            finally:
                try:
                    self.back_to_main(program)
                except AssertionError:
                    if not failed:
                        raise

    @staticmethod
    def back_to_main(program):
        """After a failed check: closes whatever window of the program is still open over
        the main window (Alt+F4 to the active one), so the next case starts clean."""
        for _ in range(5):
            others = [w for w in program.own_windows() if w != program.main]
            if not others:
                return
            active = program.x.active_window()
            if active == program.main or active is None:
                break
            program.x.key("alt+F4")
            try:
                wait_for(lambda: active not in program.x.clients(), "a window to close", timeout=5)
            except AssertionError:
                break
        others = [w for w in program.own_windows() if w != program.main]
        if others:
            raise AssertionError("could not close " + ", ".join(map(hex_window, others)))

