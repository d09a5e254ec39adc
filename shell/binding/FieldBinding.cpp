#include "shell/binding/FieldBinding.h"

#include "shell/number/Arithmetic.h"
#include "shell/number/NumberText.h"

double ReadNumber(const QLineEdit* edit) {
    return Store(StrToFloat(edit->text().toStdString()));
}

void ShowNumber(QLineEdit* edit, double value) {
    edit->setText(QString::fromStdString(FloatToStr(value)));
}

void ReadNumbers(std::span<const BoundField> fields) {
    for (const BoundField& field : fields)
        *field.value = ReadNumber(field.edit);
}

void ShowNumbers(std::span<const BoundField> fields) {
    for (const BoundField& field : fields)
        ShowNumber(field.edit, *field.value);
}
