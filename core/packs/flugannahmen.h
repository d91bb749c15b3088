#pragma once
// The inputs of a flight beyond the pack: the load profile, the planned
// flight time, the start temperature, the cooling, the peak time and the
// per-type cut-off voltages and temperature limits. They are assumptions of
// the generation and live in Annahmen (core/packs/annahmen.h); at their defaults a
// flight is the constant-current discharge at "max. Strom" with sag and
// cut-off.

#include <vector>

#include "core/zellen/chemie.h"

// What a profile segment's load value means.
enum class LastArt : unsigned char {
    strom,     // the pack current in A
    leistung,  // the power at the pack's terminals in W
    prozent,   // a percentage of "max. Strom"
};

struct FlugAbschnitt {
    double dauer = 0.0;  // s
    LastArt art = LastArt::prozent;
    double wert = 100.0;

    bool operator==(const FlugAbschnitt&) const = default;
};

struct FlugAnnahmen {
    // Empty: one segment at 100 % of "max. Strom". Repeats until a limit
    // binds, for at most 24 h.
    std::vector<FlugAbschnitt> profil;
    double landungMinuten = 0.0;  // planned flight time; 0: none
    double startTemperatur = 25.0;  // °C, also the ambient temperature
    double kuehlung = 0.0;          // W/K per cell; 0: no heat leaves the cell
    double spitzenzeit = 10.0;      // s a cell may carry more than Idauer without a break
    // Cut-off in V per nominal cell (0: none). For "andere" a value is in V
    // per cell, since that type has no nominal voltage.
    JeChemie<double> abschaltung{{0.9, 0.9, 3.0, 0.0}};
    // Highest cell temperature in °C (0: no limit).
    JeChemie<double> tMax{{60.0, 60.0, 60.0, 60.0}};

    bool operator==(const FlugAnnahmen&) const = default;
};
