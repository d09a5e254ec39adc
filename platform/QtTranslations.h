#pragma once
// Qt's own texts in the user's language: the context menu of every edit (撤消, 复制,
// 粘贴...) and the buttons of the message boxes (确定) come from Qt, not from the program,
// and a Chinese desktop shows them in Chinese. The program's own captions and messages are
// not translated; they read as written in every language.

#include <QLocale>

class QTranslator;

// Installs Qt's translations for the locale's languages (the system's unless told) from
// Qt's translations folder (on Debian, the package qt6-translations-l10n). Gives the
// installed translator, which the application owns, or nullptr where none is installed for
// the language: then Qt's built-in English stays. Needs a QCoreApplication; run once
// before the first window is made.
QTranslator* InstallQtTranslations(const QLocale& locale = QLocale::system());
