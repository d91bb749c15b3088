#pragma once
// Energy and energy density of a pack: two quantities beyond the grid's
// twelve columns, shown by the chart, its list and the command-line tool.

#include <optional>
#include <string>

#include "core/spalten.h"
#include "core/zellbestand.h"
#include "core/zelle.h"

// The two energy columns follow the grid's twelve (spalteEnergie,
// spalteEnergiedichte in core/spalten.h).
inline constexpr int spaltenMitEnergie = spaltenAnzahl + 2;
static_assert(spalteEnergie == spaltenAnzahl && spalteEnergiedichte == spaltenAnzahl + 1);

extern const std::string energieKopf;        // "Energie[Wh]"
extern const std::string energiedichteKopf;  // "Energiedichte[Wh/kg]"

// U x capacity / 1000: the nominal energy at the open-circuit voltage.
double energie(const zelle& pack);
// Energy / weight x 1000; nothing for a weight of 0.
std::optional<double> energiedichte(const zelle& pack);

// Formatted like the grid's float columns; empty without a value.
std::string energieText(const zelle& pack, char dezimaltrenner);
std::string energiedichteText(const zelle& pack, char dezimaltrenner);

// German header of any column of the title table (spaltenKopf); empty
// outside it.
const std::string& kopfText(int spalte);

// The text of a shown pack in any column of the title table: the same as
// PackAnsicht::text. The energy of a pack is shown as long as some cell of
// its row is.
std::string vergleichsText(const PackAnsicht& ansicht, int zeile, int spalte, char dezimaltrenner);
