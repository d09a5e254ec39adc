#pragma once
// The two-ball collision dialog "2球的一维碰撞运动计算" as data: in one group, the two masses
// and the two velocities before the collision, a line that says how the balls move, the
// command button and the two velocities after it; the close button under the group. Its
// calculator reads the four inputs and shows the two results only.

#include "mechanics/TwoBallCommands.h"
#include "shell/forms/FieldCalculator.h"
#include "shell/forms/FormList.h"

namespace two_ball_form {
using enum TControlKind;

// A table: a control a line or two.
// clang-format off
inline constexpr TControlDescription kControls[] = {
    {.kind = GroupBox, .name = "GroupBox1", .rect = {0, 0, 369, 249}, .caption = "计算框"},
    {.kind = Edit, .name = "EditM1", .parent = "GroupBox1", .rect = {8, 48, 177, 20},
     .caption = "第1个球的质量m1（kg）：", .text = "1"},
    {.kind = Edit, .name = "EditM2", .parent = "GroupBox1", .rect = {192, 48, 169, 20},
     .caption = "第2个球的质量m2（kg）：", .text = "1"},
    {.kind = Edit, .name = "EditV01", .parent = "GroupBox1", .rect = {8, 96, 177, 20},
     .caption = "第一个球的初始速度v01(m/s)：", .text = "2"},
    {.kind = Edit, .name = "EditV02", .parent = "GroupBox1", .rect = {192, 96, 169, 20},
     .caption = "第2个球的初始速度v02(m/s)：", .text = "1"},
    {.kind = Label, .name = "Label1", .parent = "GroupBox1", .rect = {8, 128, 353, 12},
     .caption = "第1个球和第2个球的速度方向相同，1球在2球的后面追赶2球。"},
    {.kind = Edit, .name = "EditV11", .parent = "GroupBox1", .rect = {8, 216, 177, 20},
     .caption = "第1个球碰撞后速度v11（m/s）：", .text = "-"},
    {.kind = Edit, .name = "EditV12", .parent = "GroupBox1", .rect = {192, 216, 169, 20},
     .caption = "第2个球碰撞后速度v12（m/s）：", .text = "-"},
    {.kind = BitBtn, .name = "BtnCalc", .parent = "GroupBox1", .rect = {8, 152, 353, 25},
     .caption = "计算碰撞后1球和2球的速度"},
    {.kind = CloseButton, .name = "BtnClose", .rect = {136, 256, 105, 25}, .caption = "关闭&Close"},
};

inline constexpr const char* kTabOrder[] = {
    "EditM1", "EditM2", "EditV01", "EditV02", "EditV11", "EditV12", "BtnCalc", "BtnClose",
};
// clang-format on

} // namespace two_ball_form

inline constexpr TFormDescription kTwoBallForm{
    .name = "Frm2Ball",
    .caption = "2球的一维碰撞运动计算",
    .clientWidth = 373,
    .clientHeight = 294,
    .border = TBorder::Dialog,
    .controls = two_ball_form::kControls,
    .tabOrder = two_ball_form::kTabOrder,
};

inline constexpr TFormEntry kTwoBallEntry{
    .form = kTwoBallForm,
    .item = {.menu = "MnuPhy", .name = "Mnu2Ball", .caption = "两球的一维碰撞运动&1"},
    .newCalculator = []() -> std::unique_ptr<TCalculator> {
        return std::make_unique<TFieldCalculator<TTwoBallValues>>(kTwoBallInputs, kTwoBallResults,
                                                                  kTwoBallCommands);
    },
};
