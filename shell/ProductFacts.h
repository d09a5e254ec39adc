#pragma once
// What the program says of itself, stated once: the product's name, the title under which
// the application and its main window run ("Velqorn数学物理计算工具2021"), the version the
// About box shows ("版本号：2021") and the rights notice of the status bar and the About box
// ("版权所有 © 2021 Velqorn数学物理计算工具"). The desktop entry and the metainfo in
// packaging/ say the same to the desktop.

#include <QString>

namespace Product {

inline QString Name() {
    return QStringLiteral("Velqorn数学物理计算工具");
}

inline QString Year() {
    return QStringLiteral("2021");
}

inline QString Title() {
    return Name() + Year();
}

inline QString VersionText() {
    return QStringLiteral("版本号：") + Year();
}

inline QString RightsNotice() {
    return QStringLiteral("版权所有 © ") + Year() + QLatin1Char(' ') + Name();
}

} // namespace Product
