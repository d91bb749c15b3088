#pragma once
// The one table of column titles: the grid's twelve columns and the pack
// quantities after them, each with its German and English header and the
// direction in which a value is better. The grid, the chart, the print, the
// CSV and clipboard headers and the command-line tool all take their headers
// from here, so they agree, and the German bytes never pass through a
// translation file.
//
// Column numbers are the ones the command-line tool prints and accepts:
//   0 Name, 1 Schaltung, 2 Kapazität, 3 Gewicht, 4 U, 5 Ulast, 6 Idauer,
//   7 Ikurz, 8 Entladezeit, 9 Preis, 10 Preis/Ah, 11 Anbieter,
//   12 Energie, 13 Energiedichte, 14 Leistung, 15 Verlust, 16 Wirkungsgrad,
//   17 Erwärmung, 18 Reserve, 19 Flugzeit, 20 Grenze, 21 Rest, 22 Umin,
//   23 Tmax.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/sprache.h"

// Whether a larger value of a column is better (the Pareto direction).
enum class Besser { mehr, weniger, keins };

struct SpaltenTitel {
    std::string_view deutsch;   // code page 1252 bytes ("ä" 0xE4, "€" 0x80)
    std::string_view englisch;  // code page 1252 bytes as well (the "€")
    Besser besser;
};

inline constexpr int spalteName = 0;
inline constexpr int spalteSchaltung = 1;
inline constexpr int spalteKapazitaet = 2;
inline constexpr int spalteGewicht = 3;
inline constexpr int spalteSpannung = 4;
inline constexpr int spalteUlast = 5;
inline constexpr int spalteIdauer = 6;
inline constexpr int spalteIkurz = 7;
inline constexpr int spalteEntladezeit = 8;
inline constexpr int spaltePreis = 9;
inline constexpr int spaltePreisProAh = 10;
inline constexpr int spalteAnbieter = 11;
inline constexpr int spalteEnergie = 12;
inline constexpr int spalteEnergiedichte = 13;
inline constexpr int spalteLeistung = 14;
inline constexpr int spalteVerlust = 15;
inline constexpr int spalteWirkungsgrad = 16;
inline constexpr int spalteErwaermung = 17;
inline constexpr int spalteReserve = 18;
// The flight through the load profile (core/flug/flug.h).
inline constexpr int spalteFlugzeit = 19;
inline constexpr int spalteGrenze = 20;
inline constexpr int spalteRest = 21;
inline constexpr int spalteUmin = 22;
inline constexpr int spalteTmax = 23;
inline constexpr int spaltenGesamt = 24;

// The grid's twelve columns come first; the seven pack quantities and the
// five flight columns follow in the order of the grid's "Weitere Spalten"
// menu.
inline constexpr int ersteWeitereSpalte = spalteEnergie;
inline constexpr int weitereSpaltenAnzahl = spaltenGesamt - ersteWeitereSpalte;
// The grid's columns with the two energy columns after them: what the
// command-line tool prints with --energie.
inline constexpr int spaltenMitEnergie = spalteEnergiedichte + 1;
// Up to the seven pack quantities: what it prints with --mehr.
inline constexpr int spaltenMitMehr = spalteReserve + 1;
inline constexpr bool istFlugSpalte(int spalte) { return spalte >= spalteFlugzeit && spalte <= spalteTmax; }

inline constexpr std::array<SpaltenTitel, spaltenGesamt> spaltenTitel = {{
    {"Name", "Name", Besser::keins},
    {"Schaltung", "Configuration", Besser::keins},
    {"Kapazit\xE4t[mAh]", "Capacity[mAh]", Besser::mehr},
    {"Gewicht[g]", "Weight[g]", Besser::weniger},
    // The voltage is the input range, not a goal.
    {"U[V]", "Voltage[V]", Besser::keins},
    {"Ulast[V]", "V under load[V]", Besser::mehr},
    {"Idauer[A]", "I cont.[A]", Besser::mehr},
    {"Ikurz[A]", "I peak[A]", Besser::mehr},
    {"Entladezeit[min]", "Run time[min]", Besser::mehr},
    {"Preis[\x80]", "Price[\x80]", Besser::weniger},
    {"Preis/Ah[\x80/Ah]", "Price/Ah[\x80/Ah]", Besser::weniger},
    {"Anbieter", "Supplier", Besser::keins},
    {"Energie[Wh]", "Energy[Wh]", Besser::mehr},
    {"Energiedichte[Wh/kg]", "Energy density[Wh/kg]", Besser::mehr},
    {"Leistung[W]", "Power[W]", Besser::mehr},
    {"Verlust[W]", "Loss[W]", Besser::weniger},
    {"Wirkungsgrad[%]", "Efficiency[%]", Besser::mehr},
    {"Erw\xE4rmung[K]", "Temperature rise[K]", Besser::weniger},
    {"Reserve[%]", "Headroom[%]", Besser::mehr},
    {"Flugzeit[min]", "Flight time[min]", Besser::mehr},
    // The limit that ends the flight is a name, not a goal.
    {"Grenze", "Limit", Besser::keins},
    {"Rest[%]", "Left[%]", Besser::mehr},
    {"Umin[V]", "Umin[V]", Besser::mehr},
    {"Tmax[\xB0" "C]", "Tmax[\xB0" "C]", Besser::weniger},
}};

inline constexpr bool istSpalte(int spalte) { return spalte >= 0 && spalte < spaltenGesamt; }

// The header of a column in a language, as code page 1252 bytes; an empty
// text for a number outside the table. The reference stays valid for the
// whole run.
const std::string& spaltenKopf(int spalte, Sprache sprache = Sprache::deutsch);

// The better direction of a column; Besser::keins outside the table.
Besser besserRichtung(int spalte);

// A column from what a user types: its number ("8"), or its header in
// German or English, with or without the unit in brackets, in any case
// ("Entladezeit", "entladezeit[min]", "Run time", "I cont"). Blanks, dots and
// a blank before the bracket do not count; "ae", "oe", "ue" stand for the
// umlauts. The name is taken as UTF-8 or as code page 1252. Nothing when no
// column matches.
std::optional<int> spalteNachName(std::string_view name);
