#include "shell/UAboutBox.h"

#include "shell/AppIcon.h"
#include "shell/ProductFacts.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("关于本软件About"));
    SetDialogBorder(298, 213);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 281, 161);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken); // lowered outside, raised inside

    ProgramIcon = new TImage(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 41, 33);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->SetPicture([] { return ApplicationIcon().pixmap(64, 64); });
    ProgramIcon->setAccessibleName(Product::Name() + QStringLiteral("的图标"));

    ProductName = new TLabel(Product::Name(), Panel1);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setGeometry(64, 16, 181, 13);

    Version = new TLabel(Product::VersionText(), Panel1);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setGeometry(64, 40, 97, 13);

    Copyright = new TLabel(Product::RightsNotice(), Panel1);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Copyright->move(8, 80);
    Copyright->adjustSize();

    OKButton = new TButton(QStringLiteral("关闭&OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 180, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(Panel1, OKButton);
}
