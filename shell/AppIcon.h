#pragma once
// The program's own icon and rights notice, shown in the main window, the About box and
// the desktop's task bar.

#include <QIcon>

QIcon ApplicationIcon();
const char* RightsNotice();
