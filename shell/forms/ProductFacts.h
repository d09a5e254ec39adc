#pragma once
// What the program says of itself, stated once: the product's name, the title under which
// the application and its main window run ("Velqorn数学物理计算工具2021"), the version the
// About box shows ("版本号：2021") and the rights notice of the status bar and the About box
// ("版权所有 © 2021 Velqorn数学物理计算工具"), UTF-8. The desktop entry and the metainfo in
// packaging/ say the same to the desktop.

// Literals, so that the form descriptions can hold the texts made of them.
#define VELQORN_PRODUCT_NAME "Velqorn数学物理计算工具"
#define VELQORN_PRODUCT_YEAR "2021"

namespace Product {

inline constexpr char kName[] = VELQORN_PRODUCT_NAME;
inline constexpr char kTitle[] = VELQORN_PRODUCT_NAME VELQORN_PRODUCT_YEAR;
inline constexpr char kVersionText[] = "版本号：" VELQORN_PRODUCT_YEAR;
inline constexpr char kRightsNotice[] = "版权所有 © " VELQORN_PRODUCT_YEAR " " VELQORN_PRODUCT_NAME;

} // namespace Product
