// Preloaded into a Qt program (LD_PRELOAD), ends the process right after the first paint
// of its first maximized window, with exit code 0 and without tearing anything down, so
// that a whole-process count (instructions, peak memory) covers the start-up alone.
// The program itself knows nothing of it: the library registers through Qt's start-up
// hook, the one Qt calls when the application object is created.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

// Qt's hook table (private to Qt, meant for tools that attach to a program): entry 5 is
// called once the application object exists.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

constexpr int kStartupHook = 5;

class FirstPaintWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !ending_) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->window()->isMaximized()) {
                ending_ = true;
                // Queued, so that the paint under way finishes and reaches the screen.
                QTimer::singleShot(0, [] { _exit(0); });
            }
        }
        return false;
    }

private:
    bool ending_ = false;
};

void WatchForFirstPaint() {
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatcher);
}

[[gnu::constructor]] void Register() {
    qtHookData[kStartupHook] = reinterpret_cast<quintptr>(&WatchForFirstPaint);
}

} // namespace
