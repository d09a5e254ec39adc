#pragma once
// The "2球的一维碰撞运动计算" dialog (being built).

#include "platform/Controls.h"

class TFrm2Ball : public TForm {
    Q_OBJECT
public:
    explicit TFrm2Ball(QWidget* parent = nullptr);
};

extern TFrm2Ball* Frm2Ball;
