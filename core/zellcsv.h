#pragma once
// The cell table as CSV, out to spreadsheets and back in from them, and the
// tab-separated text of the clipboard.
//
// Out: the dialect of the pack export (UTF-8 with byte-order mark, CR LF,
// ";" with decimal comma or "," with decimal point, RFC 4180 quoting, header
// line first) with the numbers as the cell file writes them, so that every
// value reads back bit for bit.
//
// In, in three steps so that a preview can sit between them:
//   1. zellCsvZerlegen / zellTextZerlegen split the bytes into records
//      (separator, encoding and line ends found out from the file);
//   2. zuordnungNachKopf maps each column to a cell field by its header
//      (the caller may change the mapping);
//   3. zellenPruefen checks every row by the rules of the add dialog and
//      yields the good cells and one error per bad row;
// then zellenUebernehmen merges them into the table (duplicate names, the
// 100-cell limit). zellCsvLaden does all of it for a tool without a preview.
//
// Unlike the rest of the core, every text here is UTF-8: the fields of the
// file and the messages, which quote fields that code page 1252 may not
// hold. The cells themselves carry code page 1252 texts, as everywhere.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/spalten.h"
#include "core/zelle.h"

// The ten fields in the order of the cell file and the dialogs.
inline constexpr int zellFelder = 10;
// A column that is not imported.
inline constexpr int keinFeld = -1;

// The headers of the export: the labels of the cell dialogs without colon.
const std::array<std::string, zellFelder>& zellKoepfe(Sprache sprache);

// The name of a field in messages ("Kapazität", "Capacity").
const std::string& feldBezeichnung(int feld, Sprache sprache = Sprache::deutsch);

// The cells as a CSV file. The separator follows the decimal separator as
// in csvFeldtrenner.
std::string zellenAlsCsv(std::span<const zelle> zellen, char dezimaltrenner, Sprache sprache);

// The cells as the clipboard takes them: header line, then one line per
// cell, fields separated by tabs, LF after every line. A tab, CR or LF
// inside a text becomes one blank; a text that begins with a quote is
// quoted, so that pasting it back keeps the quote.
std::string zellenAlsText(std::span<const zelle> zellen, char dezimaltrenner, Sprache sprache);

struct CsvSatz {
    int zeile = 0;                    // line in the file where the record starts, from 1
    std::vector<std::string> felder;  // UTF-8, quotes removed
};

struct ZellCsv {
    char feldtrenner = ';';  // ',', ';' or '\t'
    bool utf8 = true;        // false: the bytes were read as Windows-1252 (true for UTF-16 too)
    bool kopfzeile = true;   // the first line is the header (always for files)
    std::vector<std::string> kopf;  // the header's fields; empty without header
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

// The field that a header names, or keinFeld: case-insensitive, blanks,
// "-", "_", ".", ":" and a unit in brackets ignored, "ä" equal to "ae"
// (and so on). German and English names; the export's headers always map.
int zellFeldZuKopf(std::string_view kopf);

struct Zuordnung {
    std::vector<int> spalten;  // per column: the field (0..9) or keinFeld
    // Columns whose header names a field that an earlier column already
    // has; they are set to keinFeld.
    std::vector<int> doppelt;
};

// By header; without header line the first ten columns in file order.
Zuordnung zuordnungNachKopf(const ZellCsv& csv);

// The fields that no column has, in field order. All ten are needed.
std::vector<int> fehlendeFelder(const std::vector<int>& zuordnung);

// '.' or ',' for the whole file, from the mapped number columns: a number
// with both marks has its decimal mark last; a number with one kind of mark
// counts for it unless it could be digit grouping ("1.500", "12,345,678").
// The more frequent mark wins. Without any such number: ',' for ';'
// separated files, '.' for ',' separated ones, otherwise the fallback.
char dezimaltrennerErkennen(const ZellCsv& csv, const std::vector<int>& zuordnung, char vorgabe);

struct CsvZeilenfehler {
    int zeile = 0;
    int feld = keinFeld;  // keinFeld: the row as a whole
    std::string text;     // the field as in the file
    // "Zeile 7, Kapazität: „2.000 mAh“ ist keine ganze Zahl.", in English
    // "Line 7, Capacity: “2.000 mAh” is not a whole number."
    std::string meldung;
};

struct ZellPruefung {
    std::vector<zelle> zellen;  // the good rows, in file order
    std::vector<int> zeilen;    // their lines
    std::vector<CsvZeilenfehler> fehler;
};

// Every record by the add dialog's rules: every field filled, numbers that
// convert, nothing negative; texts through kommaZuPunkt. Further row errors:
// a number that holds the other decimal mark, a text with a character code
// page 1252 cannot hold, a control character, or more than 254 bytes, and
// a record with non-empty fields beyond the header. A column mapped to a
// field that an earlier column has is ignored. With fields missing from the
// mapping nothing is checked. The messages are in the given language.
ZellPruefung zellenPruefen(const ZellCsv& csv, const std::vector<int>& zuordnung, char dezimaltrenner,
                           Sprache sprache = Sprache::deutsch);

// Indices into `neu` of the cells whose name the table already holds.
std::vector<int> doppelteNamen(std::span<const zelle> bestand, std::span<const zelle> neu);

enum class Doppelte {
    ersetzen,     // the k-th such cell of a name replaces the k-th cell of that name (appended if none)
    zusaetzlich,  // appended like the others
    ueberspringen,
};

struct ZellUebernahme {
    std::vector<zelle> zellen;  // the table afterwards, at most maxZellen
    int hinzugefuegt = 0;
    int ersetzt = 0;
    int uebersprungen = 0;  // duplicates left out
    int ueberGrenze = 0;    // cells left out for the limit
    std::string warnung;    // the load's limit warning when ueberGrenze > 0
};

ZellUebernahme zellenUebernehmen(std::span<const zelle> bestand, std::span<const zelle> neu, Doppelte wahl);

struct ZellCsvErgebnis {
    std::vector<zelle> zellen;           // at most maxZellen
    std::vector<std::string> warnungen;  // missing columns, row errors, the limit
};

// A CSV file to a cell table for a tool without preview (zellomat-packs):
// header mapping, decimal mark found out (fallback for tab-separated files:
// `vorgabe`), rows checked; bad rows are warnings. A file without all ten
// columns gives no cells and one warning naming the missing ones. The
// warnings are in the given language.
ZellCsvErgebnis zellCsvLaden(std::string_view datei, char vorgabe = '.', Sprache sprache = Sprache::deutsch);
