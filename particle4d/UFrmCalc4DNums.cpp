#include "particle4d/UFrmCalc4DNums.h"

#include "particle4d/ParticleCommands.h"
#include "platform/Application.h"
#include "platform/FormBuilder.h"
#include "shell/binding/Command.h"

#include <QClipboard>
#include <QGuiApplication>

TFrmCalc4DNums* FrmCalc4DNums = nullptr;

TFrmCalc4DNums::TFrmCalc4DNums(QWidget* parent) : TForm(parent) {
    setObjectName(QLatin1String(kParticleForm));
    setWindowTitle(QStringLiteral("4维参数质点的基本计算"));
    SetDialogBorder(429, 294);

    Grp = NewGroupBox(this, "Grp", {0, 0, 425, 257}, QStringLiteral("Grp参数计算区"));
    Edit1x = NewLabeledEdit(Grp, "Edit1x", {8, 40, 121, 20}, QStringLiteral("质点1坐标x"));
    Edit1y = NewLabeledEdit(Grp, "Edit1y", {8, 80, 121, 20}, QStringLiteral("质点1坐标y"));
    Edit1z = NewLabeledEdit(Grp, "Edit1z", {8, 120, 121, 20}, QStringLiteral("质点1坐标z"));
    Edit1t = NewLabeledEdit(Grp, "Edit1t", {8, 160, 121, 20}, QStringLiteral("质点1时间坐标t"));
    Edit1m = NewLabeledEdit(Grp, "Edit1m", {8, 200, 121, 20}, QStringLiteral("质点1质量m"));
    Edit2x = NewLabeledEdit(Grp, "Edit2x", {152, 40, 121, 20}, QStringLiteral("质点2坐标x"));
    Edit2y = NewLabeledEdit(Grp, "Edit2y", {152, 80, 121, 20}, QStringLiteral("质点2坐标y"));
    Edit2z = NewLabeledEdit(Grp, "Edit2z", {152, 120, 121, 20}, QStringLiteral("质点2坐标z"));
    Edit2t = NewLabeledEdit(Grp, "Edit2t", {152, 160, 121, 20}, QStringLiteral("质点2时间坐标t"));
    Edit2m = NewLabeledEdit(Grp, "Edit2m", {152, 200, 121, 20}, QStringLiteral("质点2质量m"));
    EditResultx =
        NewLabeledEdit(Grp, "EditResultx", {296, 40, 121, 20}, QStringLiteral("结果质点坐标x"));
    EditResulty =
        NewLabeledEdit(Grp, "EditResulty", {296, 80, 121, 20}, QStringLiteral("结果质点坐标y"));
    EditResultz =
        NewLabeledEdit(Grp, "EditResultz", {296, 120, 121, 20}, QStringLiteral("结果质点坐标z"));
    EditResultt = NewLabeledEdit(Grp, "EditResultt", {296, 160, 121, 20},
                                 QStringLiteral("结果质点时间坐标t"));
    EditResultm =
        NewLabeledEdit(Grp, "EditResultm", {296, 200, 121, 20}, QStringLiteral("结果质点质量m"));
    Btn1And2Add =
        NewBitBtn(Grp, "Btn1And2Add", {8, 224, 121, 25}, QStringLiteral("质点1和质点2相加"));
    Btn1And2Sub =
        NewBitBtn(Grp, "Btn1And2Sub", {152, 224, 121, 25}, QStringLiteral("质点1和质点2相减"));
    BtnCopyResult = NewBitBtn(Grp, "BtnCopyResult", {280, 224, 137, 25},
                              QStringLiteral("复制结果质点到剪切板"));
    BitBtn1 = NewCloseButton(this, "BitBtn1", {160, 264, 105, 25}, QStringLiteral("关闭&Close"));

    // Column 1 is walked x, t, z, y, m; columns 2 and 3 from the bottom row up.
    SetTabOrder({Edit1x, Edit1t, Edit1z, Edit1y, Edit1m, Edit2m, Edit2t, Edit2z, Edit2y, Edit2x,
                 EditResultm, EditResultt, EditResultz, EditResulty, EditResultx, Btn1And2Add,
                 Btn1And2Sub, BtnCopyResult, BitBtn1});
    ConnectCommand(this, &TForm::Shown, this, &TFrmCalc4DNums::FormShow);
    ConnectCommand(Btn1And2Add, &QPushButton::clicked, this, &TFrmCalc4DNums::Btn1And2AddClick);
    ConnectCommand(Btn1And2Sub, &QPushButton::clicked, this, &TFrmCalc4DNums::Btn1And2SubClick);
    ConnectCommand(BtnCopyResult, &QPushButton::clicked, this, &TFrmCalc4DNums::BtnCopyResultClick);
}

void TFrmCalc4DNums::FormShow() {
    Fields.Show();
}

void TFrmCalc4DNums::Btn1And2AddClick() {
    Fields.Calculate(CommandOf(kParticleCommands, "Btn1And2Add"));
}

void TFrmCalc4DNums::Btn1And2SubClick() {
    Fields.Calculate(CommandOf(kParticleCommands, "Btn1And2Sub"));
}

// Copies NumResult as stored; the result edits are not read.
void TFrmCalc4DNums::BtnCopyResultClick() {
    ShowCopy(CopyParticleResult(Values));
}

void TFrmCalc4DNums::ShowCopy(const TParticleCopy& copy) {
    if (copy.copied)
        QGuiApplication::clipboard()->setText(QString::fromStdString(copy.clipboard));
    Application->MessageBox(QString::fromUtf8(copy.message), QString::fromUtf8(copy.caption),
                            copy.copied ? QMessageBox::Information : QMessageBox::Critical);
}
