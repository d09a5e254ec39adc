#pragma once
// The program's own icon and rights notice, shown in the main window, the About box and
// the desktop's task bar. The icons decode their pictures when first drawn.

#include <QIcon>

// Every size of the program's icon (48 and 256 pixels).
QIcon ApplicationIcon();
// The icon every window carries for the desktop: the 48-pixel picture.
QIcon WindowIcon();
const char* RightsNotice();
