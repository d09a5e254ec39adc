#include "platform/Form.h"

#include "platform/Font.h"
#include "platform/NoMinimiseOrMaximise.h"
#include "platform/OwnTitleBar.h"
#include "platform/WindowManagerFrame.h"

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
    RefuseMinimiseAndMaximise(this);
    GiveOwnTitleBar(this, TitleBarBoxes::Close);
}

void TForm::SetSizeableBorder(int clientWidth, int clientHeight) {
    // Still a dialog: on X11 only a dialog is marked transient for the window that owns
    // it, which keeps it above that window and off the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(clientWidth, clientHeight);
    GiveOwnTitleBar(this, TitleBarBoxes::MaximiseAndClose);
}

// The frame comes from the window manager, asked before the first showing, never from what
// Qt noted of an earlier one: the same place at every showing. Where no window manager
// tells (off X11, or one without the request), the client area is centred.
void TForm::CentreOnScreen() {
    if (!frame_)
        frame_ = AskWindowManagerFrame(this);
    const QMargins frame = frame_.value_or(QMargins());
    QRect outer(QPoint(), size().grownBy(frame));
    outer.moveCenter(screen()->availableGeometry().center());
    PlaceClientArea(this, outer.topLeft() + QPoint(frame.left(), frame.top()));
}

// An opening is a showing after the form was closed (or never shown). The window system
// shows a form again after minimising it, and Qt 6.8 sends that showing as if the program
// had asked for it: it must neither move the form nor refresh its edits.
void TForm::showEvent(QShowEvent* event) {
    const bool opening = !event->spontaneous() && !open_;
    if (opening) {
        open_ = true;
        CentreOnScreen();
    }
    QDialog::showEvent(event);
    if (opening)
        Q_EMIT Shown();
}

void TForm::setVisible(bool visible) {
    if (!visible)
        open_ = false;
    QDialog::setVisible(visible);
}
