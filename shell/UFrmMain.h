#pragma once
// The main window (shell/forms/MainWindowDescription.h): a scratch memo, the status bar and
// the menu from which every listed form (shell/forms/FormList.h) is shown modally, the help
// command and the exit.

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
    void MnuVClick() { ShowFormOf(*MnuV); }
    void MnuAboutClick() { ShowFormOf(*MnuAbout); }
    void MnuContentClick();
    void MnuCubeClick() { ShowFormOf(*MnuCube); }
    void Mnu4DClick() { ShowFormOf(*Mnu4D); }
    void Mnu2BallClick() { ShowFormOf(*Mnu2Ball); }
    void MnuCalcMVPEvClick() { ShowFormOf(*MnuCalcMVPEv); }

private:
    // Shows the form that item opens modally; returns when it is closed.
    static void ShowFormOf(const TMenuItem& item);
};

extern TFrmMain* FrmMain;
