#pragma once
// A load profile from the log of a real flight: the CSV that a telemetry
// receiver, speed controller or logger writes, with a time column, a current
// column and optionally a voltage column. In two steps, so that a preview
// can sit between them (as for a cell table, core/zellen/zellcsv.h):
//   1. protokollZuordnung maps each column of the split file
//      (zellCsvZerlegen) to a quantity with its unit, by its header;
//      the caller may change the mapping;
//   2. protokollLesen turns the rows into segments.
// Every text here is UTF-8.

#include <optional>
#include <string_view>
#include <vector>

#include "core/zellen/csvsaetze.h"
#include "core/packs/flugannahmen.h"
#include "core/text/meldung.h"

// What a column of the log holds, with its unit.
enum class ProtokollFeld : unsigned char {
    keines,
    zeitS,
    zeitMs,
    stromA,
    stromMa,
    spannungV,
    spannungMv,
};
inline constexpr int protokollFelder = 7;

// The quantity a field measures, for the messages: 0 time, 1 current,
// 2 voltage; -1 for keines.
int protokollGroesse(ProtokollFeld feld);

// By header, in German or English: "Time", "Zeit", "t", "Current",
// "Strom", "I", "Voltage", "Spannung", "U", "V", each with an optional unit
// in brackets ("Time [ms]", "I(A)", "Spannung (mV)"); without a unit s, A
// and V. Each quantity goes to its first column; every other column is
// keines.
std::vector<ProtokollFeld> protokollZuordnung(const ZellCsv& csv);

// The load of the profile: each sample's current, or its power
// (voltage x current, which carries over to another pack better).
enum class ProtokollLast : unsigned char { strom, leistung };

struct ProtokollErgebnis {
    std::vector<FlugAbschnitt> profil;
    int uebernommen = 0;    // rows read
    int uebersprungen = 0;  // rows with an empty or unreadable value
};

// The segments of the log under this mapping. A time is seconds (or ms, by
// its column's unit), mm:ss(.fff) or hh:mm:ss(.fff); numbers take a decimal
// point or comma. A row whose time or load value is empty or unreadable is
// skipped and counted. A missing column or a time that runs backwards is an
// error naming the line, and nothing is taken; so is a log that lasts 0 s.
std::optional<ProtokollErgebnis> protokollLesen(const ZellCsv& csv, const std::vector<ProtokollFeld>& zuordnung,
                                                ProtokollLast last, Meldung& fehler);

// A time as the log writes it, in seconds before the column's unit: "12.5",
// "01:02.5", "1:01:02,5". Nothing when it does not read.
std::optional<double> protokollZeit(std::string_view text);
