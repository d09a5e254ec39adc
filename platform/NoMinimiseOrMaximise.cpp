/*
 * An event filter notices its window becoming minimised or maximised and, back in the event loop,
 * clears those states and shows it again.
 */
#include "platform/NoMinimiseOrMaximise.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace {

constexpr Qt::WindowStates kRefused = Qt::WindowMinimized | Qt::WindowMaximized;

class StateKeeper : public QObject {
public:
    explicit StateKeeper(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window is the timer's context, so a pending restore is dropped if the window is
        // destroyed first.
        if (watched == window_ && event->type() == QEvent::WindowStateChange &&
            (window_->windowState() & kRefused))
            // Not within the change itself: the window system finishes it first.
            QTimer::singleShot(0, window_, [window = window_] { Restore(window); });
        return false;
    }

private:
    static void Restore(QWidget* window) {
        // Other states, such as full screen, stay set.
        window->setWindowState(window->windowState() & ~kRefused);
        // A minimised window still counts as visible; one hidden in the meantime stays hidden.
        if (window->isVisible()) {
            window->show();
            window->raise();
            window->activateWindow();
        }
    }

    QWidget* window_;
};

} // namespace

// The window, as parent, deletes the filter.
void RefuseMinimiseAndMaximise(QWidget* window) {
    window->installEventFilter(new StateKeeper(window));
}
