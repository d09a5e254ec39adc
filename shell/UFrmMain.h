#pragma once
// The main window: a scratch memo, the status bar and the menu from which every
// calculator and the About box are shown modally, the help command and the exit.

#include "platform/Controls.h"

#include <QMainWindow>

class TFrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmMain(QWidget* parent = nullptr);

    TStatusBar* StsBar;
    TMainMenu* MnuMain;
    TMenu* Files1;
    TMenuItem* MnuExit;
    TMemo* Memo;
    TMenu* Math1;
    TMenu* MnuPhy;
    TMenuItem* MnuV;
    TMenu* MnuHelp;
    TMenuItem* MnuContent;
    TMenuItem* N1;
    TMenuItem* MnuAbout;
    TMenuItem* MnuCube;
    TMenuItem* Mnu4D;
    TMenuItem* Mnu2Ball;
    TMenuItem* MnuCalcMVPEv;

    void MnuExitClick();
    void MnuVClick();
    void MnuAboutClick();
    void MnuContentClick();
    void MnuCubeClick();
    void Mnu4DClick();
    void Mnu2BallClick();
    void MnuCalcMVPEvClick();
};

extern TFrmMain* FrmMain;
