#pragma once
// The packs as the grid shows them: those that pass the type filter, in table
// order, with the current and assumptions of the generation they came from.
// A field whose division has no value (a capacity or current of 0) stays
// empty, and the view names the first such field. Every view of the packs (grid,
// chart, print, CSV, command line) reads this one type.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/annahmen.h"
#include "core/meldung.h"
#include "core/zelle.h"

struct PackAnsicht {
    std::vector<zelle> packs;
    std::int32_t maxStrom = 0;
    // The assumptions of that generation (the heat capacities for Erwärmung).
    Annahmen annahmen;
    // The first field in writing order left empty for a zero divisor.
    std::optional<Meldung> leer;

    int zeilen() const { return static_cast<int>(packs.size()); }
    bool sichtbar(int zeile) const { return zeile >= 0 && zeile < zeilen(); }
    // The text of one cell; empty where it has no value. Columns from
    // spalteEnergie on are the pack quantities (core/packwerte.h).
    std::string text(int zeile, int spalte, char dezimaltrenner) const;
};
