#pragma once
// The particle dialog "4维参数质点的基本计算" as data: in one group, three columns of five
// labelled edits (particle 1, particle 2, the result; x, y, z, t, m from the top), the add,
// subtract and copy buttons below them; the close button under the group. Column 1 is
// walked x, t, z, y, m, columns 2 and 3 from the bottom row up.

#include "particle4d/ParticleCalculator.h"
#include "shell/forms/FormList.h"

namespace particle_form {
using enum TControlKind;

// A table: a control a line or two.
// clang-format off
inline constexpr TControlDescription kControls[] = {
    {.kind = GroupBox, .name = "Grp", .rect = {0, 0, 425, 257}, .caption = "Grp参数计算区"},
    {.kind = Edit, .name = "Edit1x", .parent = "Grp", .rect = {8, 40, 121, 20}, .caption = "质点1坐标x"},
    {.kind = Edit, .name = "Edit1y", .parent = "Grp", .rect = {8, 80, 121, 20}, .caption = "质点1坐标y"},
    {.kind = Edit, .name = "Edit1z", .parent = "Grp", .rect = {8, 120, 121, 20}, .caption = "质点1坐标z"},
    {.kind = Edit, .name = "Edit1t", .parent = "Grp", .rect = {8, 160, 121, 20},
     .caption = "质点1时间坐标t"},
    {.kind = Edit, .name = "Edit1m", .parent = "Grp", .rect = {8, 200, 121, 20}, .caption = "质点1质量m"},
    {.kind = Edit, .name = "Edit2x", .parent = "Grp", .rect = {152, 40, 121, 20}, .caption = "质点2坐标x"},
    {.kind = Edit, .name = "Edit2y", .parent = "Grp", .rect = {152, 80, 121, 20}, .caption = "质点2坐标y"},
    {.kind = Edit, .name = "Edit2z", .parent = "Grp", .rect = {152, 120, 121, 20}, .caption = "质点2坐标z"},
    {.kind = Edit, .name = "Edit2t", .parent = "Grp", .rect = {152, 160, 121, 20},
     .caption = "质点2时间坐标t"},
    {.kind = Edit, .name = "Edit2m", .parent = "Grp", .rect = {152, 200, 121, 20},
     .caption = "质点2质量m"},
    {.kind = Edit, .name = "EditResultx", .parent = "Grp", .rect = {296, 40, 121, 20},
     .caption = "结果质点坐标x"},
    {.kind = Edit, .name = "EditResulty", .parent = "Grp", .rect = {296, 80, 121, 20},
     .caption = "结果质点坐标y"},
    {.kind = Edit, .name = "EditResultz", .parent = "Grp", .rect = {296, 120, 121, 20},
     .caption = "结果质点坐标z"},
    {.kind = Edit, .name = "EditResultt", .parent = "Grp", .rect = {296, 160, 121, 20},
     .caption = "结果质点时间坐标t"},
    {.kind = Edit, .name = "EditResultm", .parent = "Grp", .rect = {296, 200, 121, 20},
     .caption = "结果质点质量m"},
    {.kind = BitBtn, .name = "Btn1And2Add", .parent = "Grp", .rect = {8, 224, 121, 25},
     .caption = "质点1和质点2相加"},
    {.kind = BitBtn, .name = "Btn1And2Sub", .parent = "Grp", .rect = {152, 224, 121, 25},
     .caption = "质点1和质点2相减"},
    {.kind = BitBtn, .name = "BtnCopyResult", .parent = "Grp", .rect = {280, 224, 137, 25},
     .caption = "复制结果质点到剪切板"},
    {.kind = CloseButton, .name = "BitBtn1", .rect = {160, 264, 105, 25}, .caption = "关闭&Close"},
};

inline constexpr const char* kTabOrder[] = {
    "Edit1x", "Edit1t", "Edit1z", "Edit1y", "Edit1m", "Edit2m", "Edit2t", "Edit2z", "Edit2y", "Edit2x",
    "EditResultm", "EditResultt", "EditResultz", "EditResulty", "EditResultx", "Btn1And2Add",
    "Btn1And2Sub", "BtnCopyResult", "BitBtn1",
};
// clang-format on

} // namespace particle_form

inline constexpr TFormDescription kParticleForm{
    .name = "FrmCalc4DNums",
    .caption = "4维参数质点的基本计算",
    .clientWidth = 429,
    .clientHeight = 294,
    .border = TBorder::Dialog,
    .controls = particle_form::kControls,
    .tabOrder = particle_form::kTabOrder,
};

inline constexpr TFormEntry kParticleEntry{
    .form = kParticleForm,
    .item = {.menu = "Math1", .name = "Mnu4D", .caption = "4维数据点基本计算&4D"},
    .newCalculator = []() -> std::unique_ptr<TCalculator> {
        return std::make_unique<TParticleCalculator>();
    },
};
