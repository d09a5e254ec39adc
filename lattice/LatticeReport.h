#pragma once
// The lattice window's one command, without Qt: its button by objectName, and what it does
// to the memo's lines: empties them while the auto-clear box (by objectName) is checked,
// clears the node tables, then appends the lattice's report (CubeLattice.h), whose overflow
// leaves the lines appended before it.

#include "lattice/CubeLattice.h"
#include "shell/number/CommandTable.h"
#include "shell/number/TextLines.h"

// The objectName of the check box "每次显示前清空显示区".
inline constexpr char kLatticeAutoClearCheck[] = "ChkAutoClear";

void AppendLatticeReport(TCubeLattice& lattice, TStrings& lines, bool autoClear);

using TLatticeCommand = void(TCubeLattice& lattice, TStrings& lines, bool autoClear);

inline constexpr TCommand<TLatticeCommand> kLatticeCommands[] = {
    {"BtnCalc", AppendLatticeReport},
};
