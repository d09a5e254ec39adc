#include "platform/MessageBox.h"

namespace {

std::unique_ptr<MessageBoxPresenter>& Presenter() {
    static std::unique_ptr<MessageBoxPresenter> presenter =
        std::make_unique<QMessageBoxPresenter>();
    return presenter;
}

} // namespace

void QMessageBoxPresenter::Show(const MessageBoxRequest& request) {
    QMessageBox box(request.icon, request.caption, request.text, QMessageBox::Ok, request.owner);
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
