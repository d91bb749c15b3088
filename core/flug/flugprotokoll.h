#pragma once
// A load profile from the log of a real flight: the CSV that a radio, a
// speed controller or a flight controller writes. In two steps, so that a
// preview can sit between them (as for a cell table):
//   1. protokollZerlegen and protokollZuordnung (core/flug/protokolldatei.h)
//      find the header and map each column to a quantity with its unit;
//      the caller may change the mapping;
//   2. protokollLesen checks the rows, splits the flights, cuts the ground
//      and makes the segments of one flight (core/flug/protokollfluege.h,
//      core/flug/protokollprofil.h).
// Every text here is UTF-8.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/flug/protokolldatei.h"
#include "core/flug/protokollfluege.h"
#include "core/flug/protokollprofil.h"
#include "core/packs/flugannahmen.h"
#include "core/text/meldung.h"

struct ProtokollErgebnis {
    std::vector<FlugAbschnitt> profil;
    int uebernommen = 0;    // rows read and kept, in every flight
    int uebersprungen = 0;  // rows skipped, in every flight
    std::vector<Meldung> zeilen;    // each skipped row by line and reason
    std::vector<Meldung> hinweise;  // doubts about the voltage
    std::vector<Meldung> fluege;    // one line per flight, the chosen one marked
    std::size_t flug = 0;           // the chosen flight, from 0
    double boden = 0;               // s of ground cut (0 with bodenBehalten)
    double dauer = 0;               // s, the profile's length
    ProtokollKennzahlen kennzahlen; // of the rows that fly
    Meldung zusammenfassung;        // the numbers as a line
};

// The profile of the chosen flight under this mapping. A missing column,
// a flight that does not exist and a log without a flight that lasts are
// errors, and nothing is taken.
std::optional<ProtokollErgebnis> protokollLesen(const ProtokollDatei& datei, const std::vector<ProtokollFeld>& zuordnung,
                                                const ProtokollOptionen& optionen, Meldung& fehler);
