#include "platform/Font.h"

#include <QStringList>

namespace {

const QString kSongTi = QStringLiteral("宋体");

} // namespace

void InstallFontSubstitutes() {
    QFont::insertSubstitutions(kSongTi, {QStringLiteral("Noto Serif CJK SC"),
                                         QStringLiteral("Noto Sans CJK SC"),
                                         QStringLiteral("AR PL UMing CN"),
                                         QStringLiteral("WenQuanYi Zen Hei")});
}

QFont ProgramFont() {
    QFont font(kSongTi);
    font.setPixelSize(12);
    return font;
}
