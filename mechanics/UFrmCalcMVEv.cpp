/*
 * Builds the momentum dialog from kMomentumEntry, then ties the control members to the built
 * controls by name.
 */
#include "mechanics/UFrmCalcMVEv.h"

#include "mechanics/MomentumForm.h"
#include "shell/binding/FormBuilder.h"

TFrmCalcMVEv* FrmCalcMVEv = nullptr;

TFrmCalcMVEv::TFrmCalcMVEv(QWidget* parent) : TCalculatorForm(kMomentumEntry, parent) {
    // The strings must equal the names in momentum_form::kControls, while their order here is
    // independent of that table.
    TakeControl(*this, GroupBox1, "GroupBox1");
    TakeControl(*this, BtnClose, "BtnClose");
    TakeControl(*this, EditM, "EditM");
    TakeControl(*this, EditV, "EditV");
    TakeControl(*this, EditP, "EditP");
    TakeControl(*this, EditEv, "EditEv");
    TakeControl(*this, BtnCalcP, "BtnCalcP");
    TakeControl(*this, BtnCalcEv, "BtnCalcEv");
    TakeControl(*this, BtnCalcM, "BtnCalcM");
    TakeControl(*this, BtnCalcV, "BtnCalcV");
}
