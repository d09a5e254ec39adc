#include "platform/BitBtn.h"

#include <QStyle>

TBitBtn::TBitBtn(QWidget* parent, Kind kind) : QPushButton(parent) {
    setAutoDefault(false);
    if (kind == Kind::Close) {
        setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
        connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
    }
}
