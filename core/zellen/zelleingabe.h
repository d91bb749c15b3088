#pragma once
// The ten texts of a cell dialog and the cell they describe.

#include <array>
#include <optional>
#include <string>

#include "core/text/meldung.h"
#include "core/zellen/zelle.h"

// In row order: name, weight, voltage, capacity, internal resistance,
// continuous current, peak current, price, supplier, type; code page 1252.
using FeldTexte = std::array<std::string, 10>;

// The fields' names as the dialogs label them, without the colon
// ("Kapazität [mAh]"); code page 1252.
const std::string& feldName(int feld);

// The check of a dialog's texts: the cell, or the first field in row order
// that is empty, does not convert, or holds a negative number.
struct FeldPruefung {
    std::optional<zelle> ergebnis;
    int feld = -1;
    // The whole message, the field's name first and without the full stop
    // that the error display adds: "Kapazität [mAh]: '3000 mAh' ist kein
    // gültiger Integerwert", "Gewicht [g] darf nicht negativ sein". Empty for
    // an empty field.
    std::string meldung;
    // The platform's conversion message inside it, with the text as typed;
    // a free empty text for an empty field and a negative number.
    Meldung plattform;
    bool negativ = false;
};

// The texts are fitted to the cell file (zelltextAus1252); numbers pass
// through kommaZuPunkt. A current may be a C-rate ("45C", "4,5 c"): it is
// stored in A for the capacity above it (stromFeld). A float field holds one number and
// nothing else (blanks around it allowed), read as strtod in the C locale
// reads it; the capacity is read with StrToInt. Blanks count as content.
// Every number field refuses a negative value; 0 passes.
FeldPruefung feldPruefen(const FeldTexte& texte);

// One float field as above; throws Fehler with the float message and the
// text as typed.
float gleitkommaFeld(const std::string& text);

// A current field: a number in A, or a C-rate ("45C", "45c", "45 C", "4,5C",
// "4.5C") turned into A for the capacity in mAh ("45C" at 2200 mAh: 99 A).
// A C-rate with a capacity of 0 or less throws the C-rate message, which
// names the capacity; anything else that does not convert, the float message.
float stromFeld(const std::string& text, std::int32_t kapazitaetMah);
