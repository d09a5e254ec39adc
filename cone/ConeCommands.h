#pragma once
// The cone window's six commands, each by the objectName of its button: every one reads
// the seven edits (kConeFields), runs one cone command and shows the seven values.

#include "cone/ConeValues.h"
#include "shell/number/CommandTable.h"

using TConeCommand = void(TConeValues&);

inline constexpr TCommand<TConeCommand> kConeCommands[] = {
    {"BtnCalcV", CalcVolume},       {"BitBtn2", CalcSurface},         {"BtnCalcSDi", CalcBaseArea},
    {"BtnCalcS1", CalcLateralArea}, {"BtnCalcYuanZhuiH", CalcHeight}, {"CalcYuanZhuiR", CalcRadius},
};
