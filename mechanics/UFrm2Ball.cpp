/*
 * Builds the two-ball dialog from kTwoBallEntry, then ties the control members to the built
 * controls by name.
 */
#include "mechanics/UFrm2Ball.h"

#include "mechanics/TwoBallForm.h"
#include "shell/binding/FormBuilder.h"

TFrm2Ball* Frm2Ball = nullptr;

TFrm2Ball::TFrm2Ball(QWidget* parent) : TCalculatorForm(kTwoBallEntry, parent) {
    // These names repeat those in two_ball_form::kControls; renaming a control there means
    // changing it here too.
    TakeControl(*this, GroupBox1, "GroupBox1");
    TakeControl(*this, EditM1, "EditM1");
    TakeControl(*this, EditM2, "EditM2");
    TakeControl(*this, EditV01, "EditV01");
    TakeControl(*this, EditV02, "EditV02");
    TakeControl(*this, Label1, "Label1");
    TakeControl(*this, EditV11, "EditV11");
    TakeControl(*this, EditV12, "EditV12");
    TakeControl(*this, BtnCalc, "BtnCalc");
    TakeControl(*this, BtnClose, "BtnClose");
}
