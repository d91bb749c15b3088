/*
 * Turns a flight result and a column number into one number, with seconds divided into minutes
 * (822 gives 13.7) and an unset limit or foreign column giving nothing.
 */
#include "core/tabelle/flugwerte.h"

#include "core/text/spalten.h"

std::optional<double> flugWert(const FlugErgebnis& e, int spalte)
{
    switch (spalte) {
    case spalteFlugzeit: return e.flugzeit / 60.0;
    case spalteGrenze:
        if (!e.grenze) return std::nullopt;
        return static_cast<double>(*e.grenze);
    case spalteRest: return e.rest;
    case spalteUmin: return e.umin;
    case spalteTmax: return e.tmax;
    default: return std::nullopt;
    }
}
