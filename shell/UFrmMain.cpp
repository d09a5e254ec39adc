#include "shell/UFrmMain.h"

#include "cone/UFrmCaLcV.h"
#include "lattice/UFrmCalcCube.h"
#include "mechanics/UFrm2Ball.h"
#include "mechanics/UFrmCalcMVEv.h"
#include "particle4d/UFrmCalc4DNums.h"
#include "platform/Font.h"
#include "platform/FormBuilder.h"
#include "shell/HelpFile.h"
#include "shell/ProductFacts.h"
#include "shell/UAboutBox.h"
#include "shell/binding/Command.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

TFrmMain* FrmMain = nullptr;

TFrmMain::TFrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(Product::Title());
    setFont(ProgramFont());
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(928, 480), desktop));

    StsBar = NewStatusBar(this, "StsBar", 19);
    NewStatusPanel(StsBar, "StsBarPanel0", 50, QStringLiteral("就绪"));
    NewStatusPanel(StsBar, "StsBarPanel1", 0, Product::RightsNotice());
    MnuMain = NewMainMenu(this, "MnuMain");
    Memo = NewClientMemo(this, "Memo", QStringLiteral("就绪..."));
    Memo->setAccessibleName(QStringLiteral("草稿区"));

    Files1 = NewMenu(MnuMain, "Files1", QStringLiteral("文件&Files"));
    MnuExit = NewMenuItem(Files1, "MnuExit", QStringLiteral("退出本软件&Exit"));
    Math1 = NewMenu(MnuMain, "Math1", QStringLiteral("数学&Math"));
    MnuV = NewMenuItem(Math1, "MnuV", QStringLiteral("圆锥体的体积表面积等的计算&V"));
    Mnu4D = NewMenuItem(Math1, "Mnu4D", QStringLiteral("4维数据点基本计算&4D"));
    MnuPhy = NewMenu(MnuMain, "MnuPhy", QStringLiteral("物理&Phy"));
    MnuCube = NewMenuItem(MnuPhy, "MnuCube", QStringLiteral("立方体晶体的模拟计算&Cube"));
    Mnu2Ball = NewMenuItem(MnuPhy, "Mnu2Ball", QStringLiteral("两球的一维碰撞运动&1"));
    MnuCalcMVPEv =
        NewMenuItem(MnuPhy, "MnuCalcMVPEv", QStringLiteral("物体速度质量动量动能的计算&E"));
    MnuHelp = NewMenu(MnuMain, "MnuHelp", QStringLiteral("帮助&Help"));
    MnuContent = NewMenuItem(MnuHelp, "MnuContent", QStringLiteral("帮助主题&Content"));
    N1 = NewMenuSeparator(MnuHelp, "N1");
    MnuAbout = NewMenuItem(MnuHelp, "MnuAbout", QStringLiteral("关于本软件&About"));

    ConnectCommand(MnuExit, &QAction::triggered, this, &TFrmMain::MnuExitClick);
    ConnectCommand(MnuV, &QAction::triggered, this, &TFrmMain::MnuVClick);
    ConnectCommand(Mnu4D, &QAction::triggered, this, &TFrmMain::Mnu4DClick);
    ConnectCommand(MnuCube, &QAction::triggered, this, &TFrmMain::MnuCubeClick);
    ConnectCommand(Mnu2Ball, &QAction::triggered, this, &TFrmMain::Mnu2BallClick);
    ConnectCommand(MnuCalcMVPEv, &QAction::triggered, this, &TFrmMain::MnuCalcMVPEvClick);
    ConnectCommand(MnuContent, &QAction::triggered, this, &TFrmMain::MnuContentClick);
    ConnectCommand(MnuAbout, &QAction::triggered, this, &TFrmMain::MnuAboutClick);
}

void TFrmMain::MnuExitClick() {
    close();
}

void TFrmMain::MnuVClick() {
    FrmCalcV->ShowModal();
}

void TFrmMain::MnuAboutClick() {
    AboutBox->ShowModal();
}

void TFrmMain::MnuContentClick() {
    OpenHelpFile();
}

void TFrmMain::MnuCubeClick() {
    FrmCalcCube->ShowModal();
}

void TFrmMain::Mnu4DClick() {
    FrmCalc4DNums->ShowModal();
}

void TFrmMain::Mnu2BallClick() {
    Frm2Ball->ShowModal();
}

void TFrmMain::MnuCalcMVPEvClick() {
    FrmCalcMVEv->ShowModal();
}
