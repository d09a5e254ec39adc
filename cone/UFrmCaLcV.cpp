/*
 * Builds the cone dialog from the kConeEntry table, then ties each control pointer of the class to
 * its control by name.
 */
#include "cone/UFrmCaLcV.h"

#include "cone/ConeForm.h"
#include "shell/binding/FormBuilder.h"

// Null at start; the constructor does not set it.
TFrmCalcV* FrmCalcV = nullptr;

TFrmCalcV::TFrmCalcV(QWidget* parent) : TCalculatorForm(kConeEntry, parent) {
    // The member pointers have no initializer, so each is indeterminate until its line here; the
    // names repeat those in cone_form::kControls, so a rename must touch both.
    TakeControl(*this, BtnClose, "BtnClose");
    TakeControl(*this, PageControl1, "PageControl1");
    TakeControl(*this, TabYuanZhui, "TabYuanZhui");
    TakeControl(*this, GroupBox1, "GroupBox1");
    TakeControl(*this, EditYuanZhuiR, "EditYuanZhuiR");
    TakeControl(*this, EditYuanZhuiDiJiao, "EditYuanZhuiDiJiao");
    TakeControl(*this, EditYuanZhuiH, "EditYuanZhuiH");
    TakeControl(*this, EditYuanZhuiV, "EditYuanZhuiV");
    // BtnCalcVClick dereferences this pointer.
    TakeControl(*this, BtnCalcV, "BtnCalcV");
    TakeControl(*this, EditYuanZhuiS, "EditYuanZhuiS");
    TakeControl(*this, BitBtn2, "BitBtn2");
    TakeControl(*this, EditYuanZhuiSDi, "EditYuanZhuiSDi");
    TakeControl(*this, EditYuanZhuiS1, "EditYuanZhuiS1");
    TakeControl(*this, BtnCalcYuanZhuiH, "BtnCalcYuanZhuiH");
    TakeControl(*this, CalcYuanZhuiR, "CalcYuanZhuiR");
    TakeControl(*this, BtnCalcSDi, "BtnCalcSDi");
    TakeControl(*this, BtnCalcS1, "BtnCalcS1");
}
