"""What the program tells a Wayland compositor about its windows, read from the protocol log
that the Wayland client library writes when WAYLAND_DEBUG=client is set: every request, with
its arguments, as it is sent. An xdg_toplevel is one showing of a window; its title is the
caption the compositor shows, and its parent the window that owns it."""

import re
from dataclasses import dataclass

_REQUEST = re.compile(r"->\s+xdg_(surface|toplevel)@(\d+)\.(\w+)\((.*)\)\s*$")


@dataclass
class Toplevel:
    id: int
    serial: int  # the order in which the toplevels were made
    title: str = None
    parent: "Toplevel" = None

    def __str__(self):
        return f"xdg_toplevel@{self.id} \"{self.title}\""


def toplevels(log):
    """Every xdg_toplevel the program made, in order, with its last title and parent."""
    made = []
    alive = {}
    for line in log.splitlines():
        match = _REQUEST.search(line)
        if not match:
            continue
        kind, object_id, request, arguments = match.groups()
        object_id = int(object_id)
        if kind == "surface" and request == "get_toplevel":
            new = re.search(r"new id xdg_toplevel@(\d+)", arguments)
            if new:
                toplevel = Toplevel(int(new.group(1)), len(made))
                made.append(toplevel)
                alive[toplevel.id] = toplevel
        elif kind == "toplevel" and object_id in alive:
            toplevel = alive[object_id]
            if request == "set_title":
                toplevel.title = arguments[1:-1] if arguments.startswith('"') else arguments
            elif request == "set_parent":
                parent = re.search(r"xdg_toplevel@(\d+)", arguments)
                toplevel.parent = alive.get(int(parent.group(1))) if parent else None
            elif request == "destroy":
                del alive[object_id]
    return made
