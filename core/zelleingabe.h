#pragma once
// The ten texts of a cell dialog and the cell they describe.

#include <array>
#include <optional>
#include <string>

#include "core/zelle.h"

// In row order: name, weight, voltage, capacity, internal resistance,
// continuous current, peak current, price, supplier, type; code page 1252.
using FeldTexte = std::array<std::string, 10>;

// The check of a dialog's texts: the cell, or the first field in row order
// that is empty or does not convert.
struct FeldPruefung {
    std::optional<zelle> ergebnis;
    int feld = -1;
    // The conversion message, with the text as typed; empty for an empty field.
    std::string meldung;
};

// Every text passes through kommaZuPunkt. A float field holds one number and
// nothing else (blanks around it allowed), read as strtod in the C locale
// reads it; the capacity is read with StrToInt. Blanks count as content.
FeldPruefung feldPruefen(const FeldTexte& texte);

// One float field as above; throws Fehler with the float message and the
// text as typed.
float gleitkommaFeld(const std::string& text);
