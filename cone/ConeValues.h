#pragma once
// The cone model: the seven values of a cone-like body (a right cone of height H over a
// full circle of radius R, or a sector of it of Angle degrees) and the six commands that
// derive some of them from others. A command reads some members and overwrites only the
// ones it computes; a fault (EZeroDivide, EInvalidOp, EOverflow) leaves the member being
// computed and all later ones as they were. A negative square root yields NaN.

#include "shell/number/BitCast.h"

#include <cstdint>

struct TConeValues {
    // The start values are the 15-digit texts of what the commands give for
    // R = 1, H = 1, Angle = 360, not those results themselves.
    double R = 1;
    double Angle = 360;
    double S = BitCast<double>(std::uint64_t{0x401E5680C4FF7971}); // 7.58447559174816
    double H = 1;
    double V = BitCast<double>(std::uint64_t{0x3FF0C152382D7370});   // 1.0471975511966
    double SDi = BitCast<double>(std::uint64_t{0x400921FB54442D11}); // 3.14159265358979
    double S1 = BitCast<double>(std::uint64_t{0x4011C5831ADD62E8});  // 4.44288293815837
};

// Reads R, Angle, H; writes SDi = pi R^2 Angle / 360 and V = SDi H / 3.
void CalcVolume(TConeValues& cone);
// Reads R, H; writes S1 = pi R sqrt(R^2 + H^2) and S = pi R^2 + S1 (full circle).
void CalcSurface(TConeValues& cone);
// Reads R, Angle; writes SDi = pi R^2 Angle / 360.
void CalcBaseArea(TConeValues& cone);
// Reads R, H; writes S1 = pi R sqrt(R^2 + H^2).
void CalcLateralArea(TConeValues& cone);
// Reads V, R; writes H = 3 V / (pi R^2) (full circle).
void CalcHeight(TConeValues& cone);
// Reads V, H; writes R = sqrt(3 V / (pi H)) (full circle).
void CalcRadius(TConeValues& cone);
