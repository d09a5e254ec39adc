#pragma once
// The "圆锥体体积表面积等的计算" dialog (being built).

#include "platform/Controls.h"

class TFrmCalcV : public TForm {
    Q_OBJECT
public:
    explicit TFrmCalcV(QWidget* parent = nullptr);
};

extern TFrmCalcV* FrmCalcV;
