#pragma once
// The flight columns' values.

#include <optional>

#include "core/flug/flug.h"
#include "core/text/spalten.h"

// The value of a flight column (spalteFlugzeit to spalteTmax): minutes
// (1440 when no limit binds within 24 h), the limit's place in the list
// (for sorting), %, V, °C. Nothing without a value.
std::optional<double> flugWert(const FlugErgebnis& e, int spalte);
