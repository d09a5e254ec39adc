#include "shell/AppIcon.h"

#include "platform/DeferredIcon.h"

namespace {

const QString kIcon48 = QStringLiteral(":/icons/velqorn-48.png");
const QString kIcon256 = QStringLiteral(":/icons/velqorn-256.png");

} // namespace

QIcon ApplicationIcon() {
    QIcon icon;
    icon.addFile(kIcon48);
    icon.addFile(kIcon256);
    return icon;
}

QIcon WindowIcon() {
    // The desktop draws a window's icon in its title bar and task list at 48 pixels or
    // less; on X11 every size the icon holds is decoded and sent when the main window is
    // created, before its first paint. Larger pictures come from the installed icons.
    return DeferredIcon([] { return QIcon(kIcon48); });
}
