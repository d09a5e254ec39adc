#pragma once
// How the desktop shows what a command shows (shell/forms/Showing.h), step by step on the
// form it ran on: an edit's new text, the memo's lines (appended where only lines were added,
// as the memo grows while a report is written), the clipboard's text, and each box through
// the application's message box, modal, before the next step: the application's box with
// its title as caption, the math library's with the program file's name and no owner, the
// form's own with its own caption.

#include "shell/forms/Showing.h"

class QWidget;

void ShowSteps(QWidget& form, const TShowing& showing);
