#pragma once
// The one form in which headers are compared: the grid's column titles as a
// user types them, and the headers of a cell table from a spreadsheet.
// Lower case, "ä" equal to "ae" (and so on), blanks, no-break spaces and
// "-", "_", ".", ":", "/", "*" ignored. UTF-8 in and out.

#include <string>
#include <string_view>

enum class Einheit {
    behalten,   // a unit in brackets stays and must match ("Entladezeit[h]" is not "Entladezeit[min]")
    weglassen,  // a unit in brackets is dropped (a CSV header's unit is checked apart)
};

std::string kopfForm(std::string_view kopf, Einheit einheit);
