#pragma once
// The two-ball collision dialog: the masses and velocities of two balls before a
// one-dimensional elastic collision, and both velocities after it. Only the four inputs
// are read and only the two results are written; the inputs keep their texts as typed.

#include "platform/Controls.h"

class TFrm2Ball : public TForm {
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

    void BtnCalcClick();

private:
    void ReadFields();
    void ShowFields();

    double m1 = 0;
    double m2 = 0;
    double v01 = 0;
    double v02 = 0;
    double v11 = 0;
    double v12 = 0;
};

extern TFrm2Ball* Frm2Ball;
