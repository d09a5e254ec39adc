#pragma once
// The About box (shell/forms/AboutBoxForm.h): the program's icon, name and version, and the
// rights notice; OK closes it.

#include "platform/Controls.h"

class TAboutBox : public TForm {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    TPanel* Panel1;
    TImage* ProgramIcon;
    TLabel* ProductName;
    TLabel* Version;
    TLabel* Copyright;
    TButton* OKButton;
};

extern TAboutBox* AboutBox;
