/*
 * Checks the sums, differences and text listing of TD4Num, comparing numbers by their bits instead
 * of within a tolerance. One table of member pointers drives both the component comparison and the
 * overflow test. Addition hands back a reference to one shared result and subtraction a reference
 * to another, so the order of calls matters: a result needed after the same operator runs again
 * has to be copied first.
 */
#include "particle4d/Ud4num.h"

#include "shell/number/TextLines.h"
#include "tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Component = double TD4Num::*;

struct NamedComponent {
    Component component;
    const char* name;
};

constexpr NamedComponent kComponents[] = {
    {&TD4Num::x, "x"}, {&TD4Num::y, "y"}, {&TD4Num::z, "z"}, {&TD4Num::t, "t"}, {&TD4Num::m, "m"},
};

// The name is left as the constructor set it, which is why listings of these values begin with
// 未命名.
TD4Num Particle(double x, double y, double z, double t, double m) {
    TD4Num value;
    value.x = x;
    value.y = y;
    value.z = z;
    value.t = t;
    value.m = m;
    return value;
}

// Compares the five numbers only. The name is not looked at, so a test that cares about it checks
// it separately.
void ExpectComponents(const TD4Num& actual, const TD4Num& expected) {
    for (const NamedComponent& c : kComponents)
        EXPECT_TRUE(SameBits(actual.*c.component, expected.*c.component)) << c.name;
}

std::vector<std::string> Listing(const TD4Num& value) {
    TStringList lines;
    value.ListLines(&lines);
    return LinesOf(lines);
}

TEST(D4Num, StartsAtZeroUnnamed) {
    const TD4Num value;
    ExpectComponents(value, Particle(0, 0, 0, 0, 0));
    EXPECT_EQ(value.name, "未命名");
    EXPECT_EQ(Listing(value), (std::vector<std::string>{
                                  "名称：未命名",
                                  "x轴坐标（米）：0",
                                  "y轴坐标（米）：0",
                                  "z轴坐标（米）：0",
                                  "t轴坐标（秒）：0",
                                  "m质量（kg）：0",
                              }));
}

TEST(D4Num, ListingIsSixCrLfLines) {
    TStringList lines;
    Particle(1.5, 2.5, 3.5, 4.5, 5.5).ListLines(&lines);
    EXPECT_EQ(lines.Text(), "名称：未命名\r\n"
                            "x轴坐标（米）：1.5\r\n"
                            "y轴坐标（米）：2.5\r\n"
                            "z轴坐标（米）：3.5\r\n"
                            "t轴坐标（秒）：4.5\r\n"
                            "m质量（kg）：5.5\r\n");
    // The labels use the full-width colon and parentheses.
    EXPECT_EQ(lines[1], "x轴坐标\xEF\xBC\x88米\xEF\xBC\x89\xEF\xBC\x9A"
                        "1.5");
}

TEST(D4Num, ListLinesReplacesWhatTheListHeld) {
    TStringList lines;
    // Seven old lines, one more than a listing has: overwriting in place would leave 7 lines and
    // appending would give 13, so a count of 6 proves the list was replaced.
    for (const char* old : {"a", "b", "c", "d", "e", "f", "g"})
        lines.Add(old);
    Particle(1, 2, 3, 4, 5).ListLines(&lines);
    // Stops the test here on a wrong count, before the indexing below could reach past the end of
    // the list.
    ASSERT_EQ(lines.Count(), 6);
    EXPECT_EQ(lines[0], "名称：未命名");
    EXPECT_EQ(lines[5], "m质量（kg）：5");
}

TEST(D4Num, ListLinesWithoutAListDoesNothing) {
    const TD4Num value = Particle(1, 2, 3, 4, 5);
    EXPECT_NO_THROW(value.ListLines(nullptr));
}

// A caller copies a result out before it runs the same operation again: by assignment,
// as the window does, or by construction. Each copy is a value of its own, name included,
// that the next sum or difference leaves alone.
TEST(D4Num, AResultCopiedOutKeepsItsValueWhenTheOperationRunsAgain) {
    TD4Num assigned;
    // Given a name of its own first, so that the check below can tell a copied name from one the
    // assignment left alone.
    assigned.name = "粒子";
    assigned = Particle(1, 2, 3, 4, 5) + Particle(0.5, 0.5, 0.5, 0.5, 0.5);
    const TD4Num constructed(Particle(1, -2, 3, -4, 5) - Particle(1, 1, 1, 1, 1));

    (void)(Particle(9, 9, 9, 9, 9) + Particle(1, 1, 1, 1, 1));
    (void)(Particle(9, 9, 9, 9, 9) - Particle(1, 1, 1, 1, 1));

    // If the copy still followed the shared sum, each component would read 10 here, from the later
    // 9 + 1.
    ExpectComponents(assigned, Particle(1.5, 2.5, 3.5, 4.5, 5.5));
    EXPECT_EQ(assigned.name, "未命名"); // the assignment copied the result's name too
    ExpectComponents(constructed, Particle(0, -3, 2, -5, 4));
    EXPECT_EQ(constructed.name, "未命名");
}

