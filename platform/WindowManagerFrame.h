#pragma once
// The frame an X11 window manager draws around a top-level window (borders and title bar),
// known before the window is shown, so that a dialog can be centred frame and all at its
// first showing as at every later one.
//
// Qt learns a window's frame only once the window manager has framed it, and keeps what it
// learnt at some moment of some earlier showing, which may be a frame half built. Here the
// window manager is asked instead, through the request the window-manager standard (EWMH)
// has for this: _NET_REQUEST_FRAME_EXTENTS, answered in _NET_FRAME_EXTENTS.

#include <QMargins>
#include <QPoint>

#include <optional>

class QWidget;

// The frame the window manager will draw around the top-level window, in Qt's units (left,
// top, right, bottom). Nothing when the program does not run on X11, when the window manager
// does not take the request, or when it has not answered within a short wait.
std::optional<QMargins> AskWindowManagerFrame(QWidget* window);

// Places the top-level window's client area at the given point of the screen (Qt's units)
// on the X server itself, beside telling Qt: asking for the frame may have moved the
// unmapped window, and Qt sends no position it believes the window already has. Does
// nothing off X11.
void PlaceClientArea(QWidget* window, QPoint clientTopLeft);
