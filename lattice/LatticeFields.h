#pragma once
// The lattice window's four edits, each bound to its value of the lattice model, in the
// order in which the window reads and shows them: a, b, c, M (not the tab order a, c, b).

#include "lattice/CubeLattice.h"
#include "shell/number/FieldTable.h"

inline constexpr TField<TCubeLattice> kLatticeFields[] = {
    {"EditA", Member<&TCubeLattice::a>},
    {"EditB", Member<&TCubeLattice::b>},
    {"EditC", Member<&TCubeLattice::c>},
    {"EditM", Member<&TCubeLattice::M>},
};
