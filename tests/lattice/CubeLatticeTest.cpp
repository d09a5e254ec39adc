/*
 * Checks the report of an eight-node box cell by its lines, and the node tables behind it. A
 * report has eight node lines, a header and 64 distance lines, one for each ordered pair of nodes.
 * The fixture sets edges and mass, resets the tables and lets CalcLattice append to its line list,
 * from which the tests pick lines by index. Since lines are appended, a test that runs twice must
 * clear the list in between.
 */
#include "lattice/CubeLattice.h"

#include "shell/number/TextLines.h"
#include "tests/support/ModelTestSupport.h"
#include "tests/support/DefaultLatticeReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kNodeLines = 8;
constexpr int kFirstDistanceLine = kNodeLines + 1; // after the header

// Where CalcLattice puts each node: which of x, y and z lie at a, b and c (not at 0).
struct Corner {
    int layer, corner;
    bool atA, atB, atC;
};
// The last two corners swap between the layers: corner 2 lies at (a, b) in layer 0 but at (0, b)
// in layer 1, and corner 3 the reverse.
constexpr Corner kCorners[] = {
    {0, 0, false, false, false}, {0, 1, true, false, false}, {0, 2, true, true, false},
    {0, 3, false, true, false},  {1, 0, false, false, true}, {1, 1, true, false, true},
    {1, 2, false, true, true},   {1, 3, true, true, true},
};

// Off the edge this is a plain +0.0, so a negative edge never puts -0.0 into the expected tables.
double At(bool onEdge, double edge) {
    return onEdge ? edge : 0.0;
}

// The index of the distance line of node (i, j) to node (k, l) in a whole report.
int DistanceLine(int i, int j, int k, int l) {
    // Each first node owns a block of eight lines. Node (0, 2) to (1, 3) gives 9 + 2 * 8 + 4 + 3 =
    // 32, and the last pair, (1, 3) with itself, gives 72.
    return kFirstDistanceLine + (i * 4 + j) * 8 + k * 4 + l;
}

// The window's calling order: set the values, reset the tables, run the report.
class LatticeReport : public ::testing::Test {
protected:
    // A fault comes back as a value, so a test can still look at the lines and tables filled
    // before it. Clearing lines_ is left to the caller.
    Fault Run(double a, double b, double c, double M = 1E-8) {
        lattice_.a = a;
        lattice_.b = b;
        lattice_.c = c;
        lattice_.M = M;
        lattice_.ResetNodes();
        return FaultOf([&] { lattice_.CalcLattice(lines_); });
    }
    std::vector<std::string> Lines() const { return LinesOf(lines_); }
    // Needs the node lines and the header to be present: with fewer than nine lines the start
    // would lie past the end.
    std::vector<std::string> DistanceLines() const {
        const std::vector<std::string> all = Lines();
        return {all.begin() + kFirstDistanceLine, all.end()};
    }

    TCubeLattice lattice_;
    TStringList lines_;
};

TEST(CubeLatticeDefaults, AreTheSmallCell) {
    const TCubeLattice lattice;
    EXPECT_TRUE(SameBits(lattice.a, 0.001));
    EXPECT_TRUE(SameBits(lattice.b, 0.001));
    EXPECT_TRUE(SameBits(lattice.c, 0.001));
    EXPECT_TRUE(SameBits(lattice.M, 1E-8));
}

TEST_F(LatticeReport, OfTheDefaultsIsTheWholeWorkedReport) {
    const std::vector<std::string> expected = DefaultLatticeReport();
    // A fresh object supplies the start values, since Run overwrites those of lattice_.
    TCubeLattice defaults;
    ASSERT_EQ(Run(defaults.a, defaults.b, defaults.c, defaults.M), Fault::None);
    EXPECT_EQ(Lines(), expected);
    ASSERT_EQ(expected.size(), 73u);
}

TEST_F(LatticeReport, PlacesLayerOneCornersTwoAndThreeTheOtherWayRound) {
    // Edges 3, 4, 12 give a whole space diagonal: 9 + 16 + 144 = 169, so 13. From (3, 4, 0) to (0,
    // 4, 12) the distance is the root of 9 + 144 = 153.
    ASSERT_EQ(Run(3, 4, 12), Fault::None);
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(lines[6], "a[1][2]=0,4,12,M=1E-8");
    EXPECT_EQ(lines[DistanceLine(0, 0, 1, 3)], "a[0][0]-a[1][3]=13");
    EXPECT_EQ(lines[DistanceLine(0, 2, 1, 3)], "a[0][2]-a[1][3]=12");
    EXPECT_EQ(lines[DistanceLine(0, 2, 1, 2)], "a[0][2]-a[1][2]=12.369316876853");
}

