#pragma once
// The catalogue's texts of the flight, its series and the fit
// (core/meldung.h renders every message; these are kept here).

#include <optional>
#include <string>

#include "core/meldung.h"

// The text of a flight message in the language, UTF-8; nothing for any
// other kind.
std::optional<std::string> flugMeldungsText(const Meldung& m, Sprache sprache);
