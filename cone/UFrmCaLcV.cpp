#include "cone/UFrmCaLcV.h"

#include "cone/ConeCommands.h"

#include "platform/FormBuilder.h"
#include "shell/binding/Command.h"

TFrmCalcV* FrmCalcV = nullptr;

TFrmCalcV::TFrmCalcV(QWidget* parent) : TForm(parent) {
    setObjectName(QLatin1String(kConeForm));
    setWindowTitle(QStringLiteral("圆锥体体积表面积等的计算"));
    SetDialogBorder(437, 449);

    BtnClose = NewCloseButton(this, "BtnClose", {168, 424, 97, 25}, QStringLiteral("关闭&Close"));
    PageControl1 = NewPageControl(this, "PageControl1", {0, 0, 433, 417});
    TabYuanZhui = NewTabSheet(PageControl1, "TabYuanZhui", QStringLiteral("计算类似圆锥的物体"));
    GroupBox1 = NewGroupBox(TabYuanZhui, "GroupBox1", {0, 0, 417, 321}, QStringLiteral("计算区"));
    EditYuanZhuiR =
        NewLabeledEdit(GroupBox1, "EditYuanZhuiR", {8, 32, 249, 20},
                       QStringLiteral("类似圆锥的底面的半径R："), QStringLiteral("1.0"));
    EditYuanZhuiDiJiao = NewLabeledEdit(GroupBox1, "EditYuanZhuiDiJiao", {8, 72, 249, 20},
                                        QStringLiteral("圆锥底面面积的有效覆盖角度（角度）Angle："),
                                        QStringLiteral("360"));
    EditYuanZhuiH = NewLabeledEdit(GroupBox1, "EditYuanZhuiH", {8, 112, 249, 20},
                                   QStringLiteral("圆锥的高H："));
    EditYuanZhuiV = NewLabeledEdit(GroupBox1, "EditYuanZhuiV", {8, 160, 249, 20},
                                   QStringLiteral("圆锥的体积V（包括有效底面角度）："),
                                   QStringLiteral("0.333"));
    BtnCalcV =
        NewBitBtn(GroupBox1, "BtnCalcV", {264, 160, 145, 25}, QStringLiteral("用R、Angle、H计算V"));
    EditYuanZhuiS = NewLabeledEdit(GroupBox1, "EditYuanZhuiS", {8, 200, 249, 20},
                                   QStringLiteral("圆锥的表面积S："));
    BitBtn2 =
        NewBitBtn(GroupBox1, "BitBtn2", {264, 192, 145, 25}, QStringLiteral("用R、Angle、H计算S"));
    EditYuanZhuiSDi = NewLabeledEdit(GroupBox1, "EditYuanZhuiSDi", {8, 240, 249, 20},
                                     QStringLiteral("圆锥的底面积SDi："));
    EditYuanZhuiS1 = NewLabeledEdit(GroupBox1, "EditYuanZhuiS1", {8, 280, 249, 20},
                                    QStringLiteral("圆锥的侧面积S1："));
    BtnCalcYuanZhuiH = NewBitBtn(GroupBox1, "BtnCalcYuanZhuiH", {264, 112, 145, 25},
                                 QStringLiteral("用V、R计算H"));
    CalcYuanZhuiR =
        NewBitBtn(GroupBox1, "CalcYuanZhuiR", {264, 32, 145, 25}, QStringLiteral("用V、H计算R"));
    BtnCalcSDi = NewBitBtn(GroupBox1, "BtnCalcSDi", {264, 232, 145, 25},
                           QStringLiteral("用R、Angle计算SDi"));
    BtnCalcS1 =
        NewBitBtn(GroupBox1, "BtnCalcS1", {264, 280, 145, 25}, QStringLiteral("用R、H计算S1"));

    SetTabOrder({BtnClose, PageControl1, EditYuanZhuiR, EditYuanZhuiDiJiao, EditYuanZhuiH,
                 EditYuanZhuiV, BtnCalcV, EditYuanZhuiS, BitBtn2, EditYuanZhuiSDi, EditYuanZhuiS1,
                 BtnCalcYuanZhuiH, CalcYuanZhuiR, BtnCalcSDi, BtnCalcS1});
    ConnectCommand(BtnCalcV, &QPushButton::clicked, this, &TFrmCalcV::BtnCalcVClick);
    ConnectCommand(BitBtn2, &QPushButton::clicked, this, &TFrmCalcV::BitBtn2Click);
    ConnectCommand(BtnCalcSDi, &QPushButton::clicked, this, &TFrmCalcV::BtnCalcSDiClick);
    ConnectCommand(BtnCalcS1, &QPushButton::clicked, this, &TFrmCalcV::BtnCalcS1Click);
    ConnectCommand(BtnCalcYuanZhuiH, &QPushButton::clicked, this,
                   &TFrmCalcV::BtnCalcYuanZhuiHClick);
    ConnectCommand(CalcYuanZhuiR, &QPushButton::clicked, this, &TFrmCalcV::CalcYuanZhuiRClick);

    // The texts above are replaced before the first showing.
    Values = TConeValues{};
    Fields.Show();
}

void TFrmCalcV::BtnCalcVClick() {
    Fields.Calculate(CommandOf(kConeCommands, "BtnCalcV"));
}

void TFrmCalcV::BitBtn2Click() {
    Fields.Calculate(CommandOf(kConeCommands, "BitBtn2"));
}

void TFrmCalcV::BtnCalcSDiClick() {
    Fields.Calculate(CommandOf(kConeCommands, "BtnCalcSDi"));
}

void TFrmCalcV::BtnCalcS1Click() {
    Fields.Calculate(CommandOf(kConeCommands, "BtnCalcS1"));
}

void TFrmCalcV::BtnCalcYuanZhuiHClick() {
    Fields.Calculate(CommandOf(kConeCommands, "BtnCalcYuanZhuiH"));
}

void TFrmCalcV::CalcYuanZhuiRClick() {
    Fields.Calculate(CommandOf(kConeCommands, "CalcYuanZhuiR"));
}
