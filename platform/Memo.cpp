#include "platform/Memo.h"

#include <QMimeData>

namespace {

// An emptied clipboard (its owner ended, a clipboard manager cleared it) is offered as
// data without a single format, and Qt 6.4's text control reads the first format of the
// list without looking whether there is one. The memo only ever takes the plain text, so
// whatever carries none is turned away before the control sees it.
bool HoldsText(const QMimeData* source) {
    return source != nullptr && !source->text().isEmpty();
}

} // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true); // the memo takes no tab characters
}

bool TMemo::canInsertFromMimeData(const QMimeData* source) const {
    return HoldsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TMemo::insertFromMimeData(const QMimeData* source) {
    if (HoldsText(source))
        QPlainTextEdit::insertFromMimeData(source);
}
