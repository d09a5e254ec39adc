#pragma once
// The lattice window's calculator: its one button reads the four edits (kLatticeFields),
// appends the lattice report to the memo's lines (emptied first while the auto-clear box is
// checked) and shows the four values; the window shows them once built too, which replaces
// the start texts "1E-3" and "1E-8".

#include "lattice/LatticeFields.h"
#include "shell/forms/FieldCalculator.h"

class TLatticeCalculator : public TFieldCalculator<TCubeLattice> {
public:
    TLatticeCalculator();
    std::vector<std::string> Buttons() const override;

protected:
    TCommandBody Pressed(std::string_view button, const TFormState& state) override;
};
