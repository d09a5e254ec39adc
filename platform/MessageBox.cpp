#include "platform/MessageBox.h"

namespace {

void ShowOnTheDesktop(const MessageBoxRequest& request) {
    QMessageBox box(request.icon, request.caption, request.text, QMessageBox::Ok, request.owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.show();
    box.raise();
    box.activateWindow();
    box.exec();
}

MessageBoxPresenter& Presenter() {
    static MessageBoxPresenter presenter = ShowOnTheDesktop;
    return presenter;
}

} // namespace

void PresentMessageBox(const MessageBoxRequest& request) {
    // A copy: a box runs a nested event loop, in which the presenter may be replaced.
    const MessageBoxPresenter presenter = Presenter();
    presenter(request);
}

MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter) {
    MessageBoxPresenter previous = std::move(Presenter());
    Presenter() = presenter ? std::move(presenter) : ShowOnTheDesktop;
    return previous;
}
