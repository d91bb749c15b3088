#pragma once
// The twelve columns of the result table: headers, default widths, the
// chemistry filter and the texts of a pack row.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/zellen/chemie.h"
#include "core/text/meldung.h"
#include "core/text/spalten.h"
#include "core/zellen/zelle.h"

inline constexpr int spaltenAnzahl = 12;
static_assert(spaltenAnzahl == ersteWeitereSpalte);

// The German headers of the twelve columns (code page 1252 bytes), taken
// from the column title table in core/text/spalten.h.
extern const std::array<std::string, spaltenAnzahl> spaltenKoepfe;
extern const std::array<int, spaltenAnzahl> spaltenBreiten;

// Which types the grid shows, by core/zellen/chemie.h. "andere" is off unless asked
// for, so that a filter of the three named types keeps its meaning:
// TypFilter{true, true, true} shows those three.
struct TypFilter {
    std::array<bool, chemieAnzahl> an = {true, true, true, false};

    bool& operator[](Chemie c) { return an[chemieIndex(c)]; }
    bool operator[](Chemie c) const { return an[chemieIndex(c)]; }
};

// Exact comparison with "NiCd", "NiMH", "LiPo": case counts, nothing trimmed.
// The other types are tested last.
bool wirdGezeigt(const zelle& pack, const TypFilter& filter);

// Text of one cell of a pack row. Columns 8 and 10 divide; with a zero
// divisor the field stays empty.
std::string zellText(const zelle& pack, int spalte, std::int32_t maxStrom, char dezimaltrenner);

// The derived values, unrounded; the two quotients have no value for a
// current or a capacity of 0 (0 / 0 included).
long double lastSpannung(const zelle& pack, std::int32_t maxStrom);
std::optional<long double> entladezeit(const zelle& pack, std::int32_t maxStrom);
std::optional<long double> preisProAh(const zelle& pack);

// The first field of these packs, in writing order, that stays empty for a
// zero divisor, as a note naming its cell ("Preis/Ah leer für „X“:
// Kapazität 0."); nothing when every field has its value.
std::optional<Meldung> leeresFeld(std::span<const zelle> packs, std::int32_t maxStrom);

// What a zero value among these cells will cause, for the first cell that
// has one: a voltage or Idauer of 0 stops "Berechne", a capacity of 0
// leaves Preis/Ah empty. With more such cells the note counts them.
std::optional<Meldung> nullHinweis(std::span<const zelle> zellen);
