#include "shell/number/Exceptions.h"

namespace {

// Start of the last UTF-8 character: step back over continuation bytes.
std::size_t LastCharacterStart(const std::string& text) {
    std::size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        --i;
    return i;
}

} // namespace

std::string ErrorBoxText(const std::string& message) {
    if (message.empty())
        return message;
    const auto code = static_cast<unsigned char>(message[LastCharacterStart(message)]);
    return code > '.' ? message + "." : message;
}
