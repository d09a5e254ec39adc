#pragma once
// The cone dialog "圆锥体体积表面积等的计算" as data: on a page control's one tab sheet, seven
// labelled edits in a left column and the six command buttons in a right column, each
// beside the edit of the value it computes; below, the close button. Its calculator runs
// the six commands of kConeCommands over the seven values of kConeFields and shows the
// values once the window is built, which replaces the start texts "1.0", "360", "0.333"
// and the empty ones before the first showing.

#include "cone/ConeCommands.h"
#include "cone/ConeFields.h"
#include "shell/forms/FieldCalculator.h"
#include "shell/forms/FormList.h"

namespace cone_form {
using enum TControlKind;

// A table: a control a line or two.
// clang-format off
inline constexpr TControlDescription kControls[] = {
    {.kind = CloseButton, .name = "BtnClose", .rect = {168, 424, 97, 25}, .caption = "关闭&Close"},
    {.kind = PageControl, .name = "PageControl1", .rect = {0, 0, 433, 417}},
    {.kind = TabSheet, .name = "TabYuanZhui", .parent = "PageControl1", .rect = {2, 24, 429, 391},
     .caption = "计算类似圆锥的物体"},
    {.kind = GroupBox, .name = "GroupBox1", .parent = "TabYuanZhui", .rect = {0, 0, 417, 321},
     .caption = "计算区"},
    {.kind = Edit, .name = "EditYuanZhuiR", .parent = "GroupBox1", .rect = {8, 32, 249, 20},
     .caption = "类似圆锥的底面的半径R：", .text = "1.0"},
    {.kind = Edit, .name = "EditYuanZhuiDiJiao", .parent = "GroupBox1", .rect = {8, 72, 249, 20},
     .caption = "圆锥底面面积的有效覆盖角度（角度）Angle：", .text = "360"},
    {.kind = Edit, .name = "EditYuanZhuiH", .parent = "GroupBox1", .rect = {8, 112, 249, 20},
     .caption = "圆锥的高H："},
    {.kind = Edit, .name = "EditYuanZhuiV", .parent = "GroupBox1", .rect = {8, 160, 249, 20},
     .caption = "圆锥的体积V（包括有效底面角度）：", .text = "0.333"},
    {.kind = BitBtn, .name = "BtnCalcV", .parent = "GroupBox1", .rect = {264, 160, 145, 25},
     .caption = "用R、Angle、H计算V"},
    {.kind = Edit, .name = "EditYuanZhuiS", .parent = "GroupBox1", .rect = {8, 200, 249, 20},
     .caption = "圆锥的表面积S："},
    {.kind = BitBtn, .name = "BitBtn2", .parent = "GroupBox1", .rect = {264, 192, 145, 25},
     .caption = "用R、Angle、H计算S"},
    {.kind = Edit, .name = "EditYuanZhuiSDi", .parent = "GroupBox1", .rect = {8, 240, 249, 20},
     .caption = "圆锥的底面积SDi："},
    {.kind = Edit, .name = "EditYuanZhuiS1", .parent = "GroupBox1", .rect = {8, 280, 249, 20},
     .caption = "圆锥的侧面积S1："},
    {.kind = BitBtn, .name = "BtnCalcYuanZhuiH", .parent = "GroupBox1", .rect = {264, 112, 145, 25},
     .caption = "用V、R计算H"},
    {.kind = BitBtn, .name = "CalcYuanZhuiR", .parent = "GroupBox1", .rect = {264, 32, 145, 25},
     .caption = "用V、H计算R"},
    {.kind = BitBtn, .name = "BtnCalcSDi", .parent = "GroupBox1", .rect = {264, 232, 145, 25},
     .caption = "用R、Angle计算SDi"},
    {.kind = BitBtn, .name = "BtnCalcS1", .parent = "GroupBox1", .rect = {264, 280, 145, 25},
     .caption = "用R、H计算S1"},
};

inline constexpr const char* kTabOrder[] = {
    "BtnClose", "PageControl1", "EditYuanZhuiR", "EditYuanZhuiDiJiao", "EditYuanZhuiH",
    "EditYuanZhuiV", "BtnCalcV", "EditYuanZhuiS", "BitBtn2", "EditYuanZhuiSDi",
    "EditYuanZhuiS1", "BtnCalcYuanZhuiH", "CalcYuanZhuiR", "BtnCalcSDi", "BtnCalcS1",
};
// clang-format on

} // namespace cone_form

inline constexpr TFormDescription kConeForm{
    .name = "FrmCalcV",
    .caption = "圆锥体体积表面积等的计算",
    .clientWidth = 437,
    .clientHeight = 449,
    .border = TBorder::Dialog,
    .controls = cone_form::kControls,
    .tabOrder = cone_form::kTabOrder,
};

inline constexpr TFormEntry kConeEntry{
    .form = kConeForm,
    .item = {.menu = "Math1", .name = "MnuV", .caption = "圆锥体的体积表面积等的计算&V"},
    .newCalculator = []() -> std::unique_ptr<TCalculator> {
        return std::make_unique<TFieldCalculator<TConeValues>>(kConeFields, kConeCommands,
                                                               TShowsValues{.whenCreated = true});
    },
};
