"""What the program tells a Wayland compositor about its windows, read from the protocol log
that the Wayland client library writes when WAYLAND_DEBUG=client is set: every request, with
its arguments, as it is sent. An xdg_toplevel is one showing of a window; its title is the
caption the compositor shows, and its parent the window that owns it.

The log's layout is the client library's own and changes between its releases: an object is
"xdg_toplevel@15" in libwayland 1.21 and "xdg_toplevel#15" in 1.23, which also names the event
queue before the arrow. So only what every layout has is read: a sent request ("->"), the
object as its interface and number, the request's name and its arguments."""

import re
from dataclasses import dataclass

_REQUEST = re.compile(r"->\s*xdg_(surface|toplevel)[@#](\d+)\.(\w+)\((.*)\)\s*$")
_NEW_TOPLEVEL = re.compile(r"new id xdg_toplevel[@#](\d+)")
_TOPLEVEL = re.compile(r"xdg_toplevel[@#](\d+)")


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
            new = _NEW_TOPLEVEL.search(arguments)
            if new:
                toplevel = Toplevel(int(new.group(1)), len(made))
                made.append(toplevel)
                alive[toplevel.id] = toplevel
        elif kind == "toplevel" and object_id in alive:
            toplevel = alive[object_id]
            if request == "set_title":
                toplevel.title = arguments[1:-1] if arguments.startswith('"') else arguments
            elif request == "set_parent":
                parent = _TOPLEVEL.search(arguments)
                toplevel.parent = alive.get(int(parent.group(1))) if parent else None
            elif request == "destroy":
                del alive[object_id]
    return made
