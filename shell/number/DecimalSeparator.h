#pragma once
// The decimal separator of the number text: the one character FloatToStr writes and
// StrToFloat accepts between the whole digits and the fraction. It is a single ASCII
// character, "." until the program reads the user's locale; the start-up sets it from
// the locale and sets it again whenever the locale changes. One value for the whole
// process, read and set on the user-interface thread only.

// The separator in use.
char DecimalSeparator();
// Makes separator the one both conversions use from now on.
void SetDecimalSeparator(char separator);

// The first character of the user's locale's decimal symbol (LC_NUMERIC from the
// environment), or "." when the locale cannot be read or the symbol does not start with
// a printable ASCII character: the conversions look at single bytes, so a multi-byte
// symbol cannot be theirs. Reads the environment each time; changes nothing.
char LocaleDecimalSeparator();
// The separator for a locale's decimal symbol (UTF-8, null for none) by the same rule.
char SeparatorOfSymbol(const char* symbol);
