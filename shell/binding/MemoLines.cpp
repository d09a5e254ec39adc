/*
 * Reads and writes the memo's document directly, so each change is in the widget at once.
 */
#include "shell/binding/MemoLines.h"

#include <QPlainTextEdit>
#include <QTextBlock>

void TMemoLines::Clear() {
    memo_.clear();
}

void TMemoLines::Add(const std::string& line) {
    const QString text = QString::fromStdString(line);
    if (Count() == 0)
        memo_.setPlainText(text);
    else
        memo_.appendPlainText(text);
}

int TMemoLines::Count() const {
    // The document of an empty memo still holds one empty block.
    return memo_.document()->isEmpty() ? 0 : memo_.document()->blockCount();
}

// An index outside the memo finds no valid block and gives an empty text.
std::string TMemoLines::Get(int index) const {
    return memo_.document()->findBlockByNumber(index).text().toStdString();
}
