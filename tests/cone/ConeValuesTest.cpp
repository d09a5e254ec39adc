/*
 * Checks the cone commands directly on TConeValues, without a window. Tables give an input, a
 * command and the members it should write; the command runs on a copy of the input, and
 * ExpectMembers then compares all seven members, so a write the table does not list fails as well.
 * Stored results are compared as doubles and shown results as 15-digit texts. The Plain functions
 * repeat the formulas in double arithmetic to pin inputs whose last shown digit depends on
 * extended precision. The last tests replace the square root's error handler and collect its
 * reports.
 */
#include "cone/ConeValues.h"

#include "shell/number/Arithmetic.h"
#include "shell/number/BitCast.h"
#include "shell/number/NumberText.h"
#include "tests/support/ModelTestSupport.h"
#include "shell/number/ScopedReplacement.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Command = void (*)(TConeValues&);
using ValueMember = double TConeValues::*;

struct NamedMember {
    ValueMember member;
    const char* name;
};

// The list every member check walks. A member left out here could be changed by a command without
// a test noticing.
constexpr NamedMember kMembers[] = {
    {&TConeValues::R, "R"},   {&TConeValues::Angle, "Angle"}, {&TConeValues::S, "S"},
    {&TConeValues::H, "H"},   {&TConeValues::V, "V"},         {&TConeValues::SDi, "SDi"},
    {&TConeValues::S1, "S1"},
};

// A member the command writes and the double it holds afterwards.
struct Stored {
    ValueMember member;
    double value;
};

// A member the command writes and the text it shows afterwards.
struct Shown {
    ValueMember member;
    const char* text;
};

// Null means that the command should leave the member alone. The result points into the vector, so
// it must not outlive it.
template <class Written> const Written* Find(const std::vector<Written>& written, ValueMember member) {
    for (const Written& entry : written)
        if (entry.member == member)
            return &entry;
    return nullptr;
}

// Written members hold their expected doubles; every other member keeps its bits.
void ExpectMembers(const TConeValues& before, const TConeValues& after,
                   const std::vector<Stored>& written) {
    for (const NamedMember& m : kMembers) {
        SCOPED_TRACE(m.name);
        const Stored* entry = Find(written, m.member);
        // The comparison runs even where the command stopped with a fault, which is how members
        // written before the fault are told from those after it.
        EXPECT_TRUE(SameBits(after.*m.member, entry ? entry->value : before.*m.member));
    }
}

// Written members show their expected texts; every other member keeps its bits.
void ExpectMembers(const TConeValues& before, const TConeValues& after,
                   const std::vector<Shown>& written) {
    for (const NamedMember& m : kMembers) {
        SCOPED_TRACE(m.name);
        // Many doubles share one 15-digit text, so the failure message adds the bits of the value.
        if (const Shown* entry = Find(written, m.member)) {
            EXPECT_EQ(FloatToStr(after.*m.member), entry->text) << BitsText(after.*m.member);
        } else {
            EXPECT_TRUE(SameBits(after.*m.member, before.*m.member));
        }
    }
}

TEST(ConeStartValues, AreTheDoublesNearestTheirShownTexts) {
    struct Row {
        ValueMember member;
        const char* name;
        // The exact pattern of the start value; the literal in nearest and the text repeat the
        // same number, so a typing slip in one of the three columns shows up.
        std::uint64_t bits;
        double nearest;
        const char* text;
    };
    const Row rows[] = {
        {&TConeValues::R, "R", 0x3FF0000000000000, 1, "1"},
        {&TConeValues::Angle, "Angle", 0x4076800000000000, 360, "360"},
        {&TConeValues::S, "S", 0x401E5680C4FF7971, 7.58447559174816, "7.58447559174816"},
        {&TConeValues::H, "H", 0x3FF0000000000000, 1, "1"},
        {&TConeValues::V, "V", 0x3FF0C152382D7370, 1.0471975511966, "1.0471975511966"},
        {&TConeValues::SDi, "SDi", 0x400921FB54442D11, 3.14159265358979, "3.14159265358979"},
        {&TConeValues::S1, "S1", 0x4011C5831ADD62E8, 4.44288293815837, "4.44288293815837"},
    };
    // A default-made TConeValues holds the start values, and so does the {} used as input in the
    // tables below.
    const TConeValues cone;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BitCast<std::uint64_t>(cone.*row.member), row.bits);
        EXPECT_TRUE(SameBits(cone.*row.member, row.nearest));
        EXPECT_EQ(FloatToStr(cone.*row.member), row.text);
    }
    // SDi starts 7 units in the last place below the pi that the commands use.
    EXPECT_EQ(BitCast<std::uint64_t>(3.141592653589793) - BitCast<std::uint64_t>(cone.SDi), 7u);
}

