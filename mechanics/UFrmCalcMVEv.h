#pragma once
// The mass, velocity, momentum and kinetic-energy dialog of one body. Every command
// reads all four edits (m, v, P, Ev), applies its one formula and writes all four back,
// so a bad text in any edit stops every command and a division fault rewrites nothing.

#include "mechanics/MomentumFields.h"
#include "platform/Controls.h"
#include "shell/binding/FieldBinding.h"

class TFrmCalcMVEv : public TForm {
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

    void BtnCalcPClick();
    void BtnCalcEvClick();
    void BtnCalcMClick();
    void BtnCalcVClick();

private:
    TMomentumValues Values; // m, v, P, Ev, all 0 at first
    TFieldBinding<TMomentumValues> Fields{*this, Values, kMomentumFields};
};

extern TFrmCalcMVEv* FrmCalcMVEv;
