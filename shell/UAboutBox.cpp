#include "shell/UAboutBox.h"

#include "platform/FormBuilder.h"
#include "shell/AppIcon.h"
#include "shell/ProductFacts.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("关于本软件About"));
    SetDialogBorder(298, 213);

    Panel1 = NewPanel(this, "Panel1", {8, 8, 281, 161});
    ProgramIcon = NewStretchedImage(Panel1, "ProgramIcon", {8, 8, 41, 33},
                                    [] { return ApplicationIcon().pixmap(64, 64); });
    ProgramIcon->setAccessibleName(Product::Name() + QStringLiteral("的图标"));
    ProductName = NewLabel(Panel1, "ProductName", {64, 16, 181, 13}, Product::Name());
    Version = NewLabel(Panel1, "Version", {64, 40, 97, 13}, Product::VersionText());
    Copyright = NewLabel(Panel1, "Copyright", QPoint(8, 80), Product::RightsNotice());
    OKButton = NewButton(this, "OKButton", {111, 180, 75, 25}, QStringLiteral("关闭&OK"));
    OKButton->setDefault(true);

    SetTabOrder({Panel1, OKButton});
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}
