#pragma once
// Pack generation: every series-parallel pack of one kind of cell within
// the voltage range, for the required current.

#include <cstdint>
#include <span>
#include <string>

#include "core/packs/annahmen.h"
#include "core/zellen/zelle.h"

struct Generierung {
    Generierung() = default;
    Generierung(std::int32_t minV, std::int32_t maxV, std::int32_t strom, const Annahmen& a = {})
        : minSpannung(minV), maxSpannung(maxV), maxStrom(strom), annahmen(a)
    {
    }

    std::int32_t minSpannung = 8;
    std::int32_t maxSpannung = 12;
    std::int32_t maxStrom = 10;
    // With both pack assumptions at 0 every pack is bit for bit the pack of
    // the bare cells.
    Annahmen annahmen;

    bool operator==(const Generierung&) const = default;
};

// Highest series count for a voltage cut to k tenths, formed in extended
// precision, which decides the borderline cases (12 V over 1.2 V cells).
std::int32_t hoechsteSerienzahl(std::int32_t maxSpannung, std::int32_t k);

// Pack resistance Ri x s / p + (s - 1) x R_Verbindung; weight
// s x p x (cell mass + extra weight); each term only when its assumption is
// not 0, so that the result at 0 is exactly that of the bare cells.
// Fills packs from index 0 and sets anzahlPacks. On an arithmetic error (a
// zero voltage or Idauer of a cell, a current of 0) it names the cell and
// the field, and it
// throws Fehler; the packs completed before stay and are counted. Returns
// true when the pack table became full and generation stopped there.
bool packsGenerieren(std::span<const zelle> zellen, const Generierung& eingabe,
                     std::span<zelle> packs, std::int32_t& anzahlPacks);
