#pragma once
// The packs as the grid shows them: those that pass the type filter, in table
// order, with the current and assumptions of the generation they came from.
// Where a cell cannot be computed (a zero divisor), the rows and cells before
// it are shown and the rest stays empty. Every view of the packs (grid,
// chart, print, CSV, command line) reads this one type.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/annahmen.h"
#include "core/fehler.h"
#include "core/flug.h"
#include "core/zelle.h"

struct PackAnsicht {
    std::vector<zelle> packs;
    std::int32_t maxStrom = 0;
    // The assumptions of that generation (the heat capacities for Erwärmung).
    Annahmen annahmen;
    // The flights of that generation, computed once; shared by every copy
    // of the view (filtered, conditioned, sorted).
    std::shared_ptr<const Fluege> fluege;
    // First cell in writing order that is not shown, with its error.
    int fehlerZeile = -1;
    int fehlerSpalte = -1;
    std::optional<Fehler> fehler;

    int zeilen() const { return static_cast<int>(packs.size()); }
    bool sichtbar(int zeile, int spalte) const;
    // The text of one shown cell; empty where nothing is shown. Columns
    // from spalteEnergie on are the pack quantities (core/packwerte.h): they
    // are shown as long as some cell of their row is. Grenze is a name in
    // the given language.
    std::string text(int zeile, int spalte, char dezimaltrenner, Sprache sprache = Sprache::deutsch) const;
    // The flight of one shown row; nothing where the row is not shown or
    // has no flight.
    const FlugErgebnis* flug(int zeile) const;
};
