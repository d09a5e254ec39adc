#include "platform/Memo.h"

#include <QTextBlock>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), lines_(*this) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, as in every other field of a dialog; the memo
    // takes no tab characters.
    setTabChangesFocus(true);
}

void TMemo::MemoLines::Clear() {
    memo_.clear();
}

void TMemo::MemoLines::Add(const std::string& line) {
    const QString text = QString::fromStdString(line);
    if (Count() == 0)
        memo_.setPlainText(text);
    else
        memo_.appendPlainText(text);
}

int TMemo::MemoLines::Count() const {
    // The document of an empty memo still holds one empty block.
    return memo_.document()->isEmpty() ? 0 : memo_.document()->blockCount();
}

std::string TMemo::MemoLines::Get(int index) const {
    return memo_.document()->findBlockByNumber(index).text().toStdString();
}
