#pragma once
// Number texts and conversions with the semantics the cell file and the
// windows rely on. Nothing here reads the C locale: the decimal separator
// is always a parameter.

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

std::string IntToStr(std::int64_t wert);

// Fixed-point format with precision 4 and the given number of places
// (1 or 4): one rounding, half away from zero, of the exact binary value at
// the coarser of four significant digits and that many places; exponent
// form from 10000 on.
std::string FloatToStrF(long double wert, int stellen, char dezimaltrenner);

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

// The shortest decimal text that strtodSingle reads back to exactly this
// single, bit for bit ("5.49", "12", "-0", "1.5E20"): plain notation from
// 1E-5 to below 1E15, an exponent form beyond.
std::string kuerzesterText(float wert);

// A number of the cell file and of the cell dialogs: the FloatToStrF text
// when it reads back to exactly the stored single, otherwise the shortest
// text that does (with ".0" added to a whole number). The decimal point is
// the given separator.
std::string zellZahl(float wert, int stellen, char dezimaltrenner);

// Every "," turned into ".".
std::string kommaZuPunkt(std::string text);

// Rounds an extended value to a single; throws "Gleitkommaüberlauf" when the
// result does not fit.
float alsSingle(long double wert);

// Truncation toward zero to a 32-bit integer; throws
// "Ungültige Gleitkommaoperation" when the value does not fit.
std::int32_t trunkiere(long double wert);
