#include "platform/DocumentOpener.h"

#include <QProcess>

namespace {

void OpenWithDesktop(const QString& path) {
    QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

DocumentOpener& Opener() {
    static DocumentOpener opener = OpenWithDesktop;
    return opener;
}

} // namespace

void OpenDocument(const QString& path) {
    Opener()(path);
}

void SetDocumentOpener(DocumentOpener opener) {
    Opener() = opener ? std::move(opener) : OpenWithDesktop;
}
