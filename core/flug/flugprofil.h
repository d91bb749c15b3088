#pragma once
// A load profile as text: the command line's "10s@100A,120s@35%,60s@250W"
// and a profile table as CSV ("Dauer[s]";"Last" or "Duration[s]","Load",
// the unit in the value). Errors are messages of the one catalogue
// (core/text/meldung.h) that name the bad part.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/packs/flugannahmen.h"
#include "core/text/meldung.h"

// Segments separated by ",", each DAUER[s]@LAST with the unit A, W or %;
// the decimal point only (the comma separates segments); blanks around the
// parts. Segments of 0 s are kept (the flight skips them); a total of 0 s
// or a negative value is an error.
std::optional<std::vector<FlugAbschnitt>> profilLesen(std::string_view text, Meldung& fehler);

// A profile table's bytes: separator and encoding as a cell table's
// (core/zellen/csvsaetze.h), a header naming the duration and the load column in
// German or English, one segment per row. A decimal comma is taken too,
// since a field cannot be split by it.
std::optional<std::vector<FlugAbschnitt>> profilDateiLesen(std::string_view datei, Meldung& fehler);

// The profile as the command line takes it: "10s@100%,20s@60%,5s@250W",
// every number in its shortest form that reads back to the same double.
// profilLesen gives the same segments back; an empty profile is "".
std::string profilText(const std::vector<FlugAbschnitt>& profil);

// The profile as the table profilDateiLesen reads: ASCII, CR LF, a header
// in the language ("Dauer[s]";"Last" with ";", "Duration[s]","Load" with
// ","), the numbers with a decimal point, each load with its unit.
std::string profilDateiText(const std::vector<FlugAbschnitt>& profil, Sprache sprache);
