#include "platform/Form.h"

#include "platform/Font.h"

#include <QScreen>
#include <QShowEvent>

TForm::TForm(QWidget* parent) : QDialog(parent) {
    setFont(ProgramFont());
    setAttribute(Qt::WA_DeleteOnClose, false);
    setSizeGripEnabled(false);
}

void TForm::SetDialogBorder(int clientWidth, int clientHeight) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(clientWidth, clientHeight);
}

void TForm::SetSizeableBorder(int clientWidth, int clientHeight) {
    // Still a dialog: on X11 only a dialog is marked transient for the window that owns
    // it, which keeps it above that window and off the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(clientWidth, clientHeight);
}

void TForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        const QRect desktop = screen()->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(desktop.center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Q_EMIT Shown();
}
