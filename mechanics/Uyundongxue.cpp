/*
 * Evaluates the formulas in Extended and narrows each result to double through Store.
 */
#include "mechanics/Uyundongxue.h"

#include "shell/number/Arithmetic.h"

namespace {

constexpr Extended kTwo = 2;
constexpr Extended kHalf = 0.5;

} // namespace

void CalcCollision(double m1, double m2, double v01, double v02, double& v11, double& v12) {
    const Extended x1 = m1;
    const Extended x2 = m2;
    // Each velocity is stored twice, the second step adding to the rounded first. Masses 1 and 1
    // with velocities 2 and 1 give v11 = 0, then 1, and v12 = 0, then 2.
    v11 = Store(Divide((x1 - x2) * v01, x1 + x2));
    v11 = Store(v11 + Divide(kTwo * m2 * v02, x1 + x2));
    v12 = Store(Divide((x2 - x1) * v02, x2 + x1));
    v12 = Store(v12 + Divide(kTwo * m1 * v01, x1 + x2));
}

void CalcMomentumEnergy(double m, double v, double& P, double& Ev) {
    P = Store(static_cast<Extended>(m) * v);
    Ev = Store(kHalf * m * v * v);
}

void CalcVelocity(double m, double P, double& v) {
    v = Store(Divide(P, m));
}

void CalcMass(double P, double v, double& m) {
    m = Store(Divide(P, v));
}

void CalcEnergyFromMomentum(double P, double v, double& Ev) {
    Ev = Store(static_cast<Extended>(P) * kHalf * v);
}
