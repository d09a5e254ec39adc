/*
 * Keeps the separator in one plain variable; LocaleDecimalSeparator leaves it alone and only
 * returns a candidate, which takes effect once passed to SetDecimalSeparator.
 */
#include "shell/number/DecimalSeparator.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace {

char separator = '.';

} // namespace

char DecimalSeparator() {
    return separator;
}

void SetDecimalSeparator(char newSeparator) {
    separator = newSeparator;
}

char LocaleDecimalSeparator() {
    // A locale object of its own, so that the program's global locale stays "C".
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0))
        return '.';
    // Taken before freelocale, because the symbol's text may belong to the locale object.
    const char separator = SeparatorOfSymbol(nl_langinfo_l(RADIXCHAR, user));
    freelocale(user);
    return separator;
}

char SeparatorOfSymbol(const char* symbol) {
    const char first = symbol != nullptr ? symbol[0] : '\0';
    const auto code = static_cast<unsigned char>(first);
    return code > ' ' && code < 0x80 ? first : '.';
}