struct StoredCase {
    const char* name;
    Command command;
    TConeValues input;
    // Fault::None for a command that has to finish.
    Fault fault;
    // The complete list of members the command may write; an empty list demands that nothing
    // changes.
    std::vector<Stored> written;
};

// Runs the row's command and checks its fault and members; gives the values afterwards.
TConeValues Check(const StoredCase& row) {
    SCOPED_TRACE(row.name);
    TConeValues cone = row.input;
    // FaultOf gives the fault back as a value, so the test goes on to look at the members after a
    // failed command.
    EXPECT_EQ(FaultOf([&] { row.command(cone); }), row.fault);
    ExpectMembers(row.input, cone, row.written);
    return cone;
}

// The start values are doubles read from 15-digit texts, so recomputing one moves its last bits:
// the height becomes 1.0000000000000022, ten units in the last place above 1. At 15 digits it
// still shows "1".
TEST(ConeCommands, OnTheStartValuesGiveTheseDoublesAndKeepEveryShownText) {
    const StoredCase rows[] = {
        {"CalcVolume",
         CalcVolume,
         {},
         Fault::None,
         {{&TConeValues::V, 1.0471975511965976}, {&TConeValues::SDi, 3.141592653589793}}},
        {"CalcSurface",
         CalcSurface,
         {},
         Fault::None,
         {{&TConeValues::S, 7.584475591748159}, {&TConeValues::S1, 4.442882938158366}}},
        {"CalcBaseArea", CalcBaseArea, {}, Fault::None, {{&TConeValues::SDi, 3.141592653589793}}},
        {"CalcLateralArea",
         CalcLateralArea,
         {},
         Fault::None,
         {{&TConeValues::S1, 4.442882938158366}}},
        {"CalcHeight", CalcHeight, {}, Fault::None, {{&TConeValues::H, 1.0000000000000022}}},
        {"CalcRadius", CalcRadius, {}, Fault::None, {{&TConeValues::R, 1.000000000000001}}},
    };
    const TConeValues start;
    for (const StoredCase& row : rows) {
        const TConeValues cone = Check(row);
        // The volume goes from 1.0471975511966 to 1.0471975511965976; rounding the latter to 15
        // digits gives 1.04719755119660, and the dropped zero makes both texts equal.
        for (const NamedMember& m : kMembers)
            EXPECT_EQ(FloatToStr(cone.*m.member), FloatToStr(start.*m.member))
                << row.name << " changes the text of " << m.name;
    }
}

struct ShownCase {
    const char* name;
    Command command;
    // Members a row does not name keep their start values: {.R = 3, .H = 4} still has Angle 360.
    TConeValues input;
    std::vector<Shown> written;
};

