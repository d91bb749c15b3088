#pragma once
// The input of the cell-file targets, shared so that their seeds and kept
// inputs mean the same to each: a cell file, optionally led by a NUL byte
// and four bytes that choose the voltage bounds, the current and the sort
// column. Without them, the window's defaults and a column from the size.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tabelle/ergebnis.h"
#include "core/packs/generierung.h"

struct FuzzEingabe {
    Generierung eingabe;
    int spalte = 0;
    std::string_view datei;
};

inline FuzzEingabe fuzzEingabe(const std::uint8_t* daten, std::size_t groesse)
{
    FuzzEingabe e;
    e.spalte = static_cast<int>(groesse % spaltenAnzahl);
    if (groesse >= 5 && daten[0] == 0) {
        e.eingabe.minSpannung = static_cast<std::int32_t>(daten[1]) - 128;
        e.eingabe.maxSpannung = static_cast<std::int32_t>(daten[2]) - 128;
        e.eingabe.maxStrom = static_cast<std::int32_t>(daten[3]) - 128;
        e.spalte = daten[4] % spaltenAnzahl;
        daten += 5;
        groesse -= 5;
    }
    e.datei = std::string_view(reinterpret_cast<const char*>(daten), groesse);
    return e;
}
