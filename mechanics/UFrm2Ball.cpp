#include "mechanics/UFrm2Ball.h"

TFrm2Ball* Frm2Ball = nullptr;

TFrm2Ball::TFrm2Ball(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("Frm2Ball"));
    setWindowTitle(QStringLiteral("2球的一维碰撞运动计算"));
    SetDialogBorder(373, 294);
}
