#pragma once
// The two-ball window's six values and its edits: the four inputs, read in the order m1,
// m2, v01, v02 and never shown, and the two results, shown v11 then v12 and never read.

#include "shell/number/FieldTable.h"

struct TTwoBallValues {
    double m1 = 0;
    double m2 = 0;
    double v01 = 0;
    double v02 = 0;
    double v11 = 0;
    double v12 = 0;
};

inline constexpr TField<TTwoBallValues> kTwoBallInputs[] = {
    {"EditM1", Member<&TTwoBallValues::m1>},
    {"EditM2", Member<&TTwoBallValues::m2>},
    {"EditV01", Member<&TTwoBallValues::v01>},
    {"EditV02", Member<&TTwoBallValues::v02>},
};

inline constexpr TField<TTwoBallValues> kTwoBallResults[] = {
    {"EditV11", Member<&TTwoBallValues::v11>},
    {"EditV12", Member<&TTwoBallValues::v12>},
};
