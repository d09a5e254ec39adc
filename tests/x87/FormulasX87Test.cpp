// Every formula family of the four models beside an oracle that computes the same steps
// on the x87 itself, written the way the steps read: long double intermediates, a
// store to double where a step stores, the x87's flags for the faults. Inputs are
// typed numbers, doubles of every size, values near the limits where results overflow
// or underflow, and zeros, signs and small integers. Every output must agree bit for bit
// (a NaN with a NaN), and so must the fault and the square root's domain errors.
#include "cone/ConeValues.h"
#include "lattice/CubeLattice.h"
#include "mechanics/Uyundongxue.h"
#include "particle4d/Ud4num.h"
#include "shell/number/Arithmetic.h"
#include "shell/number/Exceptions.h"
#include "tests/support/RandomOperands.h"
#include "shell/number/ScopedReplacement.h"
#include "tests/support/X87Oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace x87 {
namespace {

// Drives every model formula and its oracle through one function type, from an array of inputs to
// an array of outputs, so that a single parameterized test serves them all. For each kind of input
// the test draws rows of doubles, and Disagreement hands each row to both sides and returns their
// differences as text. The two domain error counters are shared state: Root passes one to the
// oracle's square root, the fixture's handler adds to the other, and Disagreement zeroes both
// before each pair of runs.
constexpr long kEvaluationsPerRow = VELQORN_X87_OPERANDS_PER_ROW / 2;
// The two-particle families use all ten. The test's arrays have this size, so a family with more
// inputs or outputs would run past their ends.
constexpr int kMostInputs = 10;
constexpr double kUnwritten = -12345.678; // an output before the formula writes it

using LD = long double;

// The oracles' constants, formed by the x87 from their definitions.
LD X87Reciprocal(LD x) {
    // The volatile operands keep the compiler from folding the division, so it is carried out at
    // run time, when the constants below are initialized.
    volatile LD one = 1, divisor = x;
    return one / divisor;
}
const LD kPi = 3.141592653589793;
const LD kOneOver360 = X87Reciprocal(360);
const LD kOneOverPi = X87Reciprocal(kPi);
// Unlike the reciprocals above, this divides two double literals: where double arithmetic is done
// in double, the quotient is already rounded to 53 bits, and widening it adds no digits.
const LD kOneThird = 1.0 / 3.0;

int oracleDomainErrors = 0;
int modelDomainErrors = 0;

// The parameter is a double, so a wider argument would be narrowed on the way in. The callers
// store their operand first, which keeps that rounding a visible step.
LD Root(double x) {
    return Sqrt(x, oracleDomainErrors);
}

// ---- the oracles ------------------------------------------------------------------

void OracleVolume(TConeValues& c) {
    // The full circle is rounded to double before the angle scales it; joining the two steps would
    // lose a rounding. With R = 3, Angle = 180 and H = 5, t goes from about 28.274 to 14.137 and V
    // becomes about 23.562.
    double t = Store(kPi * c.R * c.R);
    t = Store(LD(t) * c.Angle * kOneOver360);
    c.V = Store(kOneThird * t * c.H);
    // Written after V, so a fault while V is formed leaves SDi at its input value, which the
    // comparison after a fault can see.
    c.SDi = t;
}

void OracleBaseArea(TConeValues& c) {
    double t = Store(kPi * c.R * c.R);
    c.SDi = Store(LD(t) * c.Angle * kOneOver360);
}

// The sum of squares stays in long double until q, then the root is rounded again. R = 3 and H = 4
// give q = 25, slant = 5 and S1 of about 47.124.
void OracleLateralArea(TConeValues& c) {
    const double q = Store(LD(c.R) * c.R + LD(c.H) * c.H);
    const double slant = Store(Root(q));
    c.S1 = Store(LD(slant) * kPi * c.R);
}

// S holds the base circle alone until the lateral area is done, so a fault in between leaves that
// partial value behind. R = 3 and H = 4 give 28.274 first and 75.398 at the end.
void OracleSurface(TConeValues& c) {
    c.S = Store(kPi * c.R * c.R);
    OracleLateralArea(c);
    c.S = Store(LD(c.S) + c.S1);
}

// Tripling V in long double keeps a V near the top of the double range from overflowing before the
// division.
void OracleHeight(TConeValues& c) {
    const double t = Store(kPi * c.R * c.R);
    c.H = Store(Divide(3 * LD(c.V), t));
}

void OracleRadius(TConeValues& c) {
    const double q = Store(Divide(3 * LD(c.V), c.H));
    const double a = Store(kOneOverPi * q);
    c.R = Store(Root(a));
}

// Each velocity is stored after its first quotient and again after the second is added, so both
// roundings count. With m1 = 2, m2 = 1, v01 = 3 and v02 = 0, v11 is 1 and v12 is 4. Masses that
// cancel, m1 = -m2, make every divisor zero.
void OracleCollision(double m1, double m2, double v01, double v02, double& v11, double& v12) {
    v11 = Store(Divide((LD(m1) - m2) * v01, LD(m1) + m2));
    v11 = Store(LD(v11) + Divide(2 * LD(m2) * v02, LD(m1) + m2));
    v12 = Store(Divide((LD(m2) - m1) * v02, LD(m2) + m1));
    v12 = Store(LD(v12) + Divide(2 * LD(m1) * v01, LD(m1) + m2));
}

void OracleMomentumEnergy(double m, double v, double& P, double& Ev) {
    P = Store(LD(m) * v);
    Ev = Store(0.5L * m * v * v);
}

// The differences and squares stay in long double, with x and y summed before z, since regrouping
// could change the last bit. From (0, 0, 0) to (1, 2, 2), s is 9 and the distance 3.
double OracleDistance(const double* in) {
    const LD dx = LD(in[0]) - in[3], dy = LD(in[1]) - in[4], dz = LD(in[2]) - in[5];
    const double s = Store((dx * dx + dy * dy) + dz * dz);
    return Store(Root(s));
}

// ---- the families: the model and its oracle over arrays of doubles ----------------

using Run = void (*)(const double* in, double* out);

// The lengths of inputs and outputs decide how many array elements are drawn and compared, so the
// names must stand in the order in which both runs index their arrays.
struct Family {
    const char* name;
    std::vector<const char*> inputs;
    std::vector<const char*> outputs;
    Run model, oracle;
    // Which outputs an overflow leaves behind is the model's own choice here.
    bool outputsAfterFaultMatter = true;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const Family& family, std::ostream* out) {
    *out << family.name;
}

// Must keep the order of the braces and of the values array in RunCone, because names and doubles
// are paired by index.
const std::vector<const char*> kConeMembers = {"R", "Angle", "S", "H", "V", "SDi", "S1"};
const std::vector<const char*> kParticle = {"x", "y", "z", "t", "m"};
const std::vector<const char*> kTwoParticles = {"x1", "y1", "z1", "t1", "m1",
                                                "x2", "y2", "z2", "t2", "m2"};

// With the command as a template argument, each instantiation is a plain function that fits Run,
// and model and oracle take the same path in and out.
template <void (*Command)(TConeValues&)> void RunCone(const double* in, double* out) {
    TConeValues cone{in[0], in[1], in[2], in[3], in[4], in[5], in[6]};
    const auto copyOut = [&] {
        const double values[] = {cone.R, cone.Angle, cone.S, cone.H, cone.V, cone.SDi, cone.S1};
        std::copy(std::begin(values), std::end(values), out);
    };
    try {
        Command(cone);
    } catch (...) {
        // Copies the members as the fault left them before passing it on; otherwise what a command
        // stored before failing could not be compared.
        copyOut();
        throw;
    }
    copyOut();
}

TD4Num Particle(const double* in) {
    TD4Num particle;
    particle.x = in[0];
    particle.y = in[1];
    particle.z = in[2];
    particle.t = in[3];
    particle.m = in[4];
    return particle;
}

void CopyParticle(const TD4Num& particle, double* out) {
    const double values[] = {particle.x, particle.y, particle.z, particle.t, particle.m};
    std::copy(std::begin(values), std::end(values), out);
}

void ModelSum(const double* in, double* out) {
    CopyParticle(Particle(in) + Particle(in + 5), out);
}

void ModelDifference(const double* in, double* out) {
    CopyParticle(Particle(in) - Particle(in + 5), out);
}

// Writes element by element, so an overflow in t would leave x, y and z already summed, whereas a
// throw from the model's operator skips CopyParticle altogether. The particle families therefore
// turn off outputsAfterFaultMatter.
void OracleSum(const double* in, double* out) {
    for (int i = 0; i < 5; ++i)
        out[i] = DoubleSum(in[i], in[i + 5]);
}

void OracleDifference(const double* in, double* out) {
    for (int i = 0; i < 5; ++i)
        out[i] = DoubleDifference(in[i], in[i + 5]);
}

void ModelDistance(const double* in, double* out) {
    // Any two recorded nodes: node a[0][1] and node a[1][2].
    static TCubeLattice lattice;
    // The lattice is static and outlives the call, so all six coordinates are set afresh each
    // time, at the indexes passed to NodeDistance below.
    lattice.NodeX[0][1][0] = in[0];
    lattice.NodeY[0][1][0] = in[1];
    lattice.NodeZ[0][1][0] = in[2];
    lattice.NodeX[1][2][0] = in[3];
    lattice.NodeY[1][2][0] = in[4];
    lattice.NodeZ[1][2][0] = in[5];
    out[0] = lattice.NodeDistance(0, 1, 1, 2);
}

void OracleDistanceRun(const double* in, double* out) {
    out[0] = OracleDistance(in);
}

// The name also seeds the family's random inputs and, stripped to letters and digits, names its
// test, so it must stay unique after stripping.
const Family kFamilies[] = {
    {"CalcVolume", kConeMembers, kConeMembers, RunCone<CalcVolume>, RunCone<OracleVolume>},
    {"CalcSurface", kConeMembers, kConeMembers, RunCone<CalcSurface>, RunCone<OracleSurface>},
    {"CalcBaseArea", kConeMembers, kConeMembers, RunCone<CalcBaseArea>, RunCone<OracleBaseArea>},
    {"CalcLateralArea", kConeMembers, kConeMembers, RunCone<CalcLateralArea>,
     RunCone<OracleLateralArea>},
    {"CalcHeight", kConeMembers, kConeMembers, RunCone<CalcHeight>, RunCone<OracleHeight>},
    {"CalcRadius", kConeMembers, kConeMembers, RunCone<CalcRadius>, RunCone<OracleRadius>},
    {"TD4Num sum", kTwoParticles, kParticle, ModelSum, OracleSum, false},
    {"TD4Num difference", kTwoParticles, kParticle, ModelDifference, OracleDifference, false},
    {"NodeDistance",
     {"x1", "y1", "z1", "x2", "y2", "z2"},
     {"distance"},
     ModelDistance,
     OracleDistanceRun},
    {"CalcCollision",
     {"m1", "m2", "v01", "v02"},
     {"v11", "v12"},
     [](const double* in, double* out) {
         CalcCollision(in[0], in[1], in[2], in[3], out[0], out[1]);
     },
     [](const double* in, double* out) {
         OracleCollision(in[0], in[1], in[2], in[3], out[0], out[1]);
     }},
    {"CalcMomentumEnergy",
     {"m", "v"},
     {"P", "Ev"},
     [](const double* in, double* out) { CalcMomentumEnergy(in[0], in[1], out[0], out[1]); },
     [](const double* in, double* out) { OracleMomentumEnergy(in[0], in[1], out[0], out[1]); }},
    {"CalcVelocity",
     {"m", "P"},
     {"v"},
     [](const double* in, double* out) { CalcVelocity(in[0], in[1], out[0]); },
     [](const double* in, double* out) { out[0] = Store(Divide(LD(in[1]), in[0])); }},
    {"CalcMass",
     {"P", "v"},
     {"m"},
     [](const double* in, double* out) { CalcMass(in[0], in[1], out[0]); },
     [](const double* in, double* out) { out[0] = Store(Divide(LD(in[0]), in[1])); }},
    {"CalcEnergyFromMomentum",
     {"P", "v"},
     {"Ev"},
     [](const double* in, double* out) { CalcEnergyFromMomentum(in[0], in[1], out[0]); },
     [](const double* in, double* out) { out[0] = Store(LD(in[0]) * 0.5L * in[1]); }},
};

// ---- inputs -----------------------------------------------------------------------

// Binary exponents where squares, cubes and products of two or three inputs cross the
// double range's ends.
double NearTheLimits(RandomOperands& random) {
    // For example, 2^512 squared is 2^1024, just too large, while 2^511 squared still fits; 2^-537
    // squared and 2^-358 cubed are both 2^-1074, the smallest positive double.
    static const int centres[] = {1023, 512, 511, 341, 340, 256, -1022, -1074, -537, -511, -358};
    const int centre = random.OneOf(centres);
    // The clamp keeps the range within exponents a finite double can have: centre 1023 gives 1020
    // to 1023, centre -1074 gives -1074 to -1071.
    return random.DoubleWithExponent(std::max(-1074, centre - 3), std::min(1023, centre + 3));
}

double SmallOrSpecial(RandomOperands& random) {
    static const double values[] = {0,
                                    -0.0,
                                    1,
                                    -1,
                                    2,
                                    3,
                                    0.5,
                                    360,
                                    180,
                                    -360,
                                    1e-8,
                                    0.001,
                                    std::numeric_limits<double>::quiet_NaN()};
    return random.Coin() ? random.OneOf(values) : random.Typed();
}

struct InputRow {
    const char* name;
    double (*draw)(RandomOperands& random);
};

double Typed(RandomOperands& random) {
    return random.Typed();
}

double AnyDouble(RandomOperands& random) {
    return random.AnyDouble();
}

// Declared ahead because the table below needs its address and its body needs the table.
double OfAnyKind(RandomOperands& random);

const InputRow kInputRows[] = {
    {"typed numbers", Typed},
    {"any doubles", AnyDouble},
    {"near the limits", NearTheLimits},
    {"zeros, signs and small numbers", SmallOrSpecial},
    {"each input of its own kind", OfAnyKind},
};

double OfAnyKind(RandomOperands& random) {
    // The bound leaves out index 4, this function's own row, which would recurse. A kind added
    // ahead of that row is drawn here only once the bound is raised.
    return kInputRows[random.Between(0, 3)].draw(random);
}

// The message of the fault the run ended with, "" when none.
std::string FaultOf(Run run, const double* in, double* out) {
    // Only EMathError counts as a fault; any other exception passes through and ends the test
    // body.
    try {
        run(in, out);
    } catch (const EMathError& error) {
        return error.Message();
    }
    return {};
}

// Runs the model and the oracle on the inputs; "" when they agree.
std::string Disagreement(const Family& family, const double* in) {
    double out[kMostInputs], expected[kMostInputs];
    std::fill(std::begin(out), std::end(out), kUnwritten);
    std::fill(std::begin(expected), std::end(expected), kUnwritten);
    // The other families get the same seed: if CalcMomentumEnergy faults before writing Ev, that
    // element still holds v.
    std::copy(in, in + family.inputs.size(), out); // the cone's state starts as its inputs
    std::copy(in, in + family.inputs.size(), expected);
    modelDomainErrors = oracleDomainErrors = 0;
    const std::string fault = FaultOf(family.model, in, out);
    const std::string expectedFault = FaultOf(family.oracle, in, expected);

    std::string differences;
    if (fault != expectedFault)
        differences += " fault \"" + fault + "\", the x87 \"" + expectedFault + "\";";
    if (modelDomainErrors != oracleDomainErrors)
        differences += " " + std::to_string(modelDomainErrors) + " domain errors, the x87 " +
                       std::to_string(oracleDomainErrors) + ";";
    // The oracle's fault decides: when only the model faults, the outputs are still compared.
    if (expectedFault.empty() || family.outputsAfterFaultMatter)
        for (std::size_t i = 0; i < family.outputs.size(); ++i)
            if (!Same(out[i], expected[i]))
                differences += std::string(" ") + family.outputs[i] + " " + Hex(out[i]) +
                               ", the x87 " + Hex(expected[i]) + ";";
    if (differences.empty())
        return {};
    std::string text = std::string(family.name) + " of";
    for (std::size_t i = 0; i < family.inputs.size(); ++i)
        text += std::string(" ") + family.inputs[i] + " = " + Hex(in[i]);
    return text + ":" + differences;
}

class FormulasBesideX87 : public testing::TestWithParam<Family> {
protected:
    ScopedReplacement<SqrtDomainErrorHandler> handler{SetSqrtDomainErrorHandler,
                                                      [](const char*) { ++modelDomainErrors; }};
};

TEST_P(FormulasBesideX87, AgreeOnEveryKindOfInput) {
    const Family& family = GetParam();
    for (const InputRow& row : kInputRows) {
        // Seeding from the two names makes each sequence independent of which other tests run. It
        // may differ between standard libraries, as std::hash does.
        RandomOperands random(std::hash<std::string>()(std::string(family.name) + row.name));
        long disagreements = 0;
        double in[kMostInputs];
        for (long i = 0; i < kEvaluationsPerRow; ++i) {
            for (std::size_t k = 0; k < family.inputs.size(); ++k)
                in[k] = row.draw(random);
            const std::string disagreement = Disagreement(family, in);
            // The count goes on past the reporting limit, so the total below is complete while the
            // messages stay few.
            if (!disagreement.empty() && ++disagreements <= kReportedPerRow)
                ADD_FAILURE() << row.name << ": " << disagreement;
        }
        EXPECT_EQ(disagreements, 0)
            << family.name << ", " << row.name << ": of " << kEvaluationsPerRow << " evaluations";
    }
}

INSTANTIATE_TEST_SUITE_P(Families, FormulasBesideX87, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& info) {
                             std::string name;
                             // GoogleTest does not accept spaces in test names, so "TD4Num sum"
                             // becomes TD4Numsum. The cast matters because std::isalnum is
                             // undefined for negative char values.
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

} // namespace
} // namespace x87
