#include "shell/UFrmMain.h"

#include "cone/UFrmCaLcV.h"
#include "lattice/UFrmCalcCube.h"
#include "mechanics/UFrm2Ball.h"
#include "mechanics/UFrmCalcMVEv.h"
#include "particle4d/UFrmCalc4DNums.h"
#include "platform/Font.h"
#include "shell/HelpFile.h"
#include "shell/ProductFacts.h"
#include "shell/UAboutBox.h"
#include "shell/binding/Command.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

TFrmMain* FrmMain = nullptr;

namespace {

// A menu command whose click runs handler through the command guard.
TMenuItem* AddItem(TMenu* menu, const char* name, const QString& caption, TFrmMain* form,
                   void (TFrmMain::*handler)()) {
    TMenuItem* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    ConnectCommand(item, &QAction::triggered, form, handler);
    return item;
}

TMenu* AddMenu(TMainMenu* bar, const char* name, const QString& caption) {
    TMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

TFrmMain::TFrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(Product::Title());
    setFont(ProgramFont());
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(928, 480), desktop));

    StsBar = new TStatusBar(this);
    StsBar->setObjectName(QStringLiteral("StsBar"));
    StsBar->setSizeGripEnabled(false);
    StsBar->setFixedHeight(19);
    auto* readyPanel = new TLabel(QStringLiteral("就绪"), StsBar);
    readyPanel->setObjectName(QStringLiteral("StsBarPanel0"));
    readyPanel->setFixedWidth(50);
    auto* rightsPanel = new TLabel(Product::RightsNotice(), StsBar);
    rightsPanel->setObjectName(QStringLiteral("StsBarPanel1"));
    StsBar->addWidget(readyPanel);
    StsBar->addWidget(rightsPanel, 1);
    setStatusBar(StsBar);

    MnuMain = new TMainMenu(this);
    MnuMain->setObjectName(QStringLiteral("MnuMain"));
    setMenuBar(MnuMain);

    Memo = new TMemo(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setAccessibleName(QStringLiteral("草稿区"));
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo->setPlainText(QStringLiteral("就绪..."));
    setCentralWidget(Memo);

    Files1 = AddMenu(MnuMain, "Files1", QStringLiteral("文件&Files"));
    MnuExit = AddItem(Files1, "MnuExit", QStringLiteral("退出本软件&Exit"), this,
                      &TFrmMain::MnuExitClick);
    Math1 = AddMenu(MnuMain, "Math1", QStringLiteral("数学&Math"));
    MnuV = AddItem(Math1, "MnuV", QStringLiteral("圆锥体的体积表面积等的计算&V"), this,
                   &TFrmMain::MnuVClick);
    Mnu4D = AddItem(Math1, "Mnu4D", QStringLiteral("4维数据点基本计算&4D"), this,
                    &TFrmMain::Mnu4DClick);
    MnuPhy = AddMenu(MnuMain, "MnuPhy", QStringLiteral("物理&Phy"));
    MnuCube = AddItem(MnuPhy, "MnuCube", QStringLiteral("立方体晶体的模拟计算&Cube"), this,
                      &TFrmMain::MnuCubeClick);
    Mnu2Ball = AddItem(MnuPhy, "Mnu2Ball", QStringLiteral("两球的一维碰撞运动&1"), this,
                       &TFrmMain::Mnu2BallClick);
    MnuCalcMVPEv = AddItem(MnuPhy, "MnuCalcMVPEv", QStringLiteral("物体速度质量动量动能的计算&E"),
                           this, &TFrmMain::MnuCalcMVPEvClick);
    MnuHelp = AddMenu(MnuMain, "MnuHelp", QStringLiteral("帮助&Help"));
    MnuContent = AddItem(MnuHelp, "MnuContent", QStringLiteral("帮助主题&Content"), this,
                         &TFrmMain::MnuContentClick);
    N1 = MnuHelp->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    MnuAbout = AddItem(MnuHelp, "MnuAbout", QStringLiteral("关于本软件&About"), this,
                       &TFrmMain::MnuAboutClick);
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
