#include "cone/UFrmCaLcV.h"

TFrmCalcV* FrmCalcV = nullptr;

TFrmCalcV::TFrmCalcV(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("FrmCalcV"));
    setWindowTitle(QStringLiteral("圆锥体体积表面积等的计算"));
    SetDialogBorder(437, 449);
}
