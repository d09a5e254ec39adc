"""Runs after the desktop tests: fails if any process that one of their sessions started
(an X server, the window manager, a compositor, a bus, the program, a helper it ran) still
runs. Every such process carries its session's mark in its environment."""

import sys

from velqorn_desktop.session import marked_processes, session_tag

left = marked_processes(session_tag() + "/")
for pid, command in left:
    print(f"still running: {pid} {command}")
if left:
    sys.exit(f"{len(left)} process(es) of the desktop tests still run")
print("no process of the desktop tests is left")
