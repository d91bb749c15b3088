#pragma once
// Writing numbers: the fixed-point texts of the grid and the shortest exact
// texts of the cell file and the cell dialogs. The decimal separator is
// always a parameter.

#include <cstdint>
#include <string>

std::string IntToStr(std::int64_t wert);

// Fixed-point format with precision 4 and the given number of places
// (1 or 4): one rounding, half away from zero, of the exact binary value at
// the coarser of four significant digits and that many places; exponent
// form from 10000 on.
std::string FloatToStrF(long double wert, int stellen, char dezimaltrenner);

// A pack value as every view of the packs shows it: one decimal, rounded
// once, half away from zero, of the exact binary value; the same text as
// FloatToStrF(wert, 1, …) below 1000, and from 1000 on every integer digit
// ("1627.5", "16012.5"), never the exponent form.
std::string packZahl(long double wert, char dezimaltrenner);

// The shortest decimal text that strtodSingle reads back to exactly this
// single, bit for bit ("5.49", "12", "-0", "1.5E20"): plain notation from
// 1E-5 to below 1E15, an exponent form beyond.
std::string kuerzesterText(float wert);

// A number of the cell file and of the cell dialogs: the FloatToStrF text
// when it reads back to exactly the stored single, otherwise the shortest
// text that does (with ".0" added to a whole number). The decimal point is
// the given separator.
std::string zellZahl(float wert, int stellen, char dezimaltrenner);
