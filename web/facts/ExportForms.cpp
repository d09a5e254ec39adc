// velqorn-export-forms FOLDER: writes FOLDER/forms.json and the pictures it names, read
// from the program's own windows built offscreen, for the browser edition's page.

#include "platform/DocumentOpener.h"
#include "platform/MessageBox.h"
#include "shell/Startup.h"
#include "web/facts/FormsDocument.h"
#include "web/facts/PictureFiles.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

void WriteForms(const QString& folderPath) {
    if (!QDir().mkpath(folderPath))
        throw std::runtime_error("cannot make the folder " + folderPath.toStdString());
    const QDir folder(folderPath);
    PictureFiles pictures(folder);
    const QByteArray json = QJsonDocument(FormsDocument(pictures)).toJson(QJsonDocument::Indented);
    QSaveFile file(folder.filePath(QStringLiteral("forms.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Commands run while the forms are read (the buttons that close a form are found by
    // clicking every button): no box of theirs may wait for a user, and nothing is opened.
    SetMessageBoxPresenter([](const MessageBoxRequest&) {});
    SetDocumentOpener([](const QString&) {});
    int status = 0;
    try {
        InitializeProgram();
        WriteForms(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velqorn-export-forms: %s\n", error.what());
        status = 1;
    }
    ShutdownProgram();
    return status;
}
