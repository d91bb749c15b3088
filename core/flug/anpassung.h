#pragma once
// Learning a cell from its flight: the flight model (core/flug.h), driven by
// a log's current, is fitted to the log's voltage. Three values of the cell
// are fitted: Ri (with the model's R0/R1 split and tau, so that it means
// what the model means), the capacity, and the charge at the log's start.
// The error is the RMS of predicted minus logged pack voltage over s.
//
// The model per row: each interval between two rows carries the current
// logged at its start; the predicted voltage at a row is the model's at
// that row's time under that row's own current. No limit ends the flight,
// and below 0 % the curve holds its 0 % value.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/packs/annahmen.h"
#include "core/flug/flug.h"
#include "core/flug/lernzeilen.h"
#include "core/text/meldung.h"
#include "core/zellen/zelle.h"

// The fitted values, per cell.
struct LernWerte {
    double ri = 0.0;          // Ohm
    double kapazitaet = 0.0;  // mAh
    double start = 100.0;     // % charge at the log's start
};

struct LernPunkt {
    double t = 0.0;         // s
    double gemessen = 0.0;  // V, pack, as logged
    double vorher = 0.0;    // V, the model with the cell's own values, starting full
    double nachher = 0.0;   // V, the model with the fitted values
    double strom = 0.0;     // A, pack
};

struct LernErgebnis {
    LernWerte werte;
    LernWerte zelle;             // the cell's own values, starting full
    double fehlerVorher = 0.0;   // mV per cell
    double fehlerNachher = 0.0;  // mV per cell
    int zeilen = 0;              // rows compared
    int uebersprungen = 0;       // rows without a voltage, or unreadable
    // False when the log draws too little of the capacity to tell it: the
    // cell's capacity is kept and only Ri and the start are fitted.
    bool kapazitaetBestimmt = false;
    std::vector<LernPunkt> punkte;  // every compared row
};

// Below this many rows with current and voltage nothing is learnt.
inline constexpr int lernMindestZeilen = 30;
// A log that draws less than this share of the fitted capacity does not tell it.
inline constexpr double lernKapazitaetsAnteil = 0.2;

// A table cell (its own values) as a pack of the circuit "NsMp"; nothing
// when the circuit does not read.
std::optional<FlugZelle> lernZelle(const zelle& zelle, const std::string& schaltung);

// The model's pack voltage at every row (rows without a voltage too).
std::vector<double> lernVorhersage(std::span<const LernZeile> zeilen, const FlugZelle& zelle, const LernWerte& werte,
                                   const Annahmen& annahmen);

// The fit. An error names what is wrong: too few rows with both values, a
// current that never exceeds 1 % of the cell's Idauer per cell, a circuit
// that does not read.
std::optional<LernErgebnis> lernen(const LernProtokoll& protokoll, const zelle& zelle, const std::string& schaltung,
                                   const Annahmen& annahmen, Meldung& fehler);
