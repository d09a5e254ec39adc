#pragma once
// The mass, velocity, momentum and kinetic-energy dialog of one body (MomentumForm.h).
// Every command reads all four edits (m, v, P, Ev), applies its one formula and writes all
// four back, so a bad text in any edit stops every command and a division fault rewrites
// nothing.

#include "platform/Controls.h"
#include "shell/binding/CalculatorForm.h"

class TFrmCalcMVEv : public TCalculatorForm {
    Q_OBJECT
public:
    explicit TFrmCalcMVEv(QWidget* parent = nullptr);

    TGroupBox* GroupBox1;
    TBitBtn* BtnClose;
    TLabeledEdit* EditM;
    TLabeledEdit* EditV;
    TLabeledEdit* EditP;
    TLabeledEdit* EditEv;
    TBitBtn* BtnCalcP;
    TBitBtn* BtnCalcEv;
    TBitBtn* BtnCalcM;
    TBitBtn* BtnCalcV;

    void BtnCalcPClick() { Press(*BtnCalcP); }
    void BtnCalcEvClick() { Press(*BtnCalcEv); }
    void BtnCalcMClick() { Press(*BtnCalcM); }
    void BtnCalcVClick() { Press(*BtnCalcV); }
};

extern TFrmCalcMVEv* FrmCalcMVEv;
