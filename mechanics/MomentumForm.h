#pragma once
// The mass, velocity, momentum and energy dialog "质量、速度、动能和动量的计算" as data: in one
// group, the four labelled edits in a left column and the four command buttons in a right
// column; the close button under the group.

#include "mechanics/MomentumCommands.h"
#include "shell/forms/FieldCalculator.h"
#include "shell/forms/FormList.h"

namespace momentum_form {
using enum TControlKind;

// A table: a control a line or two.
// clang-format off
inline constexpr TControlDescription kControls[] = {
    {.kind = GroupBox, .name = "GroupBox1", .rect = {0, 0, 385, 225}, .caption = "计算区"},
    {.kind = Edit, .name = "EditM", .parent = "GroupBox1", .rect = {8, 32, 121, 20},
     .caption = "质量m（kg）：", .text = "1"},
    {.kind = Edit, .name = "EditV", .parent = "GroupBox1", .rect = {8, 80, 121, 20},
     .caption = "速度v（m/s）：", .text = "1"},
    {.kind = Edit, .name = "EditP", .parent = "GroupBox1", .rect = {8, 128, 121, 20},
     .caption = "动量P（N*s）：", .text = "1"},
    {.kind = Edit, .name = "EditEv", .parent = "GroupBox1", .rect = {8, 176, 121, 20},
     .caption = "动能Ev（J）：", .text = "1"},
    {.kind = BitBtn, .name = "BtnCalcP", .parent = "GroupBox1", .rect = {136, 128, 241, 25},
     .caption = "根据质量m和速度v计算动量P/动能Ev"},
    {.kind = BitBtn, .name = "BtnCalcEv", .parent = "GroupBox1", .rect = {136, 176, 241, 25},
     .caption = "根据动量p和速度v计算动能Ev"},
    {.kind = BitBtn, .name = "BtnCalcM", .parent = "GroupBox1", .rect = {136, 32, 241, 25},
     .caption = "根据速度v和动量P计算质量m"},
    {.kind = BitBtn, .name = "BtnCalcV", .parent = "GroupBox1", .rect = {136, 80, 241, 25},
     .caption = "根据质量m和动量P计算速度v"},
    // Made last, so that the focus starts in the group, which comes first in the tab order.
    {.kind = CloseButton, .name = "BtnClose", .rect = {144, 232, 113, 25}, .caption = "关闭&Close"},
};

inline constexpr const char* kTabOrder[] = {
    "EditM", "EditV", "EditP", "EditEv", "BtnCalcP", "BtnCalcEv", "BtnCalcM", "BtnCalcV", "BtnClose",
};
// clang-format on

} // namespace momentum_form

inline constexpr TFormDescription kMomentumForm{
    .name = "FrmCalcMVEv",
    .caption = "质量、速度、动能和动量的计算",
    .clientWidth = 392,
    .clientHeight = 264,
    .border = TBorder::Dialog,
    .controls = momentum_form::kControls,
    .tabOrder = momentum_form::kTabOrder,
};

inline constexpr TFormEntry kMomentumEntry{
    .form = kMomentumForm,
    .item = {.menu = "MnuPhy", .name = "MnuCalcMVPEv", .caption = "物体速度质量动量动能的计算&E"},
    .newCalculator = []() -> std::unique_ptr<TCalculator> {
        return std::make_unique<TFieldCalculator<TMomentumValues>>(kMomentumFields,
                                                                   kMomentumCommands);
    },
};
