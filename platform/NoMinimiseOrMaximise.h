#pragma once
// A window that is never minimised or maximised, whatever its title bar offers: a fixed-size
// dialog or message box, modal over the main window. Minimised, it would leave the main
// window unanswering with nothing on the screen to bring it back (a dialog has no task-bar
// entry of its own); maximised, it would fill the screen around its fixed layout. Some
// title bars offer both all the same: those a window manager draws whatever the window
// asks for, and those Qt draws itself on Wayland.

class QWidget;

// From now on, whenever the window system minimises or maximises the window, it is shown
// again as it was, active. Keeps working for the window's lifetime.
void RefuseMinimiseAndMaximise(QWidget* window);
