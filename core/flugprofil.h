#pragma once
// A load profile as text: the command line's "10s@100A,120s@35%,60s@250W"
// and a profile table as CSV ("Dauer[s]";"Last" or "Duration[s]","Load",
// the unit in the value). Errors are messages of the one catalogue
// (core/meldung.h) that name the bad part.

#include <optional>
#include <string_view>
#include <vector>

#include "core/flugannahmen.h"
#include "core/meldung.h"

// Segments separated by ",", each DAUER[s]@LAST with the unit A, W or %;
// the decimal point only (the comma separates segments); blanks around the
// parts. Segments of 0 s are kept (the flight skips them); a total of 0 s
// or a negative value is an error.
std::optional<std::vector<FlugAbschnitt>> profilLesen(std::string_view text, Meldung& fehler);

// A profile table's bytes: separator and encoding as a cell table's
// (core/csvsaetze.h), a header naming the duration and the load column in
// German or English, one segment per row. A decimal comma is taken too,
// since a field cannot be split by it.
std::optional<std::vector<FlugAbschnitt>> profilDateiLesen(std::string_view datei, Meldung& fehler);
