#include "cone/ConeValues.h"

#include "shell/number/Arithmetic.h"

namespace {

// pi is the double nearest pi; the two reciprocals are the extended values nearest
// 1/360 and 1/pi, so that dividing by them is a multiplication.
constexpr Extended kPi = 3.141592653589793;
constexpr Extended kOneOver360 = Extended::FromX87Bits(0x3FF6, 0xB60B60B60B60B60B);
constexpr Extended kOneOverPi = Extended::FromX87Bits(0x3FFD, 0xA2F9836E4E4416F4);
constexpr Extended kOneThird = 1.0 / 3.0; // the double nearest 1/3
constexpr Extended kThree = 3;

// pi R R, stored.
double FullBaseArea(double R) {
    return Store(kPi * R * R);
}

// The sector's share of the base: t Angle / 360, stored.
double SectorArea(const TConeValues& cone) {
    const Extended t = FullBaseArea(cone.R);
    return Store(t * cone.Angle * kOneOver360);
}

// pi R times the slant height sqrt(R R + H H), stored.
double LateralArea(double R, double H) {
    const double q = Store(static_cast<Extended>(R) * R + static_cast<Extended>(H) * H);
    const double slant = Store(Sqrt(q));
    return Store(slant * kPi * R);
}

} // namespace

void CalcVolume(TConeValues& cone) {
    const double t = SectorArea(cone);
    cone.V = Store(kOneThird * t * cone.H);
    cone.SDi = t;
}

void CalcSurface(TConeValues& cone) {
    cone.S = FullBaseArea(cone.R);
    cone.S1 = LateralArea(cone.R, cone.H);
    cone.S = Store(static_cast<Extended>(cone.S) + cone.S1);
}

void CalcBaseArea(TConeValues& cone) {
    cone.SDi = SectorArea(cone);
}

void CalcLateralArea(TConeValues& cone) {
    cone.S1 = LateralArea(cone.R, cone.H);
}

void CalcHeight(TConeValues& cone) {
    const double t = FullBaseArea(cone.R);
    cone.H = Store(Divide(kThree * cone.V, t));
}

void CalcRadius(TConeValues& cone) {
    const double q = Store(Divide(kThree * cone.V, cone.H));
    const double a = Store(kOneOverPi * q);
    cone.R = Store(Sqrt(a));
}
