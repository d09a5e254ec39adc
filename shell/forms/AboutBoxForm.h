#pragma once
// The About box "关于本软件About" as data: on a bevelled panel the program's icon, name and
// version and the rights notice; below it the OK button, the default one, which closes the
// box. It runs no command.

#include "shell/forms/FormList.h"
#include "shell/forms/ProductFacts.h"

namespace about_box_form {
using enum TControlKind;

// A table: a control a line or two.
// clang-format off
inline constexpr TControlDescription kControls[] = {
    {.kind = Panel, .name = "Panel1", .rect = {8, 8, 281, 161}},
    {.kind = Image, .name = "ProgramIcon", .parent = "Panel1", .rect = {8, 8, 41, 33},
     .accessibleName = VELQORN_PRODUCT_NAME "的图标",
     .picture = "shell/resources/velqorn-256.png", .stretch = true},
    {.kind = Label, .name = "ProductName", .parent = "Panel1", .rect = {64, 16, 181, 13},
     .caption = Product::kName},
    {.kind = Label, .name = "Version", .parent = "Panel1", .rect = {64, 40, 97, 13},
     .caption = Product::kVersionText},
    {.kind = Label, .name = "Copyright", .parent = "Panel1", .rect = {8, 80, 0, 0},
     .caption = Product::kRightsNotice},
    {.kind = Button, .name = "OKButton", .rect = {111, 180, 75, 25}, .caption = "关闭&OK",
     .closes = true, .isDefault = true},
};

inline constexpr const char* kTabOrder[] = {"Panel1", "OKButton"};
// clang-format on

} // namespace about_box_form

inline constexpr TFormDescription kAboutBoxForm{
    .name = "AboutBox",
    .caption = "关于本软件About",
    .clientWidth = 298,
    .clientHeight = 213,
    .border = TBorder::Dialog,
    .controls = about_box_form::kControls,
    .tabOrder = about_box_form::kTabOrder,
};

inline constexpr TFormEntry kAboutBoxEntry{
    .form = kAboutBoxForm,
    .item = {.menu = "MnuHelp", .name = "MnuAbout", .caption = "关于本软件&About"},
    .newCalculator = nullptr,
};
