#pragma once
// The mass, velocity, momentum and energy window's four commands, each by the objectName
// of its button: every one reads the four edits (kMomentumFields), applies its formula and
// shows the four values.

#include "mechanics/MomentumFields.h"
#include "mechanics/Uyundongxue.h"
#include "shell/number/CommandTable.h"

using TMomentumCommand = void(TMomentumValues&);

inline constexpr TCommand<TMomentumCommand> kMomentumCommands[] = {
    {"BtnCalcP", [](TMomentumValues& x) { CalcMomentumEnergy(x.m, x.v, x.P, x.Ev); }},
    {"BtnCalcEv", [](TMomentumValues& x) { CalcEnergyFromMomentum(x.P, x.v, x.Ev); }},
    {"BtnCalcM", [](TMomentumValues& x) { CalcMass(x.P, x.v, x.m); }},
    {"BtnCalcV", [](TMomentumValues& x) { CalcVelocity(x.m, x.P, x.v); }},
};
