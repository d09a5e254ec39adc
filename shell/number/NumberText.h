#pragma once
// Number text: how a double becomes the text the user sees and how typed text becomes
// a number. Texts are UTF-8; the conversions look at single bytes only, so a
// multi-byte character is never a digit, sign, separator or space for them. Both use
// the separator of shell/number/DecimalSeparator.h, which this header brings along.

#include "shell/number/DecimalSeparator.h"
#include "shell/number/Extended.h"

#include <string>

// The general format with 15 significant digits: "0.001", "1E-8", "360",
// "3.14159265358979", "-2.5", "1E15"; "NAN", "INF", "-INF"; "0" for either zero.
// The value is first rounded to 18 significant digits (ties to even), then to 15
// (half away from zero). This is also the program's only double-to-string conversion.
std::string FloatToStr(double value);

// Reads [spaces][sign][digits][separator digits][E[sign]digits][spaces]. Gives the
// double nearest to the decimal value, or, for a value beyond the double range but
// inside the extended range, that extended value (Store then raises EOverflow). A value
// below the extended range reads as zero. Throws EConvertError
// ("'<text>' is not a valid floating point value") for any other text.
Extended StrToFloat(const std::string& text);

// Decimal digits with a leading "-" for a negative value.
std::string IntToStr(int value);
