#pragma once
// The ten texts of a cell dialog and the cell they describe.

#include <array>
#include <optional>
#include <string>

#include "core/zelle.h"

// In row order: name, weight, voltage, capacity, internal resistance,
// continuous current, peak current, price, supplier, type; code page 1252.
using FeldTexte = std::array<std::string, 10>;

// Complete when no text is empty; blanks count as content.
bool felderVollstaendig(const FeldTexte& texte);

// The cell that the texts describe, each passed through kommaZuPunkt; nothing
// when a text is empty. Every text is converted before anything is stored: a
// rejected capacity, or a float beyond the single range, throws Fehler.
// Floats are read as strtod in the C locale, the capacity with StrToInt.
std::optional<zelle> zelleAusFeldern(FeldTexte texte);
