/*
 * Finds line edits by objectName at any depth below the form and carries their text to and from
 * UTF-8 strings; a missing name throws.
 */
#include "shell/binding/FieldBinding.h"

#include <stdexcept>

QLineEdit& EditNamed(const QWidget& form, const char* name) {
    auto* edit = form.findChild<QLineEdit*>(QString::fromLatin1(name));
    if (edit == nullptr)
        throw std::logic_error(std::string("no edit named ") + name);
    return *edit;
}

std::string EditText(const QLineEdit& edit) {
    return edit.text().toStdString();
}

void SetEditText(QLineEdit& edit, const std::string& text) {
    edit.setText(QString::fromStdString(text));
}
