#pragma once
// Which buttons of a form close it, seen by opening the form modally once per button and
// clicking it: sets "closes" of every button among controls (ControlFacts' list) to
// whether the form was closed afterwards. A command button runs its command on whatever
// the form holds by then, so this comes after everything else is read from the form.

#include <QJsonArray>

class TForm;

void MarkClosingButtons(TForm& form, QJsonArray& controls);
