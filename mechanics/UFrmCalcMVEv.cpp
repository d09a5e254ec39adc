#include "mechanics/UFrmCalcMVEv.h"

#include "mechanics/MomentumCommands.h"
#include "platform/FormBuilder.h"
#include "shell/binding/Command.h"

TFrmCalcMVEv* FrmCalcMVEv = nullptr;

TFrmCalcMVEv::TFrmCalcMVEv(QWidget* parent) : TForm(parent) {
    setObjectName(QLatin1String(kMomentumForm));
    setWindowTitle(QStringLiteral("质量、速度、动能和动量的计算"));
    SetDialogBorder(392, 264);

    GroupBox1 = NewGroupBox(this, "GroupBox1", {0, 0, 385, 225}, QStringLiteral("计算区"));
    BtnClose = NewCloseButton(this, "BtnClose", {144, 232, 113, 25}, QStringLiteral("关闭&Close"));
    EditM = NewLabeledEdit(GroupBox1, "EditM", {8, 32, 121, 20}, QStringLiteral("质量m（kg）："),
                           QStringLiteral("1"));
    EditV = NewLabeledEdit(GroupBox1, "EditV", {8, 80, 121, 20}, QStringLiteral("速度v（m/s）："),
                           QStringLiteral("1"));
    EditP = NewLabeledEdit(GroupBox1, "EditP", {8, 128, 121, 20}, QStringLiteral("动量P（N*s）："),
                           QStringLiteral("1"));
    EditEv = NewLabeledEdit(GroupBox1, "EditEv", {8, 176, 121, 20}, QStringLiteral("动能Ev（J）："),
                            QStringLiteral("1"));
    BtnCalcP = NewBitBtn(GroupBox1, "BtnCalcP", {136, 128, 241, 25},
                         QStringLiteral("根据质量m和速度v计算动量P/动能Ev"));
    BtnCalcEv = NewBitBtn(GroupBox1, "BtnCalcEv", {136, 176, 241, 25},
                          QStringLiteral("根据动量p和速度v计算动能Ev"));
    BtnCalcM = NewBitBtn(GroupBox1, "BtnCalcM", {136, 32, 241, 25},
                         QStringLiteral("根据速度v和动量P计算质量m"));
    BtnCalcV = NewBitBtn(GroupBox1, "BtnCalcV", {136, 80, 241, 25},
                         QStringLiteral("根据质量m和动量P计算速度v"));

    SetTabOrder({EditM, EditV, EditP, EditEv, BtnCalcP, BtnCalcEv, BtnCalcM, BtnCalcV, BtnClose});
    ConnectCommand(BtnCalcP, &QPushButton::clicked, this, &TFrmCalcMVEv::BtnCalcPClick);
    ConnectCommand(BtnCalcEv, &QPushButton::clicked, this, &TFrmCalcMVEv::BtnCalcEvClick);
    ConnectCommand(BtnCalcM, &QPushButton::clicked, this, &TFrmCalcMVEv::BtnCalcMClick);
    ConnectCommand(BtnCalcV, &QPushButton::clicked, this, &TFrmCalcMVEv::BtnCalcVClick);
}

void TFrmCalcMVEv::BtnCalcPClick() {
    Fields.Calculate(CommandOf(kMomentumCommands, "BtnCalcP"));
}

void TFrmCalcMVEv::BtnCalcEvClick() {
    Fields.Calculate(CommandOf(kMomentumCommands, "BtnCalcEv"));
}

void TFrmCalcMVEv::BtnCalcMClick() {
    Fields.Calculate(CommandOf(kMomentumCommands, "BtnCalcM"));
}

void TFrmCalcMVEv::BtnCalcVClick() {
    Fields.Calculate(CommandOf(kMomentumCommands, "BtnCalcV"));
}
