#pragma once
// Sorting the pack table by a column and the cell table by name. The result
// is always the order that an exchange sort of the table gives: stable,
// smallest first.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/flug/fluege.h"
#include "core/packs/annahmen.h"
#include "core/zellen/zelle.h"

class Fluege;

// Unsigned byte order; a prefix comes first.
bool textKleiner(std::string_view a, std::string_view b);

// True for the columns that have a sort key: every column of the title
// table but 1, "Schaltung". Entladezeit, Preis/Ah and the pack quantities
// (from spalteEnergie on) sort by their value, packs without a value last;
// the flight columns by the flights of the generation (Grenze in the order
// of its list), packs without a flight last.
bool spalteHatSchluessel(int spalte);

// Sorts packs by the key of a column.
void packsSortieren(std::span<zelle> packs, int spalte, std::int32_t maxStrom, const Annahmen& annahmen,
                    const Fluege* fluege = nullptr);
// With the default assumptions (only Erwärmung depends on them).
void packsSortieren(std::span<zelle> packs, int spalte, std::int32_t maxStrom);

// The literal exchange sort, step by step; kept as the reference.
void packsTauschSortieren(std::span<zelle> packs, int spalte, std::int32_t maxStrom, const Annahmen& annahmen,
                          const Fluege* fluege = nullptr);
void packsTauschSortieren(std::span<zelle> packs, int spalte, std::int32_t maxStrom);

// Sorts cells by name (stable, byte order).
void zellenNachNameSortieren(std::span<zelle> zellen);
