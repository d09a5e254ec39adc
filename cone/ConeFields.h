#pragma once
// The cone window's seven edits, each bound to its cone value, in the order in which the
// window reads and shows them: Angle, H, R, S, V, S1, SDi. A bad text therefore leaves
// the values after it in this order, not in the order of the edits on screen.

#include "cone/ConeValues.h"
#include "shell/number/FieldTable.h"

inline constexpr TField<TConeValues> kConeFields[] = {
    {"EditYuanZhuiDiJiao", Member<&TConeValues::Angle>},
    {"EditYuanZhuiH", Member<&TConeValues::H>},
    {"EditYuanZhuiR", Member<&TConeValues::R>},
    {"EditYuanZhuiS", Member<&TConeValues::S>},
    {"EditYuanZhuiV", Member<&TConeValues::V>},
    {"EditYuanZhuiS1", Member<&TConeValues::S1>},
    {"EditYuanZhuiSDi", Member<&TConeValues::SDi>},
};
