#include "mechanics/UFrmCalcMVEv.h"

TFrmCalcMVEv* FrmCalcMVEv = nullptr;

TFrmCalcMVEv::TFrmCalcMVEv(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("FrmCalcMVEv"));
    setWindowTitle(QStringLiteral("质量、速度、动能和动量的计算"));
    SetDialogBorder(392, 264);
}
