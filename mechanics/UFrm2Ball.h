#pragma once
// The two-ball collision dialog: the masses and velocities of two balls before a
// one-dimensional elastic collision, and both velocities after it. Only the four inputs
// are read and only the two results are written; the inputs keep their texts as typed.

#include "mechanics/TwoBallFields.h"
#include "platform/Controls.h"
#include "shell/binding/FieldBinding.h"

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
    TTwoBallValues Values; // m1, m2, v01, v02, v11, v12, all 0 at first
    // Reads the four input edits, shows the two result edits.
    TFieldBinding<TTwoBallValues> Fields{*this, Values, kTwoBallInputs, kTwoBallResults};
};

extern TFrm2Ball* Frm2Ball;
