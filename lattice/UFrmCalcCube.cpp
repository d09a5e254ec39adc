#include "lattice/UFrmCalcCube.h"

TFrmCalcCube* FrmCalcCube = nullptr;

TFrmCalcCube::TFrmCalcCube(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("FrmCalcCube"));
    setWindowTitle(QStringLiteral("计算立方体晶体的数据"));
    SetSizeableBorder(565, 453);
}
