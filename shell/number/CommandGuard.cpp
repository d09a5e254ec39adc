/*
 * Turns a command's outcome into an optional message.
 */
#include "shell/number/CommandGuard.h"

#include "shell/number/Arithmetic.h"
#include "shell/number/Exceptions.h"

#include <exception>

std::optional<std::string> RunGuarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const EMathError& fault) {
        // Reset first, so that it happens even if copying the message throws.
        SetArithmeticEnvironment();
        return std::string(fault.what());
    } catch (const std::exception& error) {
        return std::string(error.what());
    } catch (...) {
        // Still a failure: only nullopt means success.
        return std::string();
    }
    return std::nullopt;
}
