#include "shell/AppIcon.h"

#include "platform/DeferredIcon.h"
#include "shell/binding/FormBuilder.h"
#include "shell/forms/MainWindowDescription.h"

QIcon ApplicationIcon() {
    QIcon icon;
    for (const TPicture& picture : MainWindowDescription().icons)
        icon.addFile(PictureResource(picture.file.c_str()));
    return icon;
}

QIcon WindowIcon() {
    // The desktop draws a window's icon in its title bar and task list at 48 pixels or
    // less; on X11 every size the icon holds is decoded and sent when the main window is
    // created, before its first paint. Larger pictures come from the installed icons.
    const QString smallest = PictureResource(MainWindowDescription().icons.front().file.c_str());
    return DeferredIcon([smallest] { return QIcon(smallest); });
}