TEST_F(LatticeReport, RecordsEveryNodeAndNothingElse) {
    const double a = 3, b = -4, c = 12, M = 2.5;
    ASSERT_EQ(Run(a, b, c, M), Fault::None);
    // The eight nodes use third index 0 in layers 0 and 1; the other 56 entries of each table must
    // stay zero.
    double expectedMass[4][4][4] = {}, expectedX[4][4][4] = {}, expectedY[4][4][4] = {},
           expectedZ[4][4][4] = {};
    for (const Corner& n : kCorners) {
        expectedMass[n.layer][n.corner][0] = M;
        expectedX[n.layer][n.corner][0] = At(n.atA, a);
        expectedY[n.layer][n.corner][0] = At(n.atB, b);
        expectedZ[n.layer][n.corner][0] = At(n.atC, c);
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) {
                SCOPED_TRACE(testing::Message() << "[" << i << "][" << j << "][" << k << "]");
                EXPECT_TRUE(SameBits(lattice_.NodeMass[i][j][k], expectedMass[i][j][k]));
                EXPECT_TRUE(SameBits(lattice_.NodeX[i][j][k], expectedX[i][j][k]));
                EXPECT_TRUE(SameBits(lattice_.NodeY[i][j][k], expectedY[i][j][k]));
                EXPECT_TRUE(SameBits(lattice_.NodeZ[i][j][k], expectedZ[i][j][k]));
            }
}

TEST(CubeLatticeNodes, ResetNodesZeroesAllFourTables) {
    TCubeLattice lattice;
    // Filled with 7 first, so the zeros counted later must come from ResetNodes.
    for (auto* table : {&lattice.NodeMass, &lattice.NodeX, &lattice.NodeY, &lattice.NodeZ})
        for (auto& layer : *table)
            for (auto& corner : layer)
                for (double& entry : corner)
                    entry = 7;
    lattice.ResetNodes();
    int zeros = 0;
    for (auto* table : {&lattice.NodeMass, &lattice.NodeX, &lattice.NodeY, &lattice.NodeZ})
        for (auto& layer : *table)
            for (auto& corner : layer)
                for (double entry : corner)
                    zeros += SameBits(entry, 0.0) ? 1 : 0;
    EXPECT_EQ(zeros, 256); // four tables of 4 x 4 x 4
}

TEST(CubeLatticeNodes, SetNodeAppendsItsLineThenRecordsTheNode) {
    TCubeLattice lattice;
    lattice.M = -3;
    TStringList lines;
    lines.Add("earlier");
    lattice.SetNode(lines, 1, 2, 0.5, -1E20, 0);
    EXPECT_EQ(LinesOf(lines), (std::vector<std::string>{"earlier", "a[1][2]=0.5,-1E20,0,M=-3"}));
    EXPECT_TRUE(SameBits(lattice.NodeMass[1][2][0], -3));
    EXPECT_TRUE(SameBits(lattice.NodeX[1][2][0], 0.5));
    EXPECT_TRUE(SameBits(lattice.NodeY[1][2][0], -1E20));
    EXPECT_TRUE(SameBits(lattice.NodeZ[1][2][0], 0));
}

TEST_F(LatticeReport, AppendsToWhatTheLinesHold) {
    lines_.Add("earlier");
    ASSERT_EQ(Run(1, 1, 1), Fault::None);
    ASSERT_EQ(lines_.Count(), 74);
    EXPECT_EQ(lines_[0], "earlier");
    EXPECT_EQ(lines_[1], "a[0][0]=0,0,0,M=1E-8");
}

TEST_F(LatticeReport, DistancesDependOnTheEdgesOnlyUpToSign) {
    ASSERT_EQ(Run(1, 2, 0.5, 1E-8), Fault::None);
    const std::vector<std::string> positive = DistanceLines();
    lines_.Clear();
    // The mass changes along with the sign of a, so equal distance lines show that neither affects
    // them here.
    ASSERT_EQ(Run(-1, 2, 0.5, 2.5), Fault::None);
    EXPECT_EQ(Lines()[1], "a[0][1]=-1,0,0,M=2.5");
    EXPECT_EQ(DistanceLines(), positive);
}

TEST_F(LatticeReport, MassChangesOnlyTheNodeLinesAfterM) {
    ASSERT_EQ(Run(3, 4, 12, 1E-8), Fault::None);
    const std::vector<std::string> light = Lines();
    lines_.Clear();
    ASSERT_EQ(Run(3, 4, 12, -7), Fault::None);
    const std::vector<std::string> heavy = Lines();
    ASSERT_EQ(heavy.size(), light.size());
    for (int i = 0; i < kNodeLines; ++i) {
        // Text before the mass must match the first run exactly; just the number after M= may
        // differ.
        const std::size_t cut = light[i].find(",M=");
        ASSERT_NE(cut, std::string::npos);
        EXPECT_EQ(heavy[i], light[i].substr(0, cut) + ",M=-7");
    }
    EXPECT_EQ(std::vector(heavy.begin() + kNodeLines, heavy.end()),
              std::vector(light.begin() + kNodeLines, light.end()));
}

