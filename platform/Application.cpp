#include "platform/Application.h"

#include "platform/MessageBox.h"
#include "platform/QtTranslations.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

TApplication* Application = nullptr;

QWidget* TApplication::WindowInUse() {
    if (Application == nullptr)
        return nullptr;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return Application->MainForm();
}

TApplication::TApplication() {
    setObjectName(QStringLiteral("Application"));
    QApplication::setQuitOnLastWindowClosed(false);
    InstallQtTranslations();
}

TApplication::~TApplication() {
    // The windows go in the reverse order of their creation.
    while (!forms_.empty()) {
        forms_.back().forgetReference();
        forms_.pop_back();
        formsInOrder_.pop_back();
    }
}

void TApplication::SetTitle(const QString& title) {
    // Only the main window and the error box carry the title. It is not made the
    // application's display name: the X11 and Wayland platforms append that to the title
    // of every other window, and a dialog's caption must read exactly as given.
    title_ = title;
}

void TApplication::Adopt(std::unique_ptr<QWidget> form, std::function<void()> forgetReference) {
    formsInOrder_.push_back(form.get());
    if (formsInOrder_.size() == 1)
        form->installEventFilter(this); // see eventFilter
    forms_.push_back({std::move(form), std::move(forgetReference)});
}

void TApplication::Run() {
    if (QWidget* main = MainForm()) {
        main->showMaximized();
        QApplication::exec();
    }
}

void TApplication::MessageBox(const QString& text, const QString& caption, QMessageBox::Icon icon,
                              QWidget* owner) {
    PresentMessageBox({text, caption, icon, owner});
}

// Watches the main window: closing it ends the run, and the locale change that Qt
// announces to every window is passed on once.
bool TApplication::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MainForm()) {
        if (event->type() == QEvent::LocaleChange)
            Q_EMIT LocaleChanged();
        else if (event->type() == QEvent::Close)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
