#pragma once
// The lattice dialog "计算立方体晶体的数据" as data, in a sizeable frame: in one group, the four
// labelled edits a, b, c and M with the cell's picture and the command button below them
// and the auto-clear check box at the bottom, the report's memo on the right; the close
// button under the group.

#include "lattice/LatticeCalculator.h"
#include "lattice/LatticeReport.h"
#include "shell/forms/FormList.h"

namespace lattice_form {
using enum TControlKind;

// A table: a control a line or two.
// clang-format off
inline constexpr TControlDescription kControls[] = {
    {.kind = CloseButton, .name = "BtnClose", .rect = {240, 424, 97, 25}, .caption = "关闭&Close"},
    {.kind = GroupBox, .name = "GrpValues", .rect = {0, 0, 561, 417}, .caption = "计算数据区"},
    {.kind = Edit, .name = "EditA", .parent = "GrpValues", .rect = {8, 40, 177, 20},
     .caption = "晶体轴a的长度（米）：", .text = "1E-3"},
    {.kind = Edit, .name = "EditC", .parent = "GrpValues", .rect = {8, 120, 177, 20},
     .caption = "晶体轴c的长度（米）：", .text = "1E-3"},
    {.kind = Edit, .name = "EditB", .parent = "GrpValues", .rect = {8, 80, 177, 20},
     .caption = "晶体轴b的长度（米）：", .text = "1E-3"},
    {.kind = Edit, .name = "EditM", .parent = "GrpValues", .rect = {8, 160, 177, 20},
     .caption = "晶体晶格点质点质量（kg）：", .text = "1E-8"},
    {.kind = Memo, .name = "Memo", .parent = "GrpValues", .rect = {200, 40, 353, 369},
     .text = "就绪\n", .accessibleName = "显示区"},
    {.kind = BitBtn, .name = "BtnCalc", .parent = "GrpValues", .rect = {8, 328, 177, 25},
     .caption = "计算晶格数据>>"},
    {.kind = CheckBox, .name = kLatticeAutoClearCheck, .parent = "GrpValues",
     .rect = {8, 392, 177, 17}, .caption = "每次显示前清空显示区", .checked = true},
    // Its black lines would vanish on a dark palette: line art.
    {.kind = Image, .name = "ImgCy", .parent = "GrpValues", .rect = {8, 192, 177, 121},
     .accessibleName = "立方体晶体的晶轴a、b、c",
     .accessibleDescription =
         "立方体的透视图：晶体轴a是横向的上棱，b是伸向深处的上棱，c是右侧的竖直棱",
     .picture = "lattice/resources/lattice-cell.png", .lineArt = true},
};

inline constexpr const char* kTabOrder[] = {
    "BtnClose", "EditA", "EditC", "EditB", "EditM", "Memo", "BtnCalc", kLatticeAutoClearCheck,
};
// clang-format on

} // namespace lattice_form

// The outer 573 x 480 less a sizeable frame and title bar.
inline constexpr TFormDescription kLatticeForm{
    .name = "FrmCalcCube",
    .caption = "计算立方体晶体的数据",
    .clientWidth = 565,
    .clientHeight = 453,
    .border = TBorder::Sizeable,
    .controls = lattice_form::kControls,
    .tabOrder = lattice_form::kTabOrder,
};

inline constexpr TFormEntry kLatticeEntry{
    .form = kLatticeForm,
    .item = {.menu = "MnuPhy", .name = "MnuCube", .caption = "立方体晶体的模拟计算&Cube"},
    .newCalculator = []() -> std::unique_ptr<TCalculator> {
        return std::make_unique<TLatticeCalculator>();
    },
};
