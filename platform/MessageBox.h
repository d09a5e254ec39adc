#pragma once
// How a message box reaches the screen. TApplication::MessageBox, through which every box
// of the program is shown, hands each box to the presenter in use: the desktop's shows a
// modal QMessageBox with one OK button, brought to the front, and returns when the user
// closes it; a test puts a recorder in its place so that no box blocks.

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

struct MessageBoxRequest {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QWidget* owner = nullptr; // nullptr: the box belongs to no window
};

// Shows the box and returns when it is closed.
using MessageBoxPresenter = std::function<void(const MessageBoxRequest& request)>;

// Hands the box to the presenter in use.
void PresentMessageBox(const MessageBoxRequest& request);
// Replaces the presenter and returns the one it replaces; an empty function restores the
// desktop's.
MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);
