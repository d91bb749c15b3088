#pragma once
// The fields of a CSV file as every export writes them.

#include <string>
#include <string_view>

// ";" when the decimal separator is a comma, so that spreadsheets on a
// German desktop split the columns; "," otherwise.
char csvFeldtrenner(char dezimaltrenner);

// One field: quoted when it holds the separator, a double quote, CR or LF,
// with every quote inside doubled.
std::string csvFeld(std::string_view text, char feldtrenner);
