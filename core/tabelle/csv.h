#pragma once
// The packs as the grid shows them, as text for other programs: a CSV file
// for spreadsheets and tab-separated lines for the clipboard. Both carry the
// header line first, the given columns only, and every cell exactly as the
// grid shows it. The results are UTF-8.

#include <string>
#include <string_view>
#include <vector>

#include "core/text/csvfeld.h"
#include "core/text/spalten.h"
#include "core/tabelle/packansicht.h"

// The shown rows as a file: byte-order mark, header line, CR LF after every
// line. A cell the grid leaves empty is an empty field.
// The header is in the given language (core/text/spalten.h).
std::string packsAlsCsv(const PackAnsicht& ansicht, const std::vector<int>& spalten, char dezimaltrenner,
                        Sprache sprache = Sprache::deutsch);

// The header line and the given rows (indices into the view, in the order
// given) separated by tabs, LF after every line. Pasted into a spreadsheet
// this gives the columns. There is no quoting: a tab, CR, LF or CR LF inside a
// field becomes one blank, so that it cannot split a row or a column.
std::string packsAlsText(const PackAnsicht& ansicht, const std::vector<int>& spalten, const std::vector<int>& zeilen,
                         char dezimaltrenner, Sprache sprache = Sprache::deutsch);

// The command-line tool's table: the header line and the given rows, fields
// separated by tabs, LF after every line, the point as decimal separator.
// Fields stand as the grid shows them, unchanged; a cell with a zero divisor
// throws, so that no half table is written.
std::string packsAlsTabelle(const PackAnsicht& ansicht, const std::vector<int>& spalten,
                            const std::vector<int>& zeilen, Sprache sprache);