TEST_F(LatticeReport, OfAPointCellIsAllZero) {
    ASSERT_EQ(Run(0, 0, 0), Fault::None);
    const std::vector<std::string> lines = Lines();
    for (int i = 0; i < kNodeLines; ++i)
        EXPECT_EQ(lines[i].substr(7), "=0,0,0,M=1E-8") << lines[i];
    for (const std::string& line : DistanceLines())
        EXPECT_EQ(line.substr(15), "=0") << line;
}

TEST_F(LatticeReport, StopsWithOverflowAtTheFirstSumBeyondTheDoubleRange) {
    // The pair (0, 0), (0, 1) needs 1E200 squared, 1E400, which no double can hold, although the
    // distance 1E200 itself would fit. The zero distance before it is already written.
    EXPECT_EQ(Run(1E200, 0.001, 0.001), Fault::Overflow);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "a[0][0]=0,0,0,M=1E-8",
                           "a[0][1]=1E200,0,0,M=1E-8",
                           "a[0][2]=1E200,0.001,0,M=1E-8",
                           "a[0][3]=0,0.001,0,M=1E-8",
                           "a[1][0]=0,0,0.001,M=1E-8",
                           "a[1][1]=1E200,0,0.001,M=1E-8",
                           "a[1][2]=0,0.001,0.001,M=1E-8",
                           "a[1][3]=1E200,0.001,0.001,M=1E-8",
                           kLatticeHeader,
                           "a[0][0]-a[0][0]=0",
                       }));
    // The node tables keep all eight nodes.
    for (const Corner& n : kCorners) {
        SCOPED_TRACE(testing::Message() << "a[" << n.layer << "][" << n.corner << "]");
        EXPECT_TRUE(SameBits(lattice_.NodeMass[n.layer][n.corner][0], 1E-8));
        EXPECT_TRUE(SameBits(lattice_.NodeX[n.layer][n.corner][0], At(n.atA, 1E200)));
        EXPECT_TRUE(SameBits(lattice_.NodeY[n.layer][n.corner][0], At(n.atB, 0.001)));
        EXPECT_TRUE(SameBits(lattice_.NodeZ[n.layer][n.corner][0], At(n.atC, 0.001)));
    }
}

TEST_F(LatticeReport, SumBelowTheDoubleRangeIsZero) {
    // 1E-200 squared is 1E-400 and becomes zero as a double, so two distinct nodes show distance
    // 0. With b = 0.001 added, the sum is 1E-6 and its root 0.001.
    ASSERT_EQ(Run(1E-200, 0.001, 0.001), Fault::None);
    EXPECT_EQ(Lines()[DistanceLine(0, 0, 0, 1)], "a[0][0]-a[0][1]=0");
    EXPECT_EQ(Lines()[DistanceLine(0, 0, 0, 2)], "a[0][0]-a[0][2]=0.001");
}

// The distance in plain double: differences, squares, sum and root each rounded to double.
double PlainDistance(double dx, double dy, double dz) {
    return std::sqrt((dx * dx + dy * dy) + dz * dz);
}

TEST_F(LatticeReport, ShowsDistanceDigitsThatDoubleArithmeticWouldNot) {
    const struct {
        const char* name;
        double a, b, c;
        int i, j, k, l; // the pair
        // Coordinate differences of that pair, for PlainDistance; both face diagonal nodes lie in
        // layer 0, so dz is 0 though c is 0.001.
        double dx, dy, dz;
        const char* line;
        // For 15 and 6.4 the root ends in 169 at 15 digits; in plain double it ends in 170, whose
        // last zero is not written.
        const char* plainDoubleText;
    } rows[] = {
        {"face diagonal", 15, 6.4, 0.001, 0, 0, 0, 2, 15, 6.4, 0,
         "a[0][0]-a[0][2]=16.3082801055169", "16.308280105517"},
        {"space diagonal", 2.6, 0.47, 0.58, 0, 0, 1, 3, 2.6, 0.47, 0.58,
         "a[0][0]-a[1][3]=2.70505083131537", "2.70505083131538"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        lines_.Clear();
        ASSERT_EQ(Run(row.a, row.b, row.c), Fault::None);
        EXPECT_EQ(Lines()[DistanceLine(row.i, row.j, row.k, row.l)], row.line);
        const std::string text = std::string(row.line).substr(16);
        // NodeDistance takes just indices, so it relies on the state the Run above left in
        // lattice_.
        ExpectOnlyExtendedShows(lattice_.NodeDistance(row.i, row.j, row.k, row.l), text.c_str(),
                                PlainDistance(row.dx, row.dy, row.dz), row.plainDoubleText);
    }
}

} // namespace
