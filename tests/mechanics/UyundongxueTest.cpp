#include "mechanics/Uyundongxue.h"

#include "shell/number/NumberText.h"
#include "tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// What an output holds before a call, so that an output the call does not write shows.
constexpr double kUnwritten = -12345.678;

TEST(Collision, GivesTheElasticVelocities) {
    const struct {
        const char* name;
        double m1, m2, v01, v02;
        const char* v11;
        const char* v12;
    } rows[] = {
        {"equal masses exchange velocities", 1, 1, 2, 1, "1", "2"},
        {"the lighter ball bounces back", 1, 3, 2, 0, "-1", "1"},
        {"thirds", 2, 1, 3, 1, "1.66666666666667", "3.66666666666667"},
        {"equal velocities stay", 1, 3, 1, 1, "1", "1"},
        // Each velocity is the stored first quotient plus the second; the closed form in
        // one division would show 2.54545454545455 and 5.54545454545455.
        {"two quotients", 1, 10, 8, 5, "2.54545454545454", "5.54545454545454"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        double v11 = kUnwritten, v12 = kUnwritten;
        CalcCollision(row.m1, row.m2, row.v01, row.v02, v11, v12);
        EXPECT_EQ(FloatToStr(v11), row.v11);
        EXPECT_EQ(FloatToStr(v12), row.v12);
    }
}

TEST(Collision, FaultsKeepTheOutputsNotYetStored) {
    const struct {
        const char* name;
        double m1, m2, v01, v02;
        Fault fault;
        double v11, v12; // afterwards
    } rows[] = {
        {"zero sum of masses", 1, -1, 1, 1, Fault::ZeroDivide, kUnwritten, kUnwritten},
        {"both masses zero", 0, 0, 1, 1, Fault::InvalidOp, kUnwritten, kUnwritten},
        // Step 1 stores -v01/2; step 2 adds 1.5 v02 and overflows.
        {"v11 overflows", 1, 3, 1, 1.5E308, Fault::Overflow, -0.5, kUnwritten},
        // v11 = v01/2 (+ 1, lost in rounding) and v12 = -1 are stored; step 4 adds
        // 1.5 v01 to v12 and overflows.
        {"v12 overflows", 3, 1, 1.5E308, 2, Fault::Overflow, 0.75E308, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        double v11 = kUnwritten, v12 = kUnwritten;
        EXPECT_EQ(FaultOf([&] { CalcCollision(row.m1, row.m2, row.v01, row.v02, v11, v12); }),
                  row.fault);
        EXPECT_TRUE(SameBits(v11, row.v11));
        EXPECT_TRUE(SameBits(v12, row.v12));
    }
}

TEST(Collision, ShowsDigitsThatDoubleArithmeticWouldNot) {
    // The same four steps in plain double.
    const auto plain = [](double m1, double m2, double v01, double v02, double& v11, double& v12) {
        v11 = (m1 - m2) * v01 / (m1 + m2);
        v11 = v11 + (2 * m2 * v02) / (m1 + m2);
        v12 = (m2 - m1) * v02 / (m2 + m1);
        v12 = v12 + (2 * m1 * v01) / (m1 + m2);
    };
    const struct {
        const char* name;
        double m1, m2, v01, v02;
        const char* v11;
        const char* plainV11;
        const char* v12;
        const char* plainV12;
    } rows[] = {
        {"both velocities", 5.4, 3.1, 4.4, 21, "16.5082352941176", "16.5082352941177",
         "-0.0917647058823527", "-0.0917647058823521"},
        // The stored 2/3 plus the extended -2/3 leaves the rounding error of the store,
        // where double arithmetic cancels to 0.
        {"cancelling thirds", 1, 2, -1, 2, nullptr, nullptr, "-3.702550419038E-17", "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        double v11 = 0, v12 = 0, plainV11 = 0, plainV12 = 0;
        CalcCollision(row.m1, row.m2, row.v01, row.v02, v11, v12);
        plain(row.m1, row.m2, row.v01, row.v02, plainV11, plainV12);
        if (row.v11)
            ExpectOnlyExtendedShows(v11, row.v11, plainV11, row.plainV11);
        ExpectOnlyExtendedShows(v12, row.v12, plainV12, row.plainV12);
    }
}

TEST(MomentumEnergy, GivesMomentumAndKineticEnergy) {
    const struct {
        double m, v, P, Ev;
    } rows[] = {
        {2, 3, 6, 9},
        {1, 1, 1, 0.5},
        {2, -3, -6, 9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "m=" << row.m << " v=" << row.v);
        double P = kUnwritten, Ev = kUnwritten;
        CalcMomentumEnergy(row.m, row.v, P, Ev);
        EXPECT_TRUE(SameBits(P, row.P));
        EXPECT_TRUE(SameBits(Ev, row.Ev));
    }
}

TEST(MomentumEnergy, FormsTheEnergyLeftToRight) {
    // ((0.5 m) v) v; the order (0.5 m) (v v) stores 3.6421225000000006.
    double P = 0, Ev = 0;
    CalcMomentumEnergy(0.05, 12.07, P, Ev);
    EXPECT_TRUE(SameBits(Ev, 3.6421225000000002));
}

TEST(MomentumEnergy, OverflowKeepsTheOutputsNotYetStored) {
    const struct {
        const char* name;
        double m, v;
        double P, Ev; // afterwards
    } rows[] = {
        {"momentum", 1E200, 1E200, kUnwritten, kUnwritten},
        {"energy only", 1, 1E160, 1E160, kUnwritten},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        double P = kUnwritten, Ev = kUnwritten;
        EXPECT_EQ(FaultOf([&] { CalcMomentumEnergy(row.m, row.v, P, Ev); }), Fault::Overflow);
        EXPECT_TRUE(SameBits(P, row.P));
        EXPECT_TRUE(SameBits(Ev, row.Ev));
    }
}

TEST(MomentumEnergy, ShowsDigitsThatDoubleArithmeticWouldNot) {
    // P = m v is one multiplication: the product rounded to 64 bits and then to 53 is not
    // the product rounded to 53 bits at once (double rounding).
    double P = 0, Ev = 0;
    CalcMomentumEnergy(1.4761785, 79.195551, P, Ev);
    ExpectOnlyExtendedShows(P, "116.906769681853", 1.4761785 * 79.195551, "116.906769681854");

    // Ev = ((0.5 m) v) v; P shows 57.71849265 either way.
    CalcMomentumEnergy(8.1005, 7.1253, P, Ev);
    EXPECT_EQ(FloatToStr(P), "57.71849265");
    ExpectOnlyExtendedShows(Ev, "205.630787839523", ((0.5 * 8.1005) * 7.1253) * 7.1253,
                            "205.630787839522");
}

TEST(EnergyFromMomentum, IsHalfTheProduct) {
    const struct {
        double P, v;
        const char* Ev;
    } rows[] = {
        {2, 2, "2"},
        {1, 1, "0.5"},
        {6, 3, "9"}, // P = m v for m = 2: the energy CalcMomentumEnergy gives
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "P=" << row.P << " v=" << row.v);
        double Ev = kUnwritten;
        CalcEnergyFromMomentum(row.P, row.v, Ev);
        EXPECT_EQ(FloatToStr(Ev), row.Ev);
    }
    double Ev = kUnwritten;
    EXPECT_EQ(FaultOf([&] { CalcEnergyFromMomentum(1E300, 1E300, Ev); }), Fault::Overflow);
    EXPECT_TRUE(SameBits(Ev, kUnwritten));
}

TEST(EnergyFromMomentum, ShowsDigitsThatDoubleArithmeticWouldNot) {
    // (P 0.5) is exact, so this is one rounded multiplication as for the momentum.
    double Ev = 0;
    CalcEnergyFromMomentum(1.4761785, 79.195551, Ev);
    ExpectOnlyExtendedShows(Ev, "58.4533848409267", (1.4761785 * 0.5) * 79.195551,
                            "58.4533848409268");
}

// CalcVelocity (m, P) gives P / m and CalcMass (P, v) gives P / v: one division each.
double Velocity(double m, double P) {
    double v = kUnwritten;
    CalcVelocity(m, P, v);
    return v;
}

double Mass(double P, double v) {
    double m = kUnwritten;
    CalcMass(P, v, m);
    return m;
}

TEST(VelocityAndMass, DivideTheFirstOrSecondInput) {
    EXPECT_TRUE(SameBits(Velocity(2, 6), 3));
    EXPECT_TRUE(SameBits(Mass(6, 3), 2));
    EXPECT_EQ(FloatToStr(Mass(1, 3)), "0.333333333333333");
}

// Underflow is no fault: a quotient below the double range is stored as a subnormal or
// as zero of its sign.
TEST(VelocityAndMass, AQuotientBelowTheDoubleRangeIsNoFault) {
    EXPECT_TRUE(SameBits(Mass(1E-200, 1E200), 0));
    EXPECT_TRUE(SameBits(Velocity(1E200, -1E-200), -0.0));
    EXPECT_TRUE(SameBits(Mass(0x1p-1060, 2), 0x1p-1061)); // a subnormal
}

TEST(VelocityAndMass, DivisionByZeroWritesNothing) {
    const struct {
        const char* name;
        double (*divide)(double, double);
        double first, second;
        Fault fault;
    } rows[] = {
        {"velocity m=0", Velocity, 0, 1, Fault::ZeroDivide},
        {"velocity m=0 P=0", Velocity, 0, 0, Fault::InvalidOp},
        {"velocity overflow", Velocity, 1E-200, 1E200, Fault::Overflow},
        {"mass v=0", Mass, 1, 0, Fault::ZeroDivide},
        {"mass P=0 v=0", Mass, 0, 0, Fault::InvalidOp},
        {"mass overflow", Mass, 1E200, 1E-200, Fault::Overflow},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FaultOf([&] { (void)row.divide(row.first, row.second); }), row.fault);
    }
    // The output itself keeps its value.
    double v = kUnwritten, m = kUnwritten;
    EXPECT_EQ(FaultOf([&] { CalcVelocity(0, 1, v); }), Fault::ZeroDivide);
    EXPECT_EQ(FaultOf([&] { CalcMass(1, 0, m); }), Fault::ZeroDivide);
    EXPECT_TRUE(SameBits(v, kUnwritten));
    EXPECT_TRUE(SameBits(m, kUnwritten));
}

TEST(VelocityAndMass, ShowDigitsThatDoubleArithmeticWouldNot) {
    // A single division too can round twice: the quotient rounded to 64 bits lands on
    // the midpoint between two doubles and ties to even, away from the nearest double.
    ExpectOnlyExtendedShows(Velocity(89.4, 9.1), "0.101789709172259", 9.1 / 89.4,
                            "0.10178970917226");
    ExpectOnlyExtendedShows(Mass(20.4, 30.9), "0.660194174757281", 20.4 / 30.9,
                            "0.660194174757282");
}

} // namespace
