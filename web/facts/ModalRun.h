#pragma once
// Running a modal dialog without a user: show is to run the dialog's own event loop; once
// it runs and the dialog has become the active window, whileOpen is called with the
// dialog, which is then closed if whileOpen left it open. Gives whether a modal dialog
// ran at all (a show that runs none returns at once, and whileOpen is never called).

#include <functional>

class QWidget;

bool RunModal(const std::function<void()>& show, const std::function<void(QWidget&)>& whileOpen);
