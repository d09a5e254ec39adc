#include "shell/binding/Command.h"

#include "platform/Application.h"
#include "shell/number/Arithmetic.h"
#include "shell/number/Exceptions.h"

void RunCommand(const std::function<void()>& handler) noexcept {
    try {
        try {
            handler();
        } catch (const EMathError& fault) {
            SetArithmeticEnvironment();
            ShowErrorBox(fault.what());
        } catch (const std::exception& error) {
            ShowErrorBox(error.what());
        } catch (...) {
            ShowErrorBox(std::string());
        }
    } catch (...) {
        // Showing the box itself failed (out of memory): nothing more can be said.
    }
}

void ShowErrorBox(const std::string& message) {
    const QString title = Application != nullptr ? Application->Title() : QString();
    TApplication::MessageBox(QString::fromStdString(ErrorBoxText(message)), title,
                             QMessageBox::Critical);
}
