#pragma once
// The ten fields of a cell in a cell table (CSV, clipboard): their headers
// in both languages, and which field a header names.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/spalten.h"

// The ten fields in the order of the cell file and the dialogs.
inline constexpr int zellFelder = 10;
// A column that is not imported.
inline constexpr int keinFeld = -1;

// Name, supplier and type; the others are numbers.
inline constexpr bool istTextFeld(int feld) { return feld == 0 || feld == 8 || feld == 9; }

// The headers of the export: the labels of the cell dialogs without colon.
const std::array<std::string, zellFelder>& zellKoepfe(Sprache sprache);

// The field that a header names, or keinFeld: case-insensitive, blanks,
// "-", "_", ".", ":" and a unit in brackets ignored, "ä" equal to "ae"
// (and so on). German and English names; the export's headers always map.
// A unit the field is not kept in ("Ri [mOhm]") names no field.
int zellFeldZuKopf(std::string_view kopf);

// The fields that no column has, in field order. All ten are needed.
std::vector<int> fehlendeFelder(const std::vector<int>& zuordnung);