TEST(D4Num, SumsAndDifferencesEveryComponentMassIncluded) {
    const TD4Num a = Particle(1, 2, 3, 4, 5);
    const TD4Num half = Particle(0.5, 0.5, 0.5, 0.5, 0.5);
    // The result is held by value because the rows reuse the two shared results. With a reference,
    // the "a + half" row would show the last sum computed for the table instead of 1.5, 2.5 and so
    // on.
    const struct {
        const char* name;
        TD4Num result;
        TD4Num expected;
    } rows[] = {
        {"a + half", a + half, Particle(1.5, 2.5, 3.5, 4.5, 5.5)},
        {"a - half", a - half, Particle(0.5, 1.5, 2.5, 3.5, 4.5)},
        {"half - a", half - a, Particle(-0.5, -1.5, -2.5, -3.5, -4.5)},
        {"a - a", a - a, Particle(0, 0, 0, 0, 0)},
        // A plain double addition: the double nearest the exact sum.
        {"0.1 + 0.2", Particle(0.1, 0, 0, 0, 0) + Particle(0.2, 0, 0, 0, 0),
         Particle(0.30000000000000004, 0, 0, 0, 0)},
        // Rounded once: 1 + 2^-53 + 2^-105 lies above the midpoint 1 + 2^-53. Rounding
        // first to 64 bits would land on the midpoint and tie to 1.
        {"sum rounded once", Particle(1, 0, 0, 0, 0) + Particle(0x1.0000000000001p-53, 0, 0, 0, 0),
         Particle(0x1.0000000000001p+0, 0, 0, 0, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectComponents(row.result, row.expected);
    }
    const std::vector<std::string> swapped = Listing(half - a);
    EXPECT_EQ(swapped[1], "x轴坐标（米）：-0.5");
    EXPECT_EQ(swapped[5], "m质量（kg）：-4.5");
    // The stored sum is 0.30000000000000004, but the listing prints 0.3. The text therefore cannot
    // stand in for the bit comparison above.
    EXPECT_EQ(Listing(Particle(0.1, 0, 0, 0, 0) + Particle(0.2, 0, 0, 0, 0))[1],
              "x轴坐标（米）：0.3");
}

TEST(D4Num, ResultsAreUnnamedWhateverTheOperandsAreCalled) {
    TD4Num left = Particle(1, 1, 1, 1, 1);
    TD4Num right = left;
    left.name = "甲";
    right.name = "乙";
    EXPECT_EQ((left + right).name, "未命名");
    EXPECT_EQ((left - right).name, "未命名");
    // Assigning back to an operand replaces its name too: 甲 gives way to the name of the result.
    left = left + right;
    EXPECT_EQ(left.name, "未命名");
}

TEST(D4Num, SumAndDifferenceAreTwoSharedResults) {
    const TD4Num a = Particle(1, 2, 3, 4, 5);
    const TD4Num b = Particle(0.5, 0.5, 0.5, 0.5, 0.5);
    // Bound as references on purpose, to watch the shared results themselves; copies would hide
    // the reuse tested below.
    TD4Num& firstSum = a + b;
    TD4Num& difference = a - b;
    EXPECT_NE(&firstSum, &difference);
    ExpectComponents(firstSum, Particle(1.5, 2.5, 3.5, 4.5, 5.5)); // untouched by a - b

    TD4Num& secondSum = b + b;
    EXPECT_EQ(&secondSum, &firstSum);
    ExpectComponents(firstSum, Particle(1, 1, 1, 1, 1)); // the held reference shows b + b
    ExpectComponents(difference, Particle(0.5, 1.5, 2.5, 3.5, 4.5));

    // Swapping the operands still uses the same object. This call overwrites what difference
    // shows, so it comes after the values have been checked.
    EXPECT_EQ(&(b - a), &difference);
}

TEST(D4Num, ComponentBeyondTheDoubleRangeOverflows) {
    for (const NamedComponent& c : kComponents) {
        SCOPED_TRACE(c.name);
        TD4Num huge = Particle(1, 1, 1, 1, 1);
        // Only one component is huge at a time, the others staying at 1, so a component left out
        // of the overflow check would fail under its own name. 1e308 + 1e308 is 2e308, beyond the
        // largest double of about 1.8e308.
        huge.*c.component = 1e308;
        TD4Num negativeHuge = huge;
        // Subtraction needs the opposite sign to overflow: 1e308 - (-1e308) is 2e308, while huge -
        // huge would be 0.
        negativeHuge.*c.component = -1e308;
        EXPECT_EQ(FaultOf([&] { (void)(huge + huge); }), Fault::Overflow);
        EXPECT_EQ(FaultOf([&] { (void)(huge - negativeHuge); }), Fault::Overflow);
    }
}

} // namespace
