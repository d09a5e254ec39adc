/*
 * Builds the lattice dialog from kLatticeEntry, then ties the control members to the built
 * controls by name.
 */
#include "lattice/UFrmCalcCube.h"

#include "lattice/LatticeForm.h"
#include "shell/binding/FormBuilder.h"

TFrmCalcCube* FrmCalcCube = nullptr;

TFrmCalcCube::TFrmCalcCube(QWidget* parent) : TCalculatorForm(kLatticeEntry, parent) {
    // Each name here must match one in lattice_form::kControls, whose controls the base
    // constructor was given.
    TakeControl(*this, BtnClose, "BtnClose");
    TakeControl(*this, GrpValues, "GrpValues");
    TakeControl(*this, EditA, "EditA");
    TakeControl(*this, EditC, "EditC");
    TakeControl(*this, EditB, "EditB");
    TakeControl(*this, EditM, "EditM");
    TakeControl(*this, Memo, "Memo");
    TakeControl(*this, BtnCalc, "BtnCalc");
    TakeControl(*this, ChkAutoClear, kLatticeAutoClearCheck);
    TakeControl(*this, ImgCy, "ImgCy");
}
