#pragma once
// The number a cell of the grid shows, as a double, without building its
// text: what the best packs and the conditions compare. A value is compared
// as the user sees it, so a discharge time shown as 4,0 meets "mindestens 4".

#include <optional>

#include "core/tabelle/packansicht.h"

// The value packZahl(wert, '.') stands for, read back as the nearest
// double: one rounding, half away from zero, of the exact binary value at
// one decimal place. A rounded zero is +0. Falls back to the text itself where a tie is too close to
// call in extended precision.
double gerundetWieAngezeigt(long double wert);

// The shown value of a number column (2 to 10 and the pack quantities) of
// one row; nothing for a text column, a cell the grid leaves empty, or a
// quantity without a value. The same as reading the cell's text back.
std::optional<double> angezeigterWert(const PackAnsicht& ansicht, int zeile, int spalte);
