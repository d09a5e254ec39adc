#pragma once
// Message boxes. Every box of the program goes through one presenter: the real one shows
// a modal QMessageBox with one OK button; tests install a recorder so that no box blocks.

#include <QMessageBox>
#include <QString>

#include <memory>

class QWidget;

struct MessageBoxRequest {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QWidget* owner = nullptr; // nullptr: the box belongs to no window
};

class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    // Shows the box modally and returns when it is closed.
    virtual void Show(const MessageBoxRequest& request) = 0;
};

// Shows a QMessageBox, brought to the front, and waits until the user closes it.
class QMessageBoxPresenter : public MessageBoxPresenter {
public:
    void Show(const MessageBoxRequest& request) override;
};

// The presenter in use (a QMessageBoxPresenter until replaced); the previous one is
// returned so that a test can put it back.
MessageBoxPresenter& CurrentMessageBoxPresenter();
std::unique_ptr<MessageBoxPresenter>
SetMessageBoxPresenter(std::unique_ptr<MessageBoxPresenter> presenter);

// Shows a box through the current presenter.
void ShowMessageBox(const MessageBoxRequest& request);
