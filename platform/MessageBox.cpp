#include "platform/MessageBox.h"

#include <QMessageBox>

namespace {

std::unique_ptr<MessageBoxPresenter>& Presenter() {
    static std::unique_ptr<MessageBoxPresenter> presenter =
        std::make_unique<QMessageBoxPresenter>();
    return presenter;
}

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void QMessageBoxPresenter::Show(const MessageBoxRequest& request) {
    QMessageBox box(ToQtIcon(request.icon), request.caption, request.text, QMessageBox::Ok,
                    request.owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.show();
    box.raise();
    box.activateWindow();
    box.exec();
}

MessageBoxPresenter& CurrentMessageBoxPresenter() {
    return *Presenter();
}

std::unique_ptr<MessageBoxPresenter>
SetMessageBoxPresenter(std::unique_ptr<MessageBoxPresenter> presenter) {
    std::swap(Presenter(), presenter);
    return presenter;
}

void ShowMessageBox(const MessageBoxRequest& request) {
    CurrentMessageBoxPresenter().Show(request);
}
