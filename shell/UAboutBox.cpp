/*
 * Builds the box from its form description, then fills the members with the controls by name.
 */
#include "shell/UAboutBox.h"

#include "shell/binding/FormBuilder.h"
#include "shell/forms/AboutBoxForm.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : TForm(parent) {
    BuildForm(*this, kAboutBoxForm);
    // The members hold no valid pointer before these calls, so nothing may use them earlier.
    TakeControl(*this, Panel1, "Panel1");
    TakeControl(*this, ProgramIcon, "ProgramIcon");
    TakeControl(*this, ProductName, "ProductName");
    TakeControl(*this, Version, "Version");
    TakeControl(*this, Copyright, "Copyright");
    TakeControl(*this, OKButton, "OKButton");
}
