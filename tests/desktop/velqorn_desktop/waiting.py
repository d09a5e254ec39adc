"""Waiting on a desktop: poll a condition until it holds, or until a deadline.

Everything on a desktop happens a little later than the event that caused it (a window
manager maps a frame, a program repaints, a bus delivers). Nothing here sleeps for a fixed
time in the hope that it was long enough: a wait polls its condition and gives up with a
message that says what it waited for and what it saw last.
"""

import os
import time

# A slow machine (a sanitizer build, an emulator) may stretch every wait by this factor.
_SCALE = float(os.environ.get("VELQORN_DESKTOP_WAIT_SCALE", "1"))
_POLL_SECONDS = 0.05


def scaled(seconds):
    """seconds, stretched for a slow machine as every wait here is."""
    return seconds * _SCALE


class WaitTimeout(AssertionError):
    """A condition did not come true in time. An AssertionError, so a test reports it as a
    failed check, not as an error of the test itself."""


def wait_for(condition, what, timeout=20.0, seen=None):
    """Calls condition() until it gives a true value and returns that value.

    what says in words what is awaited ("the dialog 关于本软件About"); seen, if given, is
    called after the deadline and says what was there instead. Raises WaitTimeout."""
    deadline = time.monotonic() + timeout * _SCALE
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            message = f"waited {timeout * _SCALE:g} s for {what}"
            if seen is not None:
                message += f"; seen: {seen()}"
            raise WaitTimeout(message)
        time.sleep(_POLL_SECONDS)


def holds_for(condition, what, seconds=1.0, seen=None):
    """Checks that condition() stays true for the given time, for things that must not
    happen (a window that must stay on top). Raises AssertionError at the first moment it
    does not hold."""
    deadline = time.monotonic() + seconds
    while True:
        if not condition():
            message = f"{what} no longer held"
            if seen is not None:
                message += f"; seen: {seen()}"
            raise AssertionError(message)
        if time.monotonic() >= deadline:
            return
        time.sleep(_POLL_SECONDS)
