#pragma once
// Builds windows from their descriptions (shell/forms/FormDescription.h and
// MainWindowDescription.h) as generated form code would: each control created on its parent
// in the order described, given its objectName, placed at its pixel geometry, with its
// caption, start text, label and accessible texts; then the tab chain. A picture is the Qt
// resource named ":/" and its path in the source tree. The windows then take their controls
// by name (TakeControl) and wire their commands.

#include "platform/Controls.h"
#include "shell/forms/FormDescription.h"
#include "shell/forms/MainWindowDescription.h"

#include <QMainWindow>

#include <stdexcept>

// The form's caption, border and size, and its controls.
void BuildForm(TForm& form, const TFormDescription& description);

// The main window's caption, size (centred on the desktop), status bar, memo and menus.
// Each menu item that opens a form holds the form's objectName as its data.
void BuildMainWindow(QMainWindow& window, const TMainWindowDescription& description);

// The Qt resource of a picture of the source tree.
QString PictureResource(const char* picture);

// Sets member to the control of window named name, which must be of type Control.
template <class Control>
void TakeControl(const QObject& window, Control*& member, const char* name) {
    member = window.findChild<Control*>(QString::fromUtf8(name));
    if (member == nullptr)
        throw std::logic_error(window.objectName().toStdString() + " has no control " + name +
                               " of the kind its class declares");
}
