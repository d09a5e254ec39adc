#pragma once
// Opens a document with the desktop's default application for its type, through
// xdg-open. The path is passed as the one argument of that program, never through a
// shell command line, so nothing in the path is ever run. Whether a viewer could be
// started is not reported. Tests replace the opener to see what would be opened.

#include <QString>

#include <functional>

using DocumentOpener = std::function<void(const QString& path)>;

void OpenDocument(const QString& path);
// Replaces the opener and returns the one it replaces; an empty function restores the
// desktop's.
DocumentOpener SetDocumentOpener(DocumentOpener opener);
