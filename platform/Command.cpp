#include "platform/Command.h"

#include "platform/Application.h"
#include "shell/Arithmetic.h"
#include "shell/Exceptions.h"

#include <QString>

void RunCommand(const std::function<void()>& handler) noexcept {
    try {
        try {
            handler();
        } catch (const EMathError& fault) {
            SetArithmeticEnvironment();
            Application->ShowException(fault);
        } catch (const std::exception& error) {
            Application->ShowException(error);
        } catch (...) {
            Application->ShowException(QString());
        }
    } catch (...) {
        // Showing the box itself failed (out of memory): nothing more can be said.
    }
}
