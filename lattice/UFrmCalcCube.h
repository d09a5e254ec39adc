#pragma once
// The "计算立方体晶体的数据" dialog (being built).

#include "platform/Controls.h"

class TFrmCalcCube : public TForm {
    Q_OBJECT
public:
    explicit TFrmCalcCube(QWidget* parent = nullptr);
};

extern TFrmCalcCube* FrmCalcCube;
