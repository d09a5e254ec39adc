#include "platform/DocumentOpener.h"

#include <QProcess>

namespace {

void OpenWithDesktop(const QString& path) {
    QProcess opener;
    opener.setProgram(QStringLiteral("xdg-open"));
    opener.setArguments({path});
    // With a child modifier Qt starts the viewer with fork rather than vfork. Under
    // qemu-user (an arm64 build run on another processor), where vfork is a plain fork,
    // Qt 6.8's vfork road fails and no viewer starts; fork works everywhere.
    opener.setChildProcessModifier([] {});
    opener.startDetached();
}

DocumentOpener& Opener() {
    static DocumentOpener opener = OpenWithDesktop;
    return opener;
}

} // namespace

void OpenDocument(const QString& path) {
    Opener()(path);
}

DocumentOpener SetDocumentOpener(DocumentOpener opener) {
    DocumentOpener previous = std::move(Opener());
    Opener() = opener ? std::move(opener) : OpenWithDesktop;
    return previous;
}
