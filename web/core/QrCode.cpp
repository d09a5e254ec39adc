/*
 * Has qrcodegen encode the text into its packed buffer, then unpacks that into one flag per
 * module; a refused text throws before any result is built.
 */
#include "web/core/QrCode.h"

#include <qrcodegen.h>

#include <cstdint>
#include <stdexcept>

TQrCode QrCodeOf(const std::string& text) {
    // Sized for the largest version, because the version is settled only during encoding.
    std::vector<std::uint8_t> code(qrcodegen_BUFFER_LEN_MAX);
    std::vector<std::uint8_t> work(qrcodegen_BUFFER_LEN_MAX);
    // The library reads a C string: a text with a NUL in it would lose its tail.
    if (text.find('\0') != std::string::npos ||
        !qrcodegen_encodeText(text.c_str(), work.data(), code.data(), qrcodegen_Ecc_MEDIUM,
                              qrcodegen_VERSION_MIN, qrcodegen_VERSION_MAX, qrcodegen_Mask_AUTO,
                              true))
        throw std::length_error("too long for a QR code");
    TQrCode made;
    made.size = qrcodegen_getSize(code.data());
    made.dark.reserve(static_cast<std::size_t>(made.size) * made.size);
    // With y outermost, module (x, y) lands at y * size + x: at size 21, (3, 2) is index 45.
    for (int y = 0; y < made.size; ++y)
        for (int x = 0; x < made.size; ++x)
            made.dark.push_back(qrcodegen_getModule(code.data(), x, y));
    return made;
}
