#pragma once
// A title bar the program draws itself, where the window system's would offer what the
// window must not do. On Wayland Qt draws the title bar of every window itself (when the
// compositor draws none) and always offers minimise and maximise: maximising a fixed-size
// dialog or message box breaks the protocol (the compositor ends the program) or fills the
// screen around its fixed layout, and a minimised modal dialog has no way back, since the
// compositor never tells the program it may show it again, so its owner stays unanswering.
// There such a window is frameless and carries a bar of its own: its caption, moved with
// the mouse, and only the boxes it is given. Elsewhere the window manager's frame follows
// the window's flags, and nothing changes.

class QWidget;

enum class TitleBarBoxes {
    Close,            // a fixed-size dialog or message box
    MaximiseAndClose, // a sizeable window; it also gets a size grip in its corner
};

// Gives window a title bar of its own where the window system's cannot be trusted with it
// (on Wayland); returns whether it did. Call it before the window is first shown: at that
// showing, the window grows by the bar's height and its content moves down below the bar.
bool GiveOwnTitleBar(QWidget* window, TitleBarBoxes boxes);