TEST(ConeCommands, ShowTheseTexts) {
    // For R = 3 and H = 4 the slant is 5, so S1 is 15 pi = 47.12 and S adds the base of 9 pi to
    // give 24 pi = 75.40. With R = -1 and H = 1 the slant is the root of 2 and S1 turns negative,
    // while the base stays at pi; hence S = 3.14 - 4.44 = -1.30.
    const ShownCase rows[] = {
        {"CalcSurface R=3 H=4",
         CalcSurface,
         {.R = 3, .H = 4},
         {{&TConeValues::S1, "47.1238898038469"}, {&TConeValues::S, "75.398223686155"}}},
        {"CalcLateralArea R=3 H=4 leaves S",
         CalcLateralArea,
         {.R = 3, .H = 4},
         {{&TConeValues::S1, "47.1238898038469"}}},
        {"CalcVolume R=3 H=4",
         CalcVolume,
         {.R = 3, .Angle = 360, .H = 4},
         {{&TConeValues::SDi, "28.2743338823081"}, {&TConeValues::V, "37.6991118430775"}}},
        {"CalcVolume half circle",
         CalcVolume,
         {.R = 1, .Angle = 180, .H = 1},
         {{&TConeValues::SDi, "1.5707963267949"}, {&TConeValues::V, "0.523598775598299"}}},
        // The half-circle volume as its edit reads it back: height and radius treat the
        // base as the full circle, so they do not undo CalcVolume.
        {"CalcHeight of the half-circle volume",
         CalcHeight,
         {.R = 1, .Angle = 180, .V = 0.523598775598299},
         {{&TConeValues::H, "0.5"}}},
        {"CalcRadius of the half-circle volume",
         CalcRadius,
         {.Angle = 180, .H = 1, .V = 0.523598775598299},
         {{&TConeValues::R, "0.707106781186548"}}},
        {"CalcSurface R=-1",
         CalcSurface,
         {.R = -1, .H = 1},
         {{&TConeValues::S1, "-4.44288293815837"}, {&TConeValues::S, "-1.30129028456857"}}},
        // Rows that tell the exact constants and stored steps from near misses.
        // The 1/360 factor rounded to double, or a division by 360, shows 495.389891562941.
        {"CalcBaseArea uses the extended 1/360 factor",
         CalcBaseArea,
         {.R = 29, .Angle = 67.5},
         {{&TConeValues::SDi, "495.38989156294"}}},
        // The 1/3 factor as an extended value, or a division by 3, shows 6.59734457253857.
        {"CalcVolume uses the double 1/3 factor",
         CalcVolume,
         {.R = 1, .Angle = 360, .H = 6.3},
         {{&TConeValues::SDi, "3.14159265358979"}, {&TConeValues::V, "6.59734457253856"}}},
        // The 1/pi factor rounded to double shows 0.062431338890976.
        {"CalcRadius uses the extended 1/pi factor",
         CalcRadius,
         {.H = 24.5, .V = 0.1},
         {{&TConeValues::R, "0.0624313388909759"}}},
        // Dividing by pi instead of multiplying by the 1/pi factor shows 1.37298641255882.
        {"CalcRadius multiplies by the 1/pi factor",
         CalcRadius,
         {.H = 69.4, .V = 137},
         {{&TConeValues::R, "1.37298641255883"}}},
        // Without storing pi R R as a double first, 0.00294731376096102.
        {"CalcHeight stores the base area",
         CalcHeight,
         {.R = 18, .V = 1},
         {{&TConeValues::H, "0.00294731376096103"}}},
        // Without storing 3 V / H as a double first, 0.546274215296039.
        {"CalcRadius stores 3V/H",
         CalcRadius,
         {.H = 3.2, .V = 1},
         {{&TConeValues::R, "0.54627421529604"}}},
    };
    for (const ShownCase& row : rows) {
        SCOPED_TRACE(row.name);
        TConeValues cone = row.input;
        // These rows are about the results, so a fault in any of them is a failure of its own.
        EXPECT_EQ(FaultOf([&] { row.command(cone); }), Fault::None);
        ExpectMembers(row.input, cone, row.written);
    }
}

