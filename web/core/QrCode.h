#pragma once
// The QR code of a text (the page's links), made here with qrcodegen, never by a service:
// byte mode, UTF-8, error correction at least M (raised where the same version allows),
// the smallest version that holds the text. A text too long for any version throws
// std::length_error, as does one with a NUL character.

#include <string>
#include <vector>

struct TQrCode {
    int size = 0;           // modules on a side, without the quiet zone
    std::vector<bool> dark; // row by row, size × size
};

TQrCode QrCodeOf(const std::string& text);
