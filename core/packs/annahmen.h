#pragma once
// Assumptions of a generation beyond the cells: what a real pack adds to its
// bare cells, and the heat capacity that the temperature rise needs. They are
// inputs of the generation like the current, and stay with its other inputs.

#include <string_view>

#include "core/zellen/chemie.h"
#include "core/packs/flugannahmen.h"

// Specific heat capacity in J/(kg·K) per cell type (core/zellen/chemie.h).
struct Waermekapazitaeten : JeChemie<double> {
    static constexpr double vorgabe = 1000.0;

    Waermekapazitaeten() : JeChemie<double>{{vorgabe, vorgabe, vorgabe, vorgabe}} {}

    double fuer(std::string_view akkutyp) const { return (*this)[chemieVon(akkutyp)]; }
    bool operator==(const Waermekapazitaeten&) const = default;
};

struct Annahmen {
    // Resistance of each of the s - 1 connections between the series groups,
    // in milliohm; each carries the whole current.
    double verbindungMilliohm = 0.0;
    // Wire, solder and shrink tube per cell, in gram.
    double zusatzGewichtGramm = 0.0;
    Waermekapazitaeten waerme;
    // The flight through a load profile (core/flug/flug.h).
    FlugAnnahmen flug;

    // Whether the pack's resistance or weight differ from the bare cells'.
    bool packAnnahmen() const { return verbindungMilliohm != 0 || zusatzGewichtGramm != 0; }
    bool operator==(const Annahmen&) const = default;
};
