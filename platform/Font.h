#pragma once
// The program's font: "宋体", 12 pixels high. Linux desktops have no font of that name,
// so it is substituted by an installed CJK serif face: AR PL UMing (fonts-arphic-uming),
// else Noto Serif CJK (fonts-noto-cjk).

#include <QFont>

// Registers the substitutes of "宋体"; run once after the QApplication exists.
void InstallFontSubstitutes();

QFont ProgramFont();
