#pragma once
// The particle dialog "4维参数质点的基本计算" (ParticleForm.h): particle 1, particle 2 and the
// result, each as five labelled edits (x, y, z, t, m) bound to a TD4Num. Every showing
// writes the three values into all fifteen edits (FormShow). Add and subtract read all
// fifteen edits, form NumResult = Num1 ± Num2 and write all fifteen back; copy puts the
// six-line listing of NumResult, as stored, on the clipboard and confirms it in a message
// box. Errors of a command reach the error box and leave every edit as typed.

#include "platform/Controls.h"
#include "shell/binding/CalculatorForm.h"

class TFrmCalc4DNums : public TCalculatorForm {
    Q_OBJECT
public:
    explicit TFrmCalc4DNums(QWidget* parent = nullptr);

    TGroupBox* Grp;
    TLabeledEdit* Edit1x;
    TLabeledEdit* Edit1y;
    TLabeledEdit* Edit1z;
    TLabeledEdit* Edit1t;
    TLabeledEdit* Edit1m;
    TLabeledEdit* Edit2x;
    TLabeledEdit* Edit2y;
    TLabeledEdit* Edit2z;
    TLabeledEdit* Edit2t;
    TLabeledEdit* Edit2m;
    TLabeledEdit* EditResultx;
    TLabeledEdit* EditResulty;
    TLabeledEdit* EditResultz;
    TLabeledEdit* EditResultt;
    TLabeledEdit* EditResultm;
    TBitBtn* Btn1And2Add;
    TBitBtn* Btn1And2Sub;
    TBitBtn* BtnCopyResult;
    TBitBtn* BitBtn1;

    void FormShow() { Open(); }
    void Btn1And2AddClick() { Press(*Btn1And2Add); }
    void Btn1And2SubClick() { Press(*Btn1And2Sub); }
    void BtnCopyResultClick() { Press(*BtnCopyResult); }
};

extern TFrmCalc4DNums* FrmCalc4DNums;
