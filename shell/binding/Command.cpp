#include "shell/binding/Command.h"

#include "platform/Application.h"
#include "shell/number/CommandGuard.h"
#include "shell/number/Exceptions.h"

#include <optional>

void RunCommand(const std::function<void()>& handler) noexcept {
    try {
        if (const std::optional<std::string> message = RunGuarded(handler))
            ShowErrorBox(*message);
    } catch (...) {
        // Showing the box itself failed (out of memory): nothing more can be said.
    }
}

void ShowErrorBox(const std::string& message) {
    const QString title = Application != nullptr ? Application->Title() : QString();
    TApplication::MessageBox(QString::fromStdString(ErrorBoxText(message)), title,
                             QMessageBox::Critical);
}
