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
//      (separator, encoding and line ends found out from the file;
//      core/zellen/csvsaetze.h);
//   2. zuordnungNachKopf maps each column to a cell field by its header
//      (the caller may change the mapping; core/zellen/zellfelder.h);
//   3. zellenPruefen checks every row by the rules of the add dialog and
//      yields the good cells and one error per bad row (core/zellen/zellpruefung.h);
// then zellenUebernehmen merges them into the table (duplicate names, the
// 100-cell limit; core/zellen/zelluebernahme.h). zellCsvLaden does all of it for a
// tool without a preview.
//
// Unlike the rest of the core, every text here is UTF-8: the fields of the
// file, which messages quote and code page 1252 may not hold. The cells
// themselves carry code page 1252 texts, as everywhere.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/zellen/csvsaetze.h"
#include "core/zellen/dezimalmarke.h"
#include "core/text/meldung.h"
#include "core/zellen/zelle.h"
#include "core/zellen/zellfelder.h"
#include "core/zellen/zellpruefung.h"
#include "core/zellen/zelluebernahme.h"

// The cells as a CSV file. The separator follows the decimal separator as
// in csvFeldtrenner.
std::string zellenAlsCsv(std::span<const zelle> zellen, char dezimaltrenner, Sprache sprache);

// The cells as the clipboard takes them: header line, then one line per
// cell, fields separated by tabs, LF after every line. A tab, CR or LF
// inside a text becomes one blank; a text that begins with a quote is
// quoted, so that pasting it back keeps the quote.
std::string zellenAlsText(std::span<const zelle> zellen, char dezimaltrenner, Sprache sprache);

// What the 100-cell limit leaves out of an import: "Nur 88 der 91 Zeilen
// passen (höchstens 100 Zellen). Nicht übernommen: Zeilen 90–92." Nothing
// when every row fits.
std::optional<Meldung> grenzHinweis(const ZellPruefung& pruefung, const ZellUebernahme& uebernahme);

struct ZellCsvErgebnis {
    std::vector<zelle> zellen;       // at most maxZellen
    std::vector<Meldung> warnungen;  // missing columns, row errors, the limit
};

// A CSV file to a cell table for a tool without preview (zellomat-packs):
// header mapping, decimal mark found out (fallback for tab-separated files:
// `vorgabe`), rows checked; bad rows are warnings. A file without all ten
// columns gives no cells and one warning naming the missing ones.
ZellCsvErgebnis zellCsvLaden(std::string_view datei, char vorgabe = '.');
