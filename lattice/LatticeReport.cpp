/*
 * Optionally empties the lines, then resets the nodes and appends a report.
 */
#include "lattice/LatticeReport.h"

void AppendLatticeReport(TCubeLattice& lattice, TStrings& lines, bool autoClear) {
    if (autoClear)
        lines.Clear();
    lattice.ResetNodes();
    lattice.CalcLattice(lines);
}
