#pragma once
// Binding of model values to edits. A window states each binding once, as a table of
// (edit, value) pairs in its fixed order, and reads and shows its fields through it.
// Reading converts an edit's whole text with StrToFloat and stores it, rounded to
// double, into its value at once, before the next edit is read: the first text that is
// not a number (EConvertError) or lies beyond the double range (EOverflow) stops the
// reading, and it and the values after it keep their previous numbers.
// Showing writes each value with FloatToStr.

#include <QLineEdit>

#include <span>

struct BoundField {
    QLineEdit* edit;
    double* value;
};

// The number in the edit, rounded to double; throws as above.
double ReadNumber(const QLineEdit* edit);
void ShowNumber(QLineEdit* edit, double value);

// Reads, or shows, every field of the table in its order.
void ReadNumbers(std::span<const BoundField> fields);
void ShowNumbers(std::span<const BoundField> fields);
