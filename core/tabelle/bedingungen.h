#pragma once
// Conditions on the packs: "Entladezeit mindestens 4", "Gewicht höchstens
// 200". A condition compares the value as the grid shows it, rounded to the
// shown digits (core/tabelle/anzeigewert.h); a pack without a value in the
// conditioned quantity does not meet it. Only packs that meet all conditions
// are shown.
//
// Usage: the window and the command-line tool keep a list of Bedingung;
// nurErfuellende(ansicht, liste) gives the view to show, to chart, to export
// and to print. bedingungLesen reads the command line's form.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/meldung.h"
#include "core/tabelle/packansicht.h"
#include "core/text/spalten.h"

enum class Vergleich { mindestens, hoechstens };

struct Bedingung {
    int spalte = spalteEntladezeit;  // a comparison column or U (istBedingungsSpalte)
    Vergleich vergleich = Vergleich::mindestens;
    double grenze = 0.0;

    bool operator==(const Bedingung&) const = default;
};

// The quantities a condition can name: every comparison column of the best
// packs (core/tabelle/pareto.h) and U.
bool istBedingungsSpalte(int spalte);
std::vector<int> bedingungsSpalten();

// Whether a shown value meets the condition; nothing never does.
bool erfuellt(const Bedingung& bedingung, std::optional<double> angezeigt);

// Whether row `zeile` of the view meets every condition (no conditions: yes).
bool erfuelltAlle(const PackAnsicht& ansicht, int zeile, std::span<const Bedingung> bedingungen);

// Rows of the view that meet every condition, in order.
std::vector<int> erfuellendeZeilen(const PackAnsicht& ansicht, std::span<const Bedingung> bedingungen);

// The view with only the packs that meet every condition, in their order.
// A field without a value meets no condition on it. Without conditions the
// view is returned as it is.
PackAnsicht nurErfuellende(const PackAnsicht& ansicht, std::span<const Bedingung> bedingungen);

// For each condition, how many rows of the view do not meet it, whatever the
// other conditions do: why a list came out short.
std::vector<int> wegfallende(const PackAnsicht& ansicht, std::span<const Bedingung> bedingungen);
// The condition that removes the most rows, the first one listed on a tie;
// nothing without conditions.
std::optional<std::size_t> staerksteBedingung(std::span<const int> wegfall);
// "Gewicht ≤ 500: 26 fallen weg", the number written with the separator.
Meldung wegfallMeldung(const Bedingung& bedingung, int anzahl, char dezimaltrenner);

// The command line's form: a column (number, or header in German or English
// with or without the unit, core/text/spalten.h), ">=" or "<=" ("≥", "≤" too),
// and a number with "." or "," as decimal separator, blanks allowed
// around each part: "Entladezeit>=4", "3 <= 200", "Erwärmung[K]<=30,5".
// On failure, nothing, and `fehler` holds the reason (code page 1252, in the
// given language).
std::optional<Bedingung> bedingungLesen(std::string_view text, Sprache sprache, std::string& fehler);

// A condition as the user reads it, for the print's inputs line and the
// chart's title: "Entladezeit mindestens 4 min", "Run time at least 4 min".
// Code page 1252; the number in the shortest form with the given separator.
std::string bedingungText(const Bedingung& bedingung, Sprache sprache, char dezimaltrenner);
