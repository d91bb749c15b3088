#pragma once
// The packs as the grid shows them: those that pass the type filter, in table
// order, with the current and assumptions of the generation they came from.
// A field whose division has no value (a capacity or current of 0) stays
// empty, and the view names the first such field. Every view of the packs (grid,
// chart, print, CSV, command line) reads this one type.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/flug/fluege.h"
#include "core/flug/flug.h"
#include "core/packs/annahmen.h"
#include "core/text/meldung.h"
#include "core/zellen/zelle.h"

struct PackAnsicht {
    std::vector<zelle> packs;
    std::int32_t maxStrom = 0;
    // The assumptions of that generation (the heat capacities for Erwärmung).
    Annahmen annahmen;
    // The flights of that generation, computed once; shared by every copy
    // of the view (filtered, conditioned, sorted).
    std::shared_ptr<const Fluege> fluege;
    // The first field in writing order left empty for a zero divisor.
    std::optional<Meldung> leer;

    int zeilen() const { return static_cast<int>(packs.size()); }
    bool sichtbar(int zeile) const { return zeile >= 0 && zeile < zeilen(); }
    // The text of one cell; empty where it has no value. Columns from
    // spalteEnergie on are the pack quantities (core/tabelle/packwerte.h). Grenze is
    // a name in the given language.
    std::string text(int zeile, int spalte, char dezimaltrenner, Sprache sprache = Sprache::deutsch) const;
    // The flight of one row; nothing where the row does not exist or has no
    // flight.
    const FlugErgebnis* flug(int zeile) const;
};
