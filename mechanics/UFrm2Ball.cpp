#include "mechanics/UFrm2Ball.h"

#include "mechanics/TwoBallCommands.h"
#include "platform/FormBuilder.h"
#include "shell/binding/Command.h"

TFrm2Ball* Frm2Ball = nullptr;

TFrm2Ball::TFrm2Ball(QWidget* parent) : TForm(parent) {
    setObjectName(QLatin1String(kTwoBallForm));
    setWindowTitle(QStringLiteral("2球的一维碰撞运动计算"));
    SetDialogBorder(373, 294);

    GroupBox1 = NewGroupBox(this, "GroupBox1", {0, 0, 369, 249}, QStringLiteral("计算框"));
    EditM1 = NewLabeledEdit(GroupBox1, "EditM1", {8, 48, 177, 20},
                            QStringLiteral("第1个球的质量m1（kg）："), QStringLiteral("1"));
    EditM2 = NewLabeledEdit(GroupBox1, "EditM2", {192, 48, 169, 20},
                            QStringLiteral("第2个球的质量m2（kg）："), QStringLiteral("1"));
    EditV01 = NewLabeledEdit(GroupBox1, "EditV01", {8, 96, 177, 20},
                             QStringLiteral("第一个球的初始速度v01(m/s)："), QStringLiteral("2"));
    EditV02 = NewLabeledEdit(GroupBox1, "EditV02", {192, 96, 169, 20},
                             QStringLiteral("第2个球的初始速度v02(m/s)："), QStringLiteral("1"));
    Label1 = NewLabel(GroupBox1, "Label1", {8, 128, 353, 12},
                      QStringLiteral("第1个球和第2个球的速度方向相同，1球在2球的后面追赶2球。"));
    EditV11 = NewLabeledEdit(GroupBox1, "EditV11", {8, 216, 177, 20},
                             QStringLiteral("第1个球碰撞后速度v11（m/s）："), QStringLiteral("-"));
    EditV12 = NewLabeledEdit(GroupBox1, "EditV12", {192, 216, 169, 20},
                             QStringLiteral("第2个球碰撞后速度v12（m/s）："), QStringLiteral("-"));
    BtnCalc = NewBitBtn(GroupBox1, "BtnCalc", {8, 152, 353, 25},
                        QStringLiteral("计算碰撞后1球和2球的速度"));
    BtnClose = NewCloseButton(this, "BtnClose", {136, 256, 105, 25}, QStringLiteral("关闭&Close"));

    SetTabOrder({EditM1, EditM2, EditV01, EditV02, EditV11, EditV12, BtnCalc, BtnClose});
    ConnectCommand(BtnCalc, &QPushButton::clicked, this, &TFrm2Ball::BtnCalcClick);
}

void TFrm2Ball::BtnCalcClick() {
    Fields.Calculate(CommandOf(kTwoBallCommands, "BtnCalc"));
}
