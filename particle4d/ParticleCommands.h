#pragma once
// The particle window's two arithmetic commands, each by the objectName of its button:
// each reads the fifteen edits (kParticleFields), forms NumResult = Num1 +/- Num2 and
// shows the fifteen values. Its third button, the copy, is ParticleCopy.h's.

#include "particle4d/ParticleFields.h"
#include "shell/number/CommandTable.h"

using TParticleCommand = void(TParticleValues&);

inline constexpr TCommand<TParticleCommand> kParticleCommands[] = {
    {"Btn1And2Add", [](TParticleValues& p) { p.NumResult = p.Num1 + p.Num2; }},
    {"Btn1And2Sub", [](TParticleValues& p) { p.NumResult = p.Num1 - p.Num2; }},
};
