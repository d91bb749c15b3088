#pragma once
// A cell table's bytes split into records, and its columns mapped to the
// cell's fields by their headers. Every text here is UTF-8.

#include <string>
#include <string_view>
#include <vector>

#include "core/zellen/zellfelder.h"

struct CsvSatz {
    int zeile = 0;                    // line in the file where the record starts, from 1
    std::vector<std::string> felder;  // UTF-8, quotes removed
};

struct ZellCsv {
    char feldtrenner = ';';  // ',', ';' or '\t'
    bool utf8 = true;        // false: the bytes were read as Windows-1252 (true for UTF-16 too)
    bool kopfzeile = true;   // the first line is the header (always for files)
    std::vector<std::string> kopf;  // the header's fields; empty without header
    int kopfZeile = 0;              // the header's line in the file, from 1; 0 without header
    std::vector<CsvSatz> saetze;    // the data records, blank lines left out
    int spalten = 0;  // columns: the header's fields, or the widest record without header
};

// A file: UTF-8 (with or without byte-order mark) when the bytes are valid
// UTF-8, UTF-16 after its byte-order mark, Windows-1252 otherwise; CR LF, LF or CR; the separator is the one of
// comma, semicolon and tab that the header line holds most often outside
// quotes (ties: tab, semicolon, comma).
ZellCsv zellCsvZerlegen(std::string_view datei);

// Pasted text (UTF-8): tab-separated, quoted fields allowed. The first line
// is a header when every field of it names a field (zellFeldZuKopf);
// otherwise every line is data and the columns are in the cell file's order.
ZellCsv zellTextZerlegen(std::string_view text);

struct Zuordnung {
    std::vector<int> spalten;  // per column: the field (0..9) or keinFeld
    // Per column: the unit its numbers are in (the header's, or the one the
    // cell file keeps); keine for text columns and columns not imported.
    std::vector<FeldEinheit> einheiten;
    // Columns whose header names a field that an earlier column already
    // has; they are set to keinFeld.
    std::vector<int> doppelt;
};

// By header; without header line the first ten columns in file order.
Zuordnung zuordnungNachKopf(const ZellCsv& csv);
