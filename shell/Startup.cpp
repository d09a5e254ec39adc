/*
 * Takes the program from its number settings through window creation and the message loop to its
 * teardown. The steps share the global Application, which is set before the first window is made
 * and is null again after the shutdown.
 */
#include "shell/Startup.h"

#include "platform/Application.h"
#include "platform/Font.h"
#include "shell/AppIcon.h"
#include "shell/ListedWindows.h"
#include "shell/UFrmMain.h"
#include "shell/binding/Command.h"
#include "shell/forms/ProductFacts.h"
#include "shell/number/Arithmetic.h"
#include "shell/number/NumberText.h"

#include <QApplication>

namespace {

void StartPlatform() {
    SetArithmeticEnvironment();
    SetDecimalSeparator(LocaleDecimalSeparator());
    InstallFontSubstitutes();
}

} // namespace

void CreateWindows() {
    Application->CreateForm(FrmMain);
    CreateListedWindows();
}

void InitializeProgram(const std::function<void()>& createWindows) {
    StartPlatform();
    Application = new TApplication;
    Application->SetTitle(QString::fromUtf8(Product::kTitle));
    // The separator is read again when the locale changes, so numbers follow the new setting
    // without a restart.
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
    // Both handlers fall through to here, so a failed start-up is torn down like a normal end.
    ShutdownProgram();
    return 0;
}

void ShutdownProgram() {
    delete Application;
    Application = nullptr;
}
