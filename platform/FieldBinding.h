#pragma once
// Binding of model values to edits. ReadNumber converts an edit's whole text with
// StrToFloat and rounds it to double (EConvertError for a text that is not a number,
// EOverflow beyond the double range); assign the result at once, so that a failure
// leaves the value as it was. ShowNumber writes a value with FloatToStr.

#include <QLineEdit>

double ReadNumber(const QLineEdit* edit);
void ShowNumber(QLineEdit* edit, double value);
