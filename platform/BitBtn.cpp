#include "platform/BitBtn.h"

#include "platform/DeferredIcon.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

namespace {

// The standard close picture, looked up in the desktop's icon theme (which can take
// longer than building the whole dialog) only when the button is first drawn.
QIcon ClosePicture() {
    return DeferredIcon(
        [] { return QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton); });
}

} // namespace

TBitBtn::TBitBtn(QWidget* parent, Kind kind) : QPushButton(parent) {
    setAutoDefault(false);
    if (kind == Kind::Close) {
        setIcon(ClosePicture());
        connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
    }
}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
    // Without autoDefault a QPushButton ignores Enter; the desktop presses a focused
    // button with Enter as with Space.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
