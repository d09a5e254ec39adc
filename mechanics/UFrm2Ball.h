#pragma once
// The two-ball collision dialog "2球的一维碰撞运动计算" (TwoBallForm.h): the masses and
// velocities of two balls before a one-dimensional elastic collision, and both velocities
// after it. Only the four inputs are read and only the two results are written; the inputs
// keep their texts as typed.

#include "platform/Controls.h"
#include "shell/binding/CalculatorForm.h"

class TFrm2Ball : public TCalculatorForm {
    Q_OBJECT
public:
    explicit TFrm2Ball(QWidget* parent = nullptr);

    TGroupBox* GroupBox1;
    TLabeledEdit* EditM1;
    TLabeledEdit* EditM2;
    TLabeledEdit* EditV01;
    TLabeledEdit* EditV02;
    TLabel* Label1;
    TLabeledEdit* EditV11;
    TLabeledEdit* EditV12;
    TBitBtn* BtnCalc;
    TBitBtn* BtnClose;

    void BtnCalcClick() { Press(*BtnCalc); }
};

extern TFrm2Ball* Frm2Ball;
