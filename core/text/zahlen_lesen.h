#pragma once
// Reading numbers: the integer and real conversions of the cell dialogs and
// the comma variant, and the strtod rules of the point variant. Nothing here
// reads the C locale: the decimal separator is always a parameter.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Whole text to a 32-bit integer: leading blanks, optional sign, decimal
// digits, or hexadecimal digits after "$", "x" or "0x". Throws Fehler with
// the integer message for anything else.
std::int32_t StrToInt(std::string_view text);

// As StrToInt, but yields the fallback instead of throwing.
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback);

// Whole text to a real number with the given decimal separator: optional
// blanks around it, sign, digits with optional separator and fraction,
// optional exponent. Throws Fehler with the float message for anything else.
long double StrToFloat(std::string_view text, char dezimaltrenner);

// StrToFloat rounded to a single; a value beyond the single range is a
// conversion error with the float message, never an infinity.
float StrToSingle(std::string_view text, char dezimaltrenner);

// The C library's strtod in the C locale, decimal numbers only: the longest
// numeric prefix after leading white space, 0 when there is none. Never
// throws for malformed text.
double strtodC(std::string_view text);
// The same, setting `ende` to the index after the number read (0 when the
// text holds none).
double strtodC(std::string_view text, std::size_t& ende);

// Whether strtodC reads the whole text: one number with blanks around it
// at most.
bool istGanzeZahl(std::string_view text);

// strtodC rounded to a single (through double, as storing a strtod result in
// a float does). A value beyond the single range throws the float message.
float strtodSingle(std::string_view text);

// Every "," turned into ".".
std::string kommaZuPunkt(std::string text);
