#pragma once
// The lattice form: its one command (LatticeReport.h) reads the four edits, appends the
// report to the memo's lines (emptied first while the auto-clear box is checked) and shows
// the four values; an overflow keeps the lines appended before it. An empty memo is one
// empty line in the page's terms and no line in the desktop's memo: it counts as none.

#include "lattice/LatticeReport.h"
#include "web/core/FieldForm.h"

class TLatticeForm : public TFieldForm<TCubeLattice> {
public:
    TLatticeForm();
    std::vector<std::string> Buttons() const override;
    bool Run(const std::string& button, const TFormState& state, TFormResult& result) override;
};
