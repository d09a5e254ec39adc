#include "platform/Application.h"

#include "platform/MessageBox.h"
#include "shell/Exceptions.h"
#include "shell/NumberText.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

TApplication* Application = nullptr;

namespace {

MessageIcon IconOfFlags(int flags) {
    switch (flags & 0xF0) {
    case MB_ICONWARNING:
        return MessageIcon::Warning;
    case MB_ICONINFORMATION:
        return MessageIcon::Information;
    default:
        return MessageIcon::Error;
    }
}

} // namespace

QWidget* TApplication::OwnerWindow() const {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return MainForm();
}

TApplication::TApplication() {
    setObjectName(QStringLiteral("Application"));
    QApplication::setQuitOnLastWindowClosed(false);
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

void TApplication::ShowException(const std::exception& error) {
    ShowException(QString::fromUtf8(error.what()));
}

void TApplication::ShowException(const QString& message) {
    const QString text = QString::fromStdString(ErrorBoxText(message.toStdString()));
    ShowMessageBox({text, title_, MessageIcon::Error, MessageButtons::Ok, OwnerWindow()});
}

void TApplication::MessageBox(const QString& text, const QString& caption, int flags) {
    ShowMessageBox({text, caption, IconOfFlags(flags), MessageButtons::Ok, OwnerWindow()});
}

// Watches the main window: closing it ends the run, and the locale change that Qt
// announces to every window re-reads the decimal separator.
bool TApplication::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MainForm()) {
        if (event->type() == QEvent::LocaleChange)
            SetDecimalSeparator(LocaleDecimalSeparator());
        else if (event->type() == QEvent::Close)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
