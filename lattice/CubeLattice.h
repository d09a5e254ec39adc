#pragma once
// The lattice model: one cell of a rectangular crystal lattice, a box with edges a, b, c
// along x, y, z (m) and a lattice point of mass M (kg) at each of its eight corners.
// CalcLattice appends its report to the caller's lines, one line at a time: eight node
// lines, a header line and the 64 distances of every ordered pair of nodes (73 lines).
// A sum of squares beyond the double range raises EOverflow at that distance; the lines
// appended before it stay.

class TStrings;

class TCubeLattice {
public:
    static constexpr int kTableSize = 4;
    using NodeTable = double[kTableSize][kTableSize][kTableSize];

    double a = 0.001;
    double b = 0.001;
    double c = 0.001;
    double M = 1E-8;

    // Entries [layer][corner][0] hold the nodes; layer 0 is the face z = 0, layer 1 the
    // face z = c. The other entries are spare capacity that only ResetNodes writes.
    NodeTable NodeMass{};
    NodeTable NodeX{};
    NodeTable NodeY{};
    NodeTable NodeZ{};

    // Sets every entry of the four node tables to 0.
    void ResetNodes();
    // Appends the node line "a[layer][corner]=x,y,z,M=M", then records M, x, y, z.
    void SetNode(TStrings& lines, int layer, int corner, double x, double y, double z);
    // The distance between two recorded nodes.
    double NodeDistance(int layer1, int corner1, int layer2, int corner2) const;
    // Appends "a[i][j]-a[k][l]=distance" for every ordered pair of the eight nodes.
    void ListDistances(TStrings& lines) const;
    // Places the eight nodes, appends the header line, then the distances.
    void CalcLattice(TStrings& lines);
};
