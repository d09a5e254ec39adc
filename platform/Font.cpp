#include "platform/Font.h"

#include <QStringList>

namespace {

const QString kSongTi = QStringLiteral("宋体");

} // namespace

void InstallFontSubstitutes() {
    // AR PL UMing is a Song (Ming) face with the same 12-pixel line height, so labels
    // fit the geometry drawn for it; Noto's CJK faces are 17 pixels high at this size.
    QFont::insertSubstitutions(kSongTi, {QStringLiteral("AR PL UMing CN"),
                                         QStringLiteral("Noto Serif CJK SC"),
                                         QStringLiteral("Noto Sans CJK SC")});
}

QFont ProgramFont() {
    QFont font(kSongTi);
    font.setPixelSize(12);
    return font;
}
