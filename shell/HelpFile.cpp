/*
 * Joins the help file's name to the executable's folder, and tests a path on disk before handing
 * it to the desktop.
 */
#include "shell/HelpFile.h"

#include "platform/Application.h"
#include "platform/DocumentOpener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString HelpFilePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Velqorn.chm"));
}

void OpenHelpFile(const QString& path) {
    // A symbolic link to a file counts as a file; a broken link leads to the warning.
    if (QFileInfo(path).isFile())
        OpenDocument(path);
    else
        Application->MessageBox(QStringLiteral("不能打开帮助文件") + QDir::toNativeSeparators(path),
                                QStringLiteral("系统提示"), QMessageBox::Warning);
}
