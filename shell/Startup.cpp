#include "shell/Startup.h"

#include "cone/UFrmCaLcV.h"
#include "lattice/UFrmCalcCube.h"
#include "mechanics/UFrm2Ball.h"
#include "mechanics/UFrmCalcMVEv.h"
#include "particle4d/UFrmCalc4DNums.h"
#include "platform/Application.h"
#include "platform/Font.h"
#include "shell/AppIcon.h"
#include "shell/ProductFacts.h"
#include "shell/UAboutBox.h"
#include "shell/UFrmMain.h"
#include "shell/binding/Command.h"
#include "shell/number/Arithmetic.h"
#include "shell/number/NumberText.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// The square root's own box, as the math library shows it: owned by no window, the
// executable's file name as caption.
void ShowSqrtDomainError(const char* message) {
    TApplication::MessageBox(QString::fromUtf8(message),
                             QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                             QMessageBox::Critical, nullptr);
}

void StartPlatform() {
    SetArithmeticEnvironment();
    SetDecimalSeparator(LocaleDecimalSeparator());
    SetSqrtDomainErrorHandler(ShowSqrtDomainError);
    InstallFontSubstitutes();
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
        ShowErrorBox(error.what());
    } catch (...) {
        ShowErrorBox(std::string());
    }
    ShutdownProgram();
    return 0;
}

void ShutdownProgram() {
    delete Application;
    Application = nullptr;
}
