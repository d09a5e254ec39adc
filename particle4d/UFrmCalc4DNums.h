#pragma once
// The "4维参数质点的基本计算" dialog (being built).

#include "platform/Controls.h"

class TFrmCalc4DNums : public TForm {
    Q_OBJECT
public:
    explicit TFrmCalc4DNums(QWidget* parent = nullptr);
};

extern TFrmCalc4DNums* FrmCalc4DNums;
