/*
 * Converts between an edit's text and a double through the shared number routines.
 */
#include "platform/FieldBinding.h"

#include "shell/Arithmetic.h"
#include "shell/NumberText.h"

double ReadNumber(const QLineEdit* edit) {
    return Store(StrToFloat(edit->text().toStdString()));
}

void ShowNumber(QLineEdit* edit, double value) {
    edit->setText(QString::fromStdString(FloatToStr(value)));
}
