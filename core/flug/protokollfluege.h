#pragma once
// A flight log's rows read, checked and split into flights. In this order:
// the rows are read; the log splits into flights wherever the time jumps by
// more than 10 s, runs backwards or a new header block starts; implausible
// rows are skipped per flight; the ground at either end of each flight is
// marked; the default flight is the one that draws the most charge in the
// air (ties: the first). The rows come out at full resolution, so that a
// profile (core/flug/flugprotokoll.h) or a fit can be made from them.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/flug/protokolldatei.h"
#include "core/text/meldung.h"

// The load of a profile: each sample's current, or its power (voltage x
// current, which carries over to another pack better).
enum class ProtokollLast : unsigned char { strom, leistung };

struct ProtokollOptionen {
    ProtokollLast last = ProtokollLast::strom;
    int flug = 0;                // from 1; 0: the default flight
    bool bodenBehalten = false;  // keep the ground rows at either end
    bool wieGeloggt = false;     // the full resolution instead of one segment per second
    double takt = 0;             // s per row when no column holds the time; 0: the file's, if any
};

// A row as it flies: t in s, the current in A (at least 0), the voltage in V
// when it lies within 0.5-1000 V.
struct ProtokollZeile {
    int zeile = 0;  // line in the file, from 1
    double t = 0;
    double strom = 0;
    std::optional<double> spannung;

    bool operator==(const ProtokollZeile&) const = default;
};

struct ProtokollFlug {
    std::vector<ProtokollZeile> zeilen;  // checked rows, ground included, t as logged
    std::size_t anfang = 0;              // first row in the air
    std::size_t ende = 0;                // the row that closes the last interval in the air
    double spitze = 0;                   // 99th percentile of the currents up to 1000 A
    double ladung = 0;                   // As in the air

    double start() const { return zeilen.empty() ? 0 : zeilen[anfang].t; }
    double dauer() const { return zeilen.empty() ? 0 : zeilen[ende].t - zeilen[anfang].t; }
    double stromMittel() const { return dauer() > 0 ? ladung / dauer() : 0; }
    // Seconds of ground cut at the start and the end.
    double boden() const { return zeilen.empty() ? 0 : (zeilen.back().t - zeilen.front().t) - dauer(); }
};

struct ProtokollAuswertung {
    std::vector<ProtokollFlug> fluege;  // only flights that last
    std::size_t gewaehlt = 0;           // the chosen flight
    int gelesen = 0;                    // rows read and kept
    int kopfzeilen = 0;                 // records that repeat the header
    std::vector<Meldung> uebersprungen; // one per skipped row (protokollUebersprungen)
    bool spannung = false;              // a voltage column is mapped
};

// The log under this mapping. Errors: a missing column (the time only
// without an interval), a chosen flight that does not exist, a log without
// a flight that lasts.
std::optional<ProtokollAuswertung> protokollAuswerten(const ProtokollDatei& datei,
                                                      const std::vector<ProtokollFeld>& zuordnung,
                                                      const ProtokollOptionen& optionen, Meldung& fehler);

// The rows of the chosen flight, t from 0 at its first row, ground rows
// only with bodenBehalten: for fitting a cell to a log.
std::optional<std::vector<ProtokollZeile>> protokollFlugZeilen(const ProtokollDatei& datei,
                                                               const std::vector<ProtokollFeld>& zuordnung,
                                                               const ProtokollOptionen& optionen, Meldung& fehler);

// The rows that fly: the chosen flight, with or without its ground.
std::vector<ProtokollZeile> protokollGeflogen(const ProtokollAuswertung& a, bool bodenBehalten);
