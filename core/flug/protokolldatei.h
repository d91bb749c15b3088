#pragma once
// A flight log's bytes as a table, and its columns found by what real
// loggers call them. Radios, speed controllers and flight controllers write
// comment lines before the header, headers over several lines, unit or
// flag rows under it and a new header block for each session; this file
// finds the header among them. Every text here is UTF-8.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/zellen/csvsaetze.h"

// What a column of the log holds, with its unit.
enum class ProtokollFeld : unsigned char {
    keines,
    zeitS,
    zeitMs,
    zeitUs,
    stromA,
    stromMa,
    spannungV,
    spannungMv,
    datum,  // a calendar date beside a clock time ("Date" + "Time")
};
inline constexpr int protokollFelder = 9;

// The quantity a field measures: 0 time, 1 current, 2 voltage, 3 date;
// -1 for keines.
int protokollGroesse(ProtokollFeld feld);
// The factor from the field's unit to s, A or V (1 for datum and keines).
double protokollFaktor(ProtokollFeld feld);

// The log split into records. The header is the record with the most
// recognised column names among the first lines (ties: the first); lines
// starting with "#" or "//" are comments and never a record.
struct ProtokollDatei {
    ZellCsv csv;
    // Seconds per row named in a comment ("Sample Time: 0.500",
    // "Interval: 100 ms", "Sample rate: 10 Hz").
    std::optional<double> takt;
    // Lines of records that repeat the header: each starts a new block.
    std::vector<int> kopfWiederholt;
    // Lines of comments that stand after the first data row: a logger
    // starts a session with them.
    std::vector<int> kommentarZwischen;
};

ProtokollDatei protokollZerlegen(std::string_view datei);

// The column's field by its header, in any case: time ("Time", "Zeit", "t",
// "Timestamp", "TimeUS", "time (us)", "TimeMS"), current ("Current",
// "Curr", "Strom", "I", "Amps", "amperage", "amperageLatest"), voltage
// ("VFAS", "Voltage", "Volt", "vbatLatest", "vbat", "Spannung", "U", "V"),
// each with its unit in (), [] or after a blank. "Date" is datum.
ProtokollFeld protokollFeldVonKopf(std::string_view kopf);

// Rank of a voltage header, lower is preferred; -1 for no voltage name.
// "RxBt" and "Cels" rank after every other voltage name.
int protokollSpannungsRang(std::string_view kopf);

// The mapping by header: each quantity goes to its best column (the first
// of its names, voltages by rank). A "Date" column counts only beside a
// clock time.
std::vector<ProtokollFeld> protokollZuordnung(const ZellCsv& csv);

// Whether the voltage column of this mapping is a receiver's or a cell
// sensor's ("RxBt", "Cels"): it is the pack's only when nothing else is.
// Gives its name without the unit ("RxBt"), or nothing.
std::optional<std::string> protokollSpannungZweifel(const ZellCsv& csv, const std::vector<ProtokollFeld>& zuordnung);

// A plain decimal number with a point or a comma, sign allowed.
std::optional<double> protokollZahl(std::string_view text);

// A time as the log writes it, in seconds before the column's unit: "12.5",
// "01:02.5", "1:01:02,5". Nothing when it does not read.
std::optional<double> protokollZeit(std::string_view text);

// A calendar date "2024-05-17", "17.05.2024" or "2024/05/17" as days since
// 1970-01-01. Nothing when it does not read.
std::optional<long long> protokollDatum(std::string_view text);

// A stable key of a header (its fields in the header form), for the mapping
// a user made by hand for logs of the same kind.
std::string protokollKopfSchluessel(const ZellCsv& csv);
