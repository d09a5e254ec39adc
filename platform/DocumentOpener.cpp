#include "platform/DocumentOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

void OpenWithDesktop(const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

DocumentOpener& Opener() {
    static DocumentOpener opener = OpenWithDesktop;
    return opener;
}

} // namespace

void OpenDocument(const QString& path) { Opener()(path); }

void SetDocumentOpener(DocumentOpener opener) {
    Opener() = opener ? std::move(opener) : OpenWithDesktop;
}
