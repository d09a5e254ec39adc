#include "web/facts/ModalRun.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

namespace {

// The focus a dialog gives on opening is set once the window system has activated it.
void WaitUntilActive(QWidget& dialog) {
    const QDeadlineTimer deadline(5000);
    while (!dialog.isActiveWindow() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

bool RunModal(const std::function<void()>& show, const std::function<void(QWidget&)>& whileOpen) {
    // The timer fires inside the dialog's event loop; it dies with this function, so a show
    // that runs nothing modal leaves no call behind.
    QTimer timer;
    timer.setSingleShot(true);
    bool ran = false;
    QObject::connect(&timer, &QTimer::timeout, qApp, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr)
            return;
        ran = true;
        WaitUntilActive(*dialog);
        whileOpen(*dialog);
        if (dialog->isVisible())
            dialog->close();
    });
    timer.start(0);
    show();
    return ran;
}
