// StrToFloat on any bytes. Every text either reads as a value or raises EConvertError
// quoting it exactly; a shortcut that gives a value gives the full way's, bit for bit; an accepted
// text holds nothing but spaces, signs, digits, the separator and E or e; and the text FloatToStr
// shows for the stored value reads back to the same text, with either separator (at the very top of
// the double range the shown text rounds above the largest double and storing it faults).
#include "shell/number/Arithmetic.h"
#include "shell/number/DecimalReading.h"
#include "shell/number/Exceptions.h"
#include "shell/number/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

void Require(bool holds, const char* what, const std::string& text) {
    if (holds)
        return;
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
    std::abort();
}

bool OnlyNumberCharacters(const std::string& text) {
    for (const char c : text)
        if (!(c == ' ' || c == '+' || c == '-' || (c >= '0' && c <= '9') ||
              c == DecimalSeparator() || c == 'E' || c == 'e'))
            return false;
    return true;
}

// The 15 digits shown for the doubles at the very top of the range round above the
// largest double; that text reads, and storing it is the overflow fault.
bool IsTopOfTheRange(const std::string& shown, char separator) {
    const std::string top = std::string("1") + separator + "79769313486232E308";
    return shown == top || shown == "-" + top;
}

void ExpectShownTextReadsBack(double stored) {
    for (const char separator : {'.', ','}) {
        SetDecimalSeparator(separator);
        const std::string shown = FloatToStr(stored);
        std::string again;
        try {
            again = FloatToStr(Store(StrToFloat(shown)));
        } catch (const EOverflow& error) {
            Require(IsTopOfTheRange(shown, separator), error.what(), shown);
            again = shown;
        } catch (const Exception& error) {
            Require(false, error.what(), shown);
        }
        Require(again == shown, "the shown text reads back as another", shown);
    }
    SetDecimalSeparator('.');
}

// Each shortcut that reads the text agrees with the full way.
void ExpectShortcutsAgree(const std::string& text) {
    DecimalParts parts;
    if (!ParseDecimal(text, DecimalSeparator(), parts))
        return;
    const std::optional<Extended> full = ReadInFull(parts);
    for (const std::optional<double> shortcut :
         {ReadWithExactDoubles(parts), ReadWithWideIntegers(parts)})
        if (shortcut)
            Require(full && Extended(*shortcut).ToX87Bits() == full->ToX87Bits(),
                    "a shortcut differs from the full way", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ExpectShortcutsAgree(text);
    Extended value;
    try {
        value = StrToFloat(text);
    } catch (const EConvertError& error) {
        Require(error.Message() == "'" + text + "' is not a valid floating point value",
                "the conversion error does not quote the text", text);
        return 0;
    }
    Require(OnlyNumberCharacters(text), "accepted a text with other characters", text);
    double stored = 0;
    try {
        stored = Store(value);
    } catch (const EOverflow&) {
        return 0; // beyond the double range: storing it is the fault
    }
    if (std::isfinite(stored))
        ExpectShownTextReadsBack(stored);
    return 0;
}
