#pragma once
// The program's own icon, shown in the main window, the About box and the desktop's task
// bar.

#include <QIcon>

// Every size of the program's icon the main window's description names (48 and 256
// pixels), decoded at once: ask for it when the picture is needed.
QIcon ApplicationIcon();
// The icon every window carries for the desktop: the smallest picture (48 pixels),
// decoded when first drawn.
QIcon WindowIcon();
