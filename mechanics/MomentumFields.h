#pragma once
// The mass, velocity, momentum and energy window's four values and its four edits, bound
// one-to-one and read and shown in the order m, v, P, Ev.

#include "shell/number/FieldTable.h"

struct TMomentumValues {
    double m = 0;  // kg
    double v = 0;  // m/s
    double P = 0;  // N*s
    double Ev = 0; // J
};

inline constexpr TField<TMomentumValues> kMomentumFields[] = {
    {"EditM", Member<&TMomentumValues::m>},
    {"EditV", Member<&TMomentumValues::v>},
    {"EditP", Member<&TMomentumValues::P>},
    {"EditEv", Member<&TMomentumValues::Ev>},
};
