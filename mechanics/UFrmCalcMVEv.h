#pragma once
// The mass, velocity, momentum and kinetic-energy dialog of one body. Every command
// reads all four edits (m, v, P, Ev), applies its one formula and writes all four back,
// so a bad text in any edit stops every command and a division fault rewrites nothing.

#include "platform/Controls.h"
#include "shell/binding/FieldBinding.h"

#include <array>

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
    std::array<BoundField, 4> Fields();
    void ReadFields();
    void ShowFields();

    double m = 0;  // kg
    double v = 0;  // m/s
    double P = 0;  // N*s
    double Ev = 0; // J
};

extern TFrmCalcMVEv* FrmCalcMVEv;
