/*
 * Sets up the particle dialog: the constructor passes kParticleEntry to the base class, then pairs
 * each public control pointer with the name its control has in ParticleForm.h.
 */
#include "particle4d/UFrmCalc4DNums.h"

#include "particle4d/ParticleForm.h"
#include "shell/binding/FormBuilder.h"

TFrmCalc4DNums* FrmCalc4DNums = nullptr;

TFrmCalc4DNums::TFrmCalc4DNums(QWidget* parent) : TCalculatorForm(kParticleEntry, parent) {
    // The pointers have no initialisers in the class, so one left out here would stay
    // indeterminate, and the click methods dereference theirs. Keep each string equal to a .name
    // in kControls.
    TakeControl(*this, Grp, "Grp");
    TakeControl(*this, Edit1x, "Edit1x");
    TakeControl(*this, Edit1y, "Edit1y");
    TakeControl(*this, Edit1z, "Edit1z");
    TakeControl(*this, Edit1t, "Edit1t");
    TakeControl(*this, Edit1m, "Edit1m");
    TakeControl(*this, Edit2x, "Edit2x");
    TakeControl(*this, Edit2y, "Edit2y");
    TakeControl(*this, Edit2z, "Edit2z");
    TakeControl(*this, Edit2t, "Edit2t");
    TakeControl(*this, Edit2m, "Edit2m");
    TakeControl(*this, EditResultx, "EditResultx");
    TakeControl(*this, EditResulty, "EditResulty");
    TakeControl(*this, EditResultz, "EditResultz");
    TakeControl(*this, EditResultt, "EditResultt");
    TakeControl(*this, EditResultm, "EditResultm");
    TakeControl(*this, Btn1And2Add, "Btn1And2Add");
    TakeControl(*this, Btn1And2Sub, "Btn1And2Sub");
    TakeControl(*this, BtnCopyResult, "BtnCopyResult");
    TakeControl(*this, BitBtn1, "BitBtn1");
}
