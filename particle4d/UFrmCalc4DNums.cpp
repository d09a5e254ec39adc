#include "particle4d/UFrmCalc4DNums.h"

TFrmCalc4DNums* FrmCalc4DNums = nullptr;

TFrmCalc4DNums::TFrmCalc4DNums(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("FrmCalc4DNums"));
    setWindowTitle(QStringLiteral("4维参数质点的基本计算"));
    SetDialogBorder(429, 294);
}
