#include "shell/Startup.h"

#include "cone/UFrmCaLcV.h"
#include "lattice/UFrmCalcCube.h"
#include "mechanics/UFrm2Ball.h"
#include "mechanics/UFrmCalcMVEv.h"
#include "particle4d/UFrmCalc4DNums.h"
#include "platform/Application.h"
#include "platform/Font.h"
#include "platform/MessageBox.h"
#include "shell/AppIcon.h"
#include "shell/ProductFacts.h"
#include "shell/UAboutBox.h"
#include "shell/UFrmMain.h"
#include "shell/binding/Command.h"
#include "shell/number/Arithmetic.h"
#include "shell/number/Exceptions.h"
#include "shell/number/NumberText.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// The square root's own box: no owner, the executable's file name as caption.
void ShowSqrtDomainError(const char* message) {
    ShowMessageBox({QString::fromUtf8(message),
                    QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                    QMessageBox::Critical, nullptr});
}

void StartPlatform() {
    SetArithmeticEnvironment();
    SetDecimalSeparator(LocaleDecimalSeparator());
    SetSqrtDomainErrorHandler(ShowSqrtDomainError);
    InstallFontSubstitutes();
}

// Before the application object exists the box has no title to show.
void ShowStartupError(const std::string& message) {
    if (Application != nullptr)
        ShowErrorBox(message);
    else
        ShowMessageBox({QString::fromStdString(ErrorBoxText(message)), QString(),
                        QMessageBox::Critical, nullptr});
}

} // namespace

void CreateWindows() {
    Application->CreateForm(FrmMain);
    Application->CreateForm(FrmCalcV);
    Application->CreateForm(AboutBox);
    Application->CreateForm(FrmCalcCube);
    Application->CreateForm(FrmCalc4DNums);
    Application->CreateForm(Frm2Ball);
    Application->CreateForm(FrmCalcMVEv);
}

void InitializeProgram(const std::function<void()>& createWindows) {
    StartPlatform();
    Application = new TApplication;
    Application->SetTitle(Product::Title());
    QObject::connect(Application, &TApplication::LocaleChanged, Application,
                     [] { SetDecimalSeparator(LocaleDecimalSeparator()); });
    QApplication::setWindowIcon(WindowIcon());
    createWindows();
}

int RunProgram(const std::function<void()>& createWindows) {
    try {
        InitializeProgram(createWindows);
        Application->Run();
    } catch (const std::exception& error) {
        ShowStartupError(error.what());
    } catch (...) {
        ShowStartupError(std::string());
    }
    ShutdownProgram();
    return 0;
}

void ShutdownProgram() {
    delete Application;
    Application = nullptr;
}