TEST(ConeCommands, UseAngleAsGivenAndSquareTheRadius) {
    // Gives the whole set of values back, so that the base area can be compared along with the
    // volume.
    const auto volume = [](double R, double angle) {
        TConeValues cone{.R = R, .Angle = angle, .H = 1};
        CalcVolume(cone);
        return cone;
    };
    // The reference the rows are scaled from; H is 1 throughout.
    const TConeValues full = volume(1, 360);
    const struct {
        const char* name;
        TConeValues cone;
        double factor;
    } rows[] = {
        {"Angle 720 doubles", volume(1, 720), 2},
        {"Angle -360 negates", volume(1, -360), -1},
        {"R -1 as R 1", volume(-1, 360), 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Multiplying by 2, -1 or 1 is exact in binary floating point, so the results can be
        // compared bit for bit.
        EXPECT_TRUE(SameBits(row.cone.SDi, row.factor * full.SDi));
        EXPECT_TRUE(SameBits(row.cone.V, row.factor * full.V));
    }
}

// The same steps in plain double, with the constants rounded to double.
constexpr double kPi = 3.141592653589793;

double PlainBaseArea(const TConeValues& c) {
    // The products are taken from left to right and each one rounds to double. Regrouping them, or
    // dividing by 360 instead, can change the last digit that the table below expects.
    const double t = kPi * c.R * c.R;
    return t * c.Angle * (1.0 / 360);
}

double PlainVolume(const TConeValues& c) {
    // Starts from the rounded base area, so the errors of that function are part of this result.
    return (1.0 / 3) * PlainBaseArea(c) * c.H;
}

double PlainLateralArea(const TConeValues& c) {
    // The slant height by Pythagoras; both operands are squared, so their signs do not matter
    // here.
    const double slant = std::sqrt(c.R * c.R + c.H * c.H);
    // The radius enters with its sign, so a negative R gives a negative area.
    return slant * kPi * c.R;
}

double PlainSurface(const TConeValues& c) {
    // The base is the full circle here, whatever the Angle.
    return kPi * c.R * c.R + PlainLateralArea(c);
}

double PlainHeight(const TConeValues& c) {
    // Solves V = pi R R H / 3 for H, with the full circle as base.
    return (3 * c.V) / (kPi * c.R * c.R);
}

double PlainRadius(const TConeValues& c) {
    // Solves the same formula for the radius: R R = q / pi with q = 3 V / H. Opposite signs of V
    // and H make q negative and leave the root without a real value.
    const double q = (3 * c.V) / c.H;
    return std::sqrt((1 / kPi) * q);
}

TEST(ConeCommands, ShowDigitsThatDoubleArithmeticWouldNot) {
    // Each input is one where the two ways of computing differ in the 15th digit. Some texts look
    // shorter because a final zero is dropped: the radius 1.4152820165005 stands for
    // 1.41528201650050, one unit above the plain 1.41528201650049.
    const struct {
        const char* name;
        Command command;
        TConeValues input;
        ValueMember member;
        const char* text;
        // The double-only counterpart of the command, which gives the value of the one member
        // under test.
        double (*plainDouble)(const TConeValues&);
        const char* plainDoubleText;
    } rows[] = {
        // SDi is pi either way; only V differs.
        {"volume",
         CalcVolume,
         {.R = 1, .Angle = 360, .H = 6.1},
         &TConeValues::V,
         "6.38790506229925",
         PlainVolume,
         "6.38790506229924"},
        {"base area",
         CalcBaseArea,
         {.R = 3.9, .Angle = 360},
         &TConeValues::SDi,
         "47.7836242611007",
         PlainBaseArea,
         "47.7836242611008"},
        {"lateral area",
         CalcLateralArea,
         {.R = 0.68, .H = 6.4},
         &TConeValues::S1,
         "13.7491678694137",
         PlainLateralArea,
         "13.7491678694138"},
        // S1 shows 6514.42397975293 either way; only the final sum differs.
        {"surface",
         CalcSurface,
         {.R = 24, .H = 83},
         &TConeValues::S,
         "8323.98134822066",
         PlainSurface,
         "8323.98134822065"},
        {"height",
         CalcHeight,
         {.R = 45, .V = 93},
         &TConeValues::H,
         "0.0438560287631001",
         PlainHeight,
         "0.0438560287631"},
        {"radius",
         CalcRadius,
         {.H = 41, .V = 86},
         &TConeValues::R,
         "1.4152820165005",
         PlainRadius,
         "1.41528201650049"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TConeValues cone = row.input;
        row.command(cone);
        // The plain result is computed from the untouched input, since the command has already
        // written to cone.
        ExpectOnlyExtendedShows(cone.*row.member, row.text, row.plainDouble(row.input),
                                row.plainDoubleText);
    }
}

TEST(ConeCommands, FaultsKeepTheMemberBeingComputedAndLaterOnes) {
    // About 1.57 x 2^1023, which still fits a double. With H = 0 the slant equals R, so S1 has
    // this size too, and the sum of about 1.57 x 2^1024 passes the largest double.
    const double hugeBase = std::ldexp(kPi, 1022); // pi R R for R = 2^511
    // A nonzero number over zero is ZeroDivide, zero over zero is InvalidOp. The overflow rows
    // pass the double range at different places: R = 1E154 gives pi R R = 3.14E308 at once, while
    // R = 1E153 gives 3.14E306 and needs the angle's 1E5 / 360, about 278, to go beyond it.
    const StoredCase rows[] = {
        {"CalcHeight R=0", CalcHeight, {.R = 0}, Fault::ZeroDivide, {}},
        {"CalcHeight R=0 V=0", CalcHeight, {.R = 0, .V = 0}, Fault::InvalidOp, {}},
        {"CalcHeight overflow", CalcHeight, {.R = 1E-10, .V = 1E308}, Fault::Overflow, {}},
        {"CalcRadius H=0", CalcRadius, {.H = 0}, Fault::ZeroDivide, {}},
        {"CalcRadius H=0 V=0", CalcRadius, {.H = 0, .V = 0}, Fault::InvalidOp, {}},
        {"CalcRadius overflow", CalcRadius, {.H = 1E-10, .V = 1E308}, Fault::Overflow, {}},
        // V overflows at step 3, so SDi (step 4) is not written either.
        {"CalcVolume overflow of V", CalcVolume, {.H = DBL_MAX}, Fault::Overflow, {}},
        {"CalcVolume overflow of the base", CalcVolume, {.R = 1E154}, Fault::Overflow, {}},
        {"CalcBaseArea overflow", CalcBaseArea, {.R = 1E153, .Angle = 1E5}, Fault::Overflow, {}},
        // S is written at step 1 and keeps that new value when the slant overflows.
        {"CalcSurface overflow of the slant",
         CalcSurface,
         {.R = 1, .H = 1E200},
         Fault::Overflow,
         {{&TConeValues::S, kPi}}},
        // S1 is written; the final S + S1 overflows, so S keeps its step-1 value.
        {"CalcSurface overflow of the sum",
         CalcSurface,
         {.R = std::ldexp(1.0, 511), .H = 0},
         Fault::Overflow,
         {{&TConeValues::S, hugeBase}, {&TConeValues::S1, hugeBase}}},
        {"CalcLateralArea overflow", CalcLateralArea, {.R = 1, .H = 1E200}, Fault::Overflow, {}},
    };
    // The returned values are not needed: Check has compared the fault and the members.
    for (const StoredCase& row : rows)
        Check(row);
}

// Records what the square root reports for a negative argument.
class ConeSquareRoot : public ::testing::Test {
protected:
    // Declared before handler_, so it is made first and destroyed last: the handler that writes to
    // it is replaced before the vector goes away.
    std::vector<std::string> reports_;
    // The replacement lasts as long as the fixture, one test, and the earlier handler comes back
    // when it ends.
    ScopedReplacement<SqrtDomainErrorHandler> handler_{
        SetSqrtDomainErrorHandler, [this](const char* message) { reports_.emplace_back(message); }};
};

TEST_F(ConeSquareRoot, RadiusOfOppositeSignsIsNanAfterOneDomainError) {
    // 3 V / H is -3 here, so the square root gets a negative argument.
    const TConeValues before{.H = -1, .V = 1};
    TConeValues cone = before;
    // A negative square root is reported through the handler and the command still finishes; the
    // NaN is stored without a fault.
    EXPECT_EQ(FaultOf([&] { CalcRadius(cone); }), Fault::None);
    EXPECT_TRUE(std::isnan(cone.R));
    EXPECT_EQ(FloatToStr(cone.R), "NAN");
    // Comparing the whole list also proves that the error was reported once.
    EXPECT_EQ(reports_, std::vector<std::string>{"sqrt: DOMAIN error"});
    for (const NamedMember& m : kMembers) {
        // R is the member the command writes, and it has been checked above.
        if (m.member != &TConeValues::R) {
            EXPECT_TRUE(SameBits(cone.*m.member, before.*m.member)) << m.name;
        }
    }
}

TEST_F(ConeSquareRoot, SlantHeightNeverMeetsIt) {
    for (Command command : {CalcSurface, CalcLateralArea}) {
        // Both signs are negative, yet the slant is the root of (-1)(-1) + (-1)(-1) = 2, so its
        // argument cannot drop below zero.
        TConeValues cone{.R = -1, .H = -1};
        command(cone);
        EXPECT_FALSE(std::isnan(cone.S1));
    }
    EXPECT_TRUE(reports_.empty());
}

} // namespace
