#pragma once
// The cone dialog "圆锥体体积表面积等的计算": seven labelled edits bound one-to-one to the
// seven cone values, and six buttons, each of which reads all seven edits, runs one cone
// command and writes all seven edits back. Created showing the start values; showing or
// closing it runs no code, so values and typed texts survive between showings.
// Errors of a command (a text that is not a number, a floating-point fault) reach the
// error box through the command guard and leave every edit as typed.

#include "cone/ConeFields.h"
#include "platform/Controls.h"
#include "shell/binding/FieldBinding.h"

class TFrmCalcV : public TForm {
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

    void BtnCalcVClick();
    void BitBtn2Click();
    void BtnCalcSDiClick();
    void BtnCalcS1Click();
    void BtnCalcYuanZhuiHClick();
    void CalcYuanZhuiRClick();

private:
    // R, Angle, S, H, V, SDi and S1 in that order. Kept as one TConeValues because every
    // cone command takes the seven together; separate doubles would have to be copied
    // into one and back around each command.
    TConeValues Values;
    // The seven edits bound to Values by kConeFields: read, the command, shown.
    TFieldBinding<TConeValues> Fields{*this, Values, kConeFields};
};

extern TFrmCalcV* FrmCalcV;
