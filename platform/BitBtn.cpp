#include "platform/BitBtn.h"

#include <QKeyEvent>
#include <QStyle>

TBitBtn::TBitBtn(QWidget* parent, Kind kind) : QPushButton(parent) {
    setAutoDefault(false);
    if (kind == Kind::Close) {
        setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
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
