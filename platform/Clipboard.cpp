/*
 * Converts between the program's UTF-8 strings and Qt's QString at the system clipboard.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}
