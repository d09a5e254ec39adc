#pragma once
// The cone dialog "圆锥体体积表面积等的计算" (ConeForm.h): seven labelled edits bound one-to-one
// to the seven cone values, and six buttons, each of which reads all seven edits, runs one
// cone command and writes all seven edits back. Created showing the start values; showing
// or closing it runs no code, so values and typed texts survive between showings. Errors
// of a command (a text that is not a number, a floating-point fault) reach the error box
// and leave every edit as typed.

#include "platform/Controls.h"
#include "shell/binding/CalculatorForm.h"

class TFrmCalcV : public TCalculatorForm {
    Q_OBJECT
public:
    explicit TFrmCalcV(QWidget* parent = nullptr);

    TBitBtn* BtnClose;
    TPageControl* PageControl1;
    TTabSheet* TabYuanZhui;
    TGroupBox* GroupBox1;
    TLabeledEdit* EditYuanZhuiR;
    TLabeledEdit* EditYuanZhuiDiJiao;
    TLabeledEdit* EditYuanZhuiH;
    TLabeledEdit* EditYuanZhuiV;
    TBitBtn* BtnCalcV;
    TLabeledEdit* EditYuanZhuiS;
    TBitBtn* BitBtn2;
    TLabeledEdit* EditYuanZhuiSDi;
    TLabeledEdit* EditYuanZhuiS1;
    TBitBtn* BtnCalcYuanZhuiH;
    TBitBtn* CalcYuanZhuiR;
    TBitBtn* BtnCalcSDi;
    TBitBtn* BtnCalcS1;

    void BtnCalcVClick() { Press(*BtnCalcV); }
    void BitBtn2Click() { Press(*BitBtn2); }
    void BtnCalcSDiClick() { Press(*BtnCalcSDi); }
    void BtnCalcS1Click() { Press(*BtnCalcS1); }
    void BtnCalcYuanZhuiHClick() { Press(*BtnCalcYuanZhuiH); }
    void CalcYuanZhuiRClick() { Press(*CalcYuanZhuiR); }
};

extern TFrmCalcV* FrmCalcV;
