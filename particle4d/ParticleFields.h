#pragma once
// The particle window's values, particle 1, particle 2 and the result (declared and so
// constructed in this order), and its fifteen edits bound to their components, in the
// order in which the window reads and shows them: particle 1, particle 2, the result;
// each x, y, z, t, m. The result's edits are read too, although add and subtract then
// overwrite the result.

#include "particle4d/Ud4num.h"
#include "shell/number/FieldTable.h"

struct TParticleValues {
    TD4Num Num1;
    TD4Num Num2;
    TD4Num NumResult;
};

inline constexpr TField<TParticleValues> kParticleFields[] = {
    {"Edit1x", Member<&TParticleValues::Num1, &TD4Num::x>},
    {"Edit1y", Member<&TParticleValues::Num1, &TD4Num::y>},
    {"Edit1z", Member<&TParticleValues::Num1, &TD4Num::z>},
    {"Edit1t", Member<&TParticleValues::Num1, &TD4Num::t>},
    {"Edit1m", Member<&TParticleValues::Num1, &TD4Num::m>},
    {"Edit2x", Member<&TParticleValues::Num2, &TD4Num::x>},
    {"Edit2y", Member<&TParticleValues::Num2, &TD4Num::y>},
    {"Edit2z", Member<&TParticleValues::Num2, &TD4Num::z>},
    {"Edit2t", Member<&TParticleValues::Num2, &TD4Num::t>},
    {"Edit2m", Member<&TParticleValues::Num2, &TD4Num::m>},
    {"EditResultx", Member<&TParticleValues::NumResult, &TD4Num::x>},
    {"EditResulty", Member<&TParticleValues::NumResult, &TD4Num::y>},
    {"EditResultz", Member<&TParticleValues::NumResult, &TD4Num::z>},
    {"EditResultt", Member<&TParticleValues::NumResult, &TD4Num::t>},
    {"EditResultm", Member<&TParticleValues::NumResult, &TD4Num::m>},
};
