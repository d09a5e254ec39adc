#pragma once
// The "质量、速度、动能和动量的计算" dialog (being built).

#include "platform/Controls.h"

class TFrmCalcMVEv : public TForm {
    Q_OBJECT
public:
    explicit TFrmCalcMVEv(QWidget* parent = nullptr);
};

extern TFrmCalcMVEv* FrmCalcMVEv;
