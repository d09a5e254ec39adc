#pragma once
// What a menu command of the main window does, seen by running it: the objectName of the
// dialog it runs modally, "help" when it asks for the help file (opened, or reported
// missing), "exit" when it closes the main window, or "" when none of these happened.
// While a dialog runs, whileOpen is called with it; the dialog is closed afterwards.
// Message boxes and the document opener are replaced while the command runs, so nothing
// reaches the screen or the desktop; a main window the command closed is shown again.

#include <functional>

#include <QString>

class QAction;
class QWidget;

QString ObserveCommand(QAction& command, QWidget& mainWindow,
                       const std::function<void(QWidget& dialog)>& whileOpen);
