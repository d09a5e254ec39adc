#pragma once
// Binding of model values to edits. A window states each binding once, Qt-free, as a
// table of (edit name, value) fields in its fixed order (shell/number/FieldTable.h), and
// reads and shows its edits through a TFieldBinding over that table.
// Reading converts an edit's whole text with StrToFloat and stores it, rounded to
// double, into its value at once, before the next edit is read: the first text that is
// not a number (EConvertError) or lies beyond the double range (EOverflow) stops the
// reading, and it and the values after it keep their previous numbers.
// Showing writes each value with FloatToStr.
// An edit is found by its objectName among the form's children when it is read or shown;
// a table naming an edit the form lacks throws std::logic_error there.

#include "shell/number/FieldTable.h"

#include <QLineEdit>
#include <QWidget>

#include <string>

// The edit of form whose objectName is name.
QLineEdit& EditNamed(const QWidget& form, const char* name);
std::string EditText(const QLineEdit& edit);
void SetEditText(QLineEdit& edit, const std::string& text);

// The edits of a form bound to a model: those named in one table are read into it, those
// named in another (mostly the same) are shown from it.
template <class Model> class TFieldBinding {
public:
    TFieldBinding(const QWidget& form, Model& values, TFieldTable<Model> read,
                  TFieldTable<Model> show)
        : form(form), values(values), read(read), show(show) {}
    TFieldBinding(const QWidget& form, Model& values, TFieldTable<Model> fields)
        : TFieldBinding(form, values, fields, fields) {}

    // ReadFields: every edit of the reading table, in its order.
    void Read() const {
        ReadFieldTexts(read, values,
                       [this](std::size_t i) { return EditText(EditNamed(form, read[i].edit)); });
    }
    // ShowFields: every value of the showing table, in its order.
    void Show() const {
        ShowFieldTexts(show, values, [this](std::size_t i, const std::string& text) {
            SetEditText(EditNamed(form, show[i].edit), text);
        });
    }
    // A command: Read, then command(values), then Show. A failure of any step stops it
    // there; a failed command shows nothing, so every edit keeps its text.
    template <class Command> void Calculate(Command command) const {
        Read();
        command(values);
        Show();
    }

private:
    const QWidget& form;
    Model& values;
    TFieldTable<Model> read;
    TFieldTable<Model> show;
};
