"""The program as a screen reader sees it, over the accessibility bus (AT-SPI).

The program publishes its windows and controls there when QT_LINUX_ACCESSIBILITY_ALWAYS_ON
is set. A test reads edit texts, sets them, presses buttons and menu items, and looks at
names, relations and states, the way an assistive technology would.
"""

import pyatspi
from gi.repository import Atspi, Gio, GLib

from velqorn_desktop.waiting import wait_for

# Roles by the AT-SPI role itself, not by its display name: releases name some roles
# differently (a push button is "push button" on Debian 12, "button" on Debian 13).
FRAME = Atspi.Role.FRAME
DIALOG = Atspi.Role.DIALOG
ALERT = Atspi.Role.ALERT
EDIT = Atspi.Role.TEXT  # a one-line edit and a memo alike; a memo is multi-line
BUTTON = getattr(Atspi.Role, "BUTTON", None) or Atspi.Role.PUSH_BUTTON
CHECK_BOX = Atspi.Role.CHECK_BOX
LABEL = Atspi.Role.LABEL
IMAGE = Atspi.Role.IMAGE
MENU_ITEM = Atspi.Role.MENU_ITEM

TOP_LEVEL_ROLES = (FRAME, DIALOG, ALERT)

MULTI_LINE = pyatspi.STATE_MULTI_LINE
ACTIVE = pyatspi.STATE_ACTIVE
IS_DEFAULT = pyatspi.STATE_IS_DEFAULT

# A place relative to the control's top-level window (Component.getExtents).
WINDOW_COORDS = pyatspi.WINDOW_COORDS


def role(node):
    return node.getRole()


def role_name(wanted_role):
    """A role as this release's accessibility bus names it, for messages."""
    return Atspi.role_get_name(wanted_role)


def name(node):
    return node.name or ""


def has_state(node, state):
    return node.getState().contains(state)


def showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)


def focused(node):
    return has_state(node, pyatspi.STATE_FOCUSED)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def descendants(node, only_showing=True):
    """Every node below node, depth first; only the showing ones (and only below showing
    ones) unless told otherwise."""
    for child in children(node):
        if child is None or (only_showing and not showing(child)):
            continue
        yield child
        yield from descendants(child, only_showing)


def describe(node):
    return f"{role_name(role(node))} \"{name(node)}\""


def find(root, wanted_role, wanted_name=None, only_showing=True):
    """The first node below root with that role (and name). Fails with the names of the
    nodes of that role that are there."""
    candidates = [n for n in descendants(root, only_showing) if role(n) == wanted_role]
    for node in candidates:
        if wanted_name is None or name(node) == wanted_name:
            return node
    seen = ", ".join(f'"{name(n)}"' for n in candidates) or "none"
    raise AssertionError(
        f"no {role_name(wanted_role)} \"{wanted_name}\" in {describe(root)}; "
        f"{role_name(wanted_role)}s there: {seen}")


def text(node):
    content = node.queryText()
    return content.getText(0, content.characterCount)


def set_text(node, value):
    """Replaces an edit's whole text, as the accessibility bus lets a user do."""
    if not node.queryEditableText().setTextContents(value):
        raise AssertionError(f"{describe(node)} refused the text \"{value}\"")


def set_texts(window, texts):
    """Replaces the texts of a window's edits: {the edit's name: its new text}."""
    for edit, value in texts.items():
        set_text(find(window, EDIT, edit), value)


def labels_of(node):
    """The nodes that label node (its labelled-by relation)."""
    found = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            found += [relation.getTarget(i) for i in range(relation.getNTargets())]
    return found


def _action_index(node, action_name):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action_name not in names:
        raise AssertionError(f"{describe(node)} has no action {action_name}; it has {names}")
    return names.index(action_name)


def centre(node):
    """The middle of a control on the screen."""
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (x + width // 2, y + height // 2)


def press(node):
    """Presses a button. Qt answers before it acts on a button, so this returns even when
    the press opens a modal box."""
    index = _action_index(node, "Press")
    if not node.queryAction().doAction(index):
        raise AssertionError(f"{describe(node)} refused to be pressed")


class Accessibility:
    def __init__(self, bus_address):
        self._desktop = pyatspi.Registry.getDesktop(0)
        # Nothing cached: windows come and go and the program sends no event for some
        # changes a test looks at.
        self._desktop.set_cache_mask(Atspi.Cache.NONE)
        self._bus = Gio.DBusConnection.new_for_address_sync(
            bus_address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None,
            None,
        )

    def application(self, pid, timeout=30):
        """The program with that process id, once it has joined the bus."""

        def joined():
            for index in range(self._desktop.childCount):
                app = self._desktop.getChildAtIndex(index)
                try:
                    if app is not None and app.get_process_id() == pid:
                        return app
                except GLib.Error:
                    continue
            return None

        return wait_for(joined, f"the program (pid {pid}) on the accessibility bus", timeout)

    def trigger(self, node):
        """Presses a menu item without waiting for the answer. Qt answers a menu item
        only after its command has run, and a command that shows a modal dialog runs
        until the dialog closes."""
        message = Gio.DBusMessage.new_method_call(
            node.app.bus_name, node.path, "org.a11y.atspi.Action", "DoAction")
        message.set_body(GLib.Variant("(i)", (_action_index(node, "Press"),)))
        message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
        self._bus.send_message(message, Gio.DBusSendMessageFlags.NONE)
        self._bus.flush_sync(None)


def top_windows(app):
    """The program's showing top-level windows."""
    return [w for w in children(app) if w is not None and role(w) in TOP_LEVEL_ROLES and showing(w)]


def window(app, caption, roles=TOP_LEVEL_ROLES, timeout=20):
    """The program's showing top-level window with that caption and one of those roles
    (the accessible name of a window is its caption as the program gave it)."""
    return wait_for(
        lambda: next((w for w in top_windows(app) if name(w) == caption and role(w) in roles),
                     None),
        f"the window \"{caption}\" on the accessibility bus",
        timeout,
        seen=lambda: ", ".join(describe(w) for w in top_windows(app)) or "no window",
    )
