#pragma once
// The help command: "Velqorn.chm" in the folder of the running executable, opened with
// the desktop's viewer; a missing file (or a folder of that name) is reported in a box.

#include <QString>

// The folder of the running executable (symbolic links resolved) and "Velqorn.chm".
QString HelpFilePath();

// Opens the help file at path, or shows "不能打开帮助文件" followed by the path under the
// caption "系统提示" with the warning icon when no file is there.
void OpenHelpFile(const QString& path = HelpFilePath());
