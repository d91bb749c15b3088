#pragma once
// The ten fields of a cell in a cell table (CSV, clipboard): their headers
// in both languages, and which field a header names.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/zellen/einheiten.h"
#include "core/text/spalten.h"

// The ten fields in the order of the cell file and the dialogs.
inline constexpr int zellFelder = 10;
// A column that is not imported.
inline constexpr int keinFeld = -1;

// Name, supplier and type; the others are numbers.
inline constexpr bool istTextFeld(int feld) { return feld == 0 || feld == 8 || feld == 9; }

// The headers of the export: the labels of the cell dialogs without colon.
const std::array<std::string, zellFelder>& zellKoepfe(Sprache sprache);

// The field that a header names and the unit it names for it:
// case-insensitive, blanks, "-", "_", ".", ":" ignored, "ä" equal to "ae"
// (and so on). German and English names, with or without a unit in
// brackets or as the last word ("Ri [mOhm]", "Ri mOhm", "Cont. current (A)");
// the export's headers always map. Without a unit the field's stored unit;
// a unit the field cannot be converted from ("Gewicht [oz]") names no field.
struct KopfErkennung {
    int feld = keinFeld;
    FeldEinheit einheit = FeldEinheit::keine;
};
KopfErkennung kopfErkennen(std::string_view kopf);

// The unit a header names for a field the user chose for its column; the
// field's stored unit when it names none that fits.
FeldEinheit kopfEinheit(std::string_view kopf, int feld);

// kopfErkennen's field alone.
int zellFeldZuKopf(std::string_view kopf);

// The fields that no column has, in field order. All ten are needed.
std::vector<int> fehlendeFelder(const std::vector<int>& zuordnung);
