"""The built program, run in a session as a user starts it."""

import os
import subprocess

# The program under test; CTest passes the one it built.
EXECUTABLE = os.environ.get("VELQORN_PROGRAM", "velqorn")


class Program:
    """One run of the program on the session's desktop (platform "xcb" or "wayland"),
    with its accessibility published. extra_env adds or replaces variables, such as a
    PATH that puts a stand-in xdg-open first."""

    def __init__(self, session, platform, executable=EXECUTABLE, extra_env=None, log="velqorn"):
        env = dict(session.env)
        env.update({"QT_QPA_PLATFORM": platform, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        env.update(extra_env or {})
        self.session = session
        self.log_name = log
        self.executable = executable
        self.process = session.spawn(log, [executable], env=env)
        self.pid = self.process.pid

    def running(self):
        return self.process.poll() is None

    def exit_code(self, timeout=20):
        """Waits for the program to end; None if it is still running after timeout."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def output(self):
        return self.session.log(self.log_name)

    def describe(self):
        """Whether the program runs, and the end of what it wrote: for a failure's message."""
        code = self.process.poll()
        state = "running" if code is None else f"ended with exit code {code}"
        output = self.output()[-1500:].strip()
        return f"the program {state}; its output: {output or '(none)'}"

    def stop(self):
        self.session.end(self.process)
