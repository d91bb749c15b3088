#pragma once
// The catalogue's texts of a flight log (core/flug/flugprotokoll.h): rows
// skipped, flights, the ground cut, the summary, doubts about the voltage.

#include <optional>
#include <string>

#include "core/meldung.h"

// The text of a flight log's message; nothing for a message of another kind.
std::optional<std::string> protokollMeldungsText(const Meldung& m, bool englisch);

// A whole number with the language's digit grouping: "1.487", "1,487".
std::string gruppiert(long long zahl, bool englisch);
// Tenths as a number with one decimal: 65 -> "6,5", "6.5".
std::string zehntel(long long zehntel, bool englisch);
// Seconds as m:ss: 822 -> "13:42".
std::string minutenSekunden(long long sekunden);
