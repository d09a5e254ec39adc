/*
 * Places the eight corners of a box-shaped cell and reports them, with their mutual distances, as
 * text lines. CalcLattice drives the run: each SetNode call appends a line and records the node in
 * the member tables, then ListDistances has NodeDistance read those tables for each pair.
 * Distances therefore make sense only once the nodes have been placed.
 */
#include "lattice/CubeLattice.h"

#include "shell/number/Arithmetic.h"
#include "shell/number/NumberText.h"
#include "shell/number/TextLines.h"

#include <string>

namespace {

constexpr int kLayers = 2;
constexpr int kCorners = 4;

std::string NodeName(int layer, int corner) {
    return "a[" + IntToStr(layer) + "][" + IntToStr(corner) + "]";
}

void Fill(TCubeLattice::NodeTable& table, double value) {
    for (auto& layer : table)
        for (auto& corner : layer)
            for (double& entry : corner)
                entry = value;
}

} // namespace

void TCubeLattice::ResetNodes() {
    Fill(NodeMass, 0);
    Fill(NodeX, 0);
    Fill(NodeY, 0);
    Fill(NodeZ, 0);
}

// Both indices go into the tables unchecked, so each must lie in 0 to kTableSize - 1.
void TCubeLattice::SetNode(TStrings& lines, int layer, int corner, double x, double y, double z) {
    lines.Add(NodeName(layer, corner) + "=" + FloatToStr(x) + "," + FloatToStr(y) + "," +
              FloatToStr(z) + ",M=" + FloatToStr(M));
    NodeMass[layer][corner][0] = M;
    NodeX[layer][corner][0] = x;
    NodeY[layer][corner][0] = y;
    NodeZ[layer][corner][0] = z;
}

double TCubeLattice::NodeDistance(int layer1, int corner1, int layer2, int corner2) const {
    // The cast widens the first operand, so the subtraction is done in Extended, not double.
    const Extended dx =
        static_cast<Extended>(NodeX[layer1][corner1][0]) - NodeX[layer2][corner2][0];
    const Extended dy =
        static_cast<Extended>(NodeY[layer1][corner1][0]) - NodeY[layer2][corner2][0];
    const Extended dz =
        static_cast<Extended>(NodeZ[layer1][corner1][0]) - NodeZ[layer2][corner2][0];
    // The sum is narrowed before the root: an edge of 1E200 squares to 1E400, which Extended holds
    // but Store faults on.
    const double s = Store((dx * dx + dy * dy) + dz * dz);
    return Store(Sqrt(s));
}

void TCubeLattice::ListDistances(TStrings& lines) const {
    // A node is also paired with itself, giving 0, and each other pair appears in both directions.
    for (int i = 0; i < kLayers; ++i)
        for (int j = 0; j < kCorners; ++j)
            for (int k = 0; k < kLayers; ++k)
                for (int l = 0; l < kCorners; ++l)
                    lines.Add(NodeName(i, j) + "-" + NodeName(k, l) + "=" +
                              FloatToStr(NodeDistance(i, j, k, l)));
}

void TCubeLattice::CalcLattice(TStrings& lines) {
    // Layer 1 takes its corners 2 and 3 the other way round from layer 0.
    SetNode(lines, 0, 0, 0, 0, 0);
    SetNode(lines, 0, 1, a, 0, 0);
    SetNode(lines, 0, 2, a, b, 0);
    SetNode(lines, 0, 3, 0, b, 0);
    SetNode(lines, 1, 0, 0, 0, c);
    SetNode(lines, 1, 1, a, 0, c);
    SetNode(lines, 1, 2, 0, b, c);
    // With the default edges this corner lies sqrt(3E-6), about 0.001732, from a[0][0].
    SetNode(lines, 1, 3, a, b, c);
    lines.Add("*****各节点之间的距离计算*******");
    ListDistances(lines);
}
