#pragma once
// The lattice dialog "计算立方体晶体的数据" (LatticeForm.h): the edges a, b, c of a crystal
// cell and the mass M of a lattice point in four edits; one button appends the lattice
// report (eight nodes, a header and the 64 distances) to the memo, which is emptied first
// while the check box is checked. A bad text stops the command before the memo changes; an
// overflow in the report stops it after the lines written so far, and the edits keep what
// was typed.

#include "platform/Controls.h"
#include "shell/binding/CalculatorForm.h"

class TFrmCalcCube : public TCalculatorForm {
    Q_OBJECT
public:
    explicit TFrmCalcCube(QWidget* parent = nullptr);

    TBitBtn* BtnClose;
    TGroupBox* GrpValues;
    TLabeledEdit* EditA;
    TLabeledEdit* EditC;
    TLabeledEdit* EditB;
    TLabeledEdit* EditM;
    TMemo* Memo;
    TBitBtn* BtnCalc;
    TCheckBox* ChkAutoClear;
    TImage* ImgCy;

    void BtnCalcClick() { Press(*BtnCalc); }
};

extern TFrmCalcCube* FrmCalcCube;
