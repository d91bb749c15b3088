#pragma once
// A flight log as the fit reads it: every row with its time, the pack
// current and, where logged, the pack voltage, at full resolution and with
// the ground rows kept (at rest the voltage shows the start charge). The one
// place that turns a log's bytes into these rows.

#include <optional>
#include <string_view>
#include <vector>

#include "core/flug/protokolldatei.h"
#include "core/text/meldung.h"

struct LernZeile {
    double t = 0.0;      // s
    double strom = 0.0;  // A, pack
    std::optional<double> spannung;  // V, pack; nothing where the row has none
};

struct LernProtokoll {
    std::vector<LernZeile> zeilen;
    int unlesbar = 0;  // rows skipped: unreadable or implausible
};

struct LernOptionen {
    // The columns by hand; empty: found by their headers.
    std::vector<ProtokollFeld> zuordnung;
    // The flight, from 1; 0: the log's default flight.
    int flug = 0;
};

// The rows of one flight of a log file (its bytes as read), read and checked
// as for a profile (core/flug/protokollfluege.h). No current or no voltage
// column is an error, and nothing is read.
std::optional<LernProtokoll> lernProtokollLesen(std::string_view datei, const LernOptionen& optionen, Meldung& fehler);
