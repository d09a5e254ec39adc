/*
 * Asks the X11 window manager over Qt's own xcb connection how large a frame it will draw, and
 * puts a window's client area at an exact point. The question is a message to the root window; the
 * answer arrives as a property on the window itself, which is polled until it appears or the wait
 * runs out. Every failure on the way, from a missing connection to a silent window manager, ends
 * in an empty result. X11 counts in pixels of the screen and Qt in scaled units, so values are
 * converted at the edges of the two public functions.
 */
#include "platform/WindowManagerFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// How long the window manager may take to answer; it answers at once unless it is busy.
constexpr auto kLongestWait = std::chrono::milliseconds(300);
constexpr auto kPollEvery = std::chrono::milliseconds(2);

// xcb hands out replies allocated with malloc and leaves them to the caller, so they are released
// with free, not delete.
template <class Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// Null before the application object exists and on every platform but X11; both public functions
// take that as their sign to stop.
xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE here means that the
// request itself failed.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The length is counted in units of four bytes: 4 asks for at most 16 bytes. A property that does
// not exist still gives a reply, with format 0, so callers check the format as well as the
// pointer.
ReplyPointer<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                                xcb_atom_t property, std::uint32_t longest) {
    return {xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, longest),
                nullptr),
            &std::free};
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    ReplyPointer<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    return geometry ? geometry->root : xcb_window_t(XCB_WINDOW_NONE);
}

// EWMH window managers list the requests they take on the root window. Looking there first spares
// the full wait under one that would never answer.
bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    const auto supported = Property(connection, root, Atom(connection, "_NET_SUPPORTED"), 4096);
    if (!supported || supported->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    // The length comes in bytes and an atom takes four, so 240 bytes are 60 atoms.
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == request)
            return true;
    }
    return false;
}

void SendRequest(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                 xcb_atom_t request) {
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    // The message goes to the root window with the two substructure masks, because that is where a
    // window manager listens for requests about other clients' windows.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// The four numbers of _NET_FRAME_EXTENTS (left, right, top, bottom, in pixels of the
// screen) once the window manager has written them.
std::optional<QMargins> AwaitExtents(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t extents) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    // The property is read before the clock is looked at, so there is at least one attempt however
    // late the thread gets to run.
    do {
        const auto reply = Property(connection, window, extents, 4);
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
            const auto* n = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
            // The property's order is left, right, top, bottom, while QMargins takes left, top,
            // right, bottom: the numbers 2, 3, 30, 4 become QMargins(2, 30, 3, 4).
            return QMargins(int(n[0]), int(n[2]), int(n[1]), int(n[3]));
        }
        std::this_thread::sleep_for(kPollEvery);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

// Rounds to the nearest unit: 37 pixels at a ratio of 1.5 are 24.67, giving 25.
int ToQtUnits(int pixels, qreal ratio) {
    return int(std::lround(pixels / ratio));
}

} // namespace

std::optional<QMargins> AskWindowManagerFrame(QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return std::nullopt;
    // winId() creates the native window if there is none yet, so this works before the first
    // showing.
    const auto native = xcb_window_t(window->winId());
    const xcb_window_t root = RootOf(connection, native);
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !Supports(connection, root, request))
        return std::nullopt;
    // An answer from an earlier showing must not pass for this one.
    xcb_delete_property(connection, native, extents);
    SendRequest(connection, root, native, request);
    const std::optional<QMargins> pixels = AwaitExtents(connection, native, extents);
    if (!pixels)
        return std::nullopt;
    const qreal ratio = window->devicePixelRatioF();
    return QMargins(ToQtUnits(pixels->left(), ratio), ToQtUnits(pixels->top(), ratio),
                    ToQtUnits(pixels->right(), ratio), ToQtUnits(pixels->bottom(), ratio));
}

void PlaceClientArea(QWidget* window, QPoint clientTopLeft) {
    window->setGeometry(QRect(clientTopLeft, window->size()));
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const qreal ratio = window->devicePixelRatioF();
    // A point left of or above the screen's origin is negative; the cast wraps it and the server
    // reads the same bits as signed. At a ratio of 1.5, -10 becomes -15 and arrives as -15. The
    // values must stand in the order of the mask's bits, x before y.
    const std::uint32_t position[] = {std::uint32_t(std::lround(clientTopLeft.x() * ratio)),
                                      std::uint32_t(std::lround(clientTopLeft.y() * ratio))};
    xcb_configure_window(connection, xcb_window_t(window->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
    xcb_flush(connection);
}
