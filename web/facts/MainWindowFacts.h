#pragma once
// The main window as the page builds it: its name, caption and size, its menus with every
// item (caption with its access key, shortcut, separator, and what it opens, seen by
// running it through ObserveCommand), its memo and the texts of its status bar panels, and
// the program's icon in each of its sizes (written through pictures). An item that runs a
// dialog names the dialog, "about" for the About box; whileOpen is called with every
// dialog a menu item runs, while it runs.
// Throws std::runtime_error for an item whose effect cannot be seen.

#include <QJsonObject>

#include <functional>

class PictureFiles;
class QMainWindow;
class QWidget;

QJsonObject MainWindowFacts(QMainWindow& window, PictureFiles& pictures,
                            const std::function<void(QWidget& dialog)>& whileOpen);
