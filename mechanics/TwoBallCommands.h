#pragma once
// The two-ball window's one command by the objectName of its button: it reads the four
// inputs (kTwoBallInputs), computes both velocities after the collision and shows the two
// results (kTwoBallResults).

#include "mechanics/TwoBallFields.h"
#include "mechanics/Uyundongxue.h"
#include "shell/number/CommandTable.h"

using TTwoBallCommand = void(TTwoBallValues&);

inline constexpr TCommand<TTwoBallCommand> kTwoBallCommands[] = {
    {"BtnCalc", [](TTwoBallValues& b) { CalcCollision(b.m1, b.m2, b.v01, b.v02, b.v11, b.v12); }},
};
