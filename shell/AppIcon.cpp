#include "shell/AppIcon.h"

QIcon ApplicationIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/velqorn-48.png"));
    icon.addFile(QStringLiteral(":/icons/velqorn-256.png"));
    return icon;
}

const char* RightsNotice() {
    return "版权所有 © 2021 Velqorn数学物理计算工具";
}
