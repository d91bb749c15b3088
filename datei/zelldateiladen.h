#pragma once
// Loading a cell file from disk, for the window and the command-line tool
// alike: the bytes, the variant, the reader with its warnings, and the
// refusal of a file that holds no cells. Nothing is taken over here: the
// caller decides what to do with a complete result. Qt Core only.

#include <QString>
#include <optional>
#include <vector>

#include "core/zellen/dateistand.h"
#include "core/text/meldung.h"
#include "core/zellen/zelldatei.h"

struct Zelldateiladung {
    // The cells as read; no value when the file is refused.
    std::optional<Ladeergebnis> gelesen;
    // The reader's warnings, each with its own full stop.
    std::vector<Meldung> warnungen;
    // Why the file is refused, without the full stop that the error display
    // adds.
    Meldung fehler;
    // The first text that a save would store changed (a comma of the older
    // variant, a line over 254 bytes), with the count of such texts.
    std::optional<Meldung> textHinweis;
    // The file as read, for the later check before it is overwritten.
    Dateistand stand;

    bool geladen() const { return gelesen.has_value(); }
};

// Whether the path names a cell table in CSV (".csv", any case).
bool istZellCsv(const QString& pfad);

// A cell table in CSV, for a tool without the import's preview: columns by
// header, the decimal mark found out from the file (tab-separated files
// without a clue take the given one), every row checked as the add dialog
// checks. Rows that fail are warnings (in `warnungen` only; the reader's
// own list stays empty); a file without any good row is refused as holding
// no cells.
Zelldateiladung zellCsvDateiLaden(const QString& pfad, char dezimaltrenner);

// Reads and checks the whole file. A file that cannot be read, holds no
// record, or has a value that does not convert is refused with its message.
// The comma variant is read with the given decimal separator.
Zelldateiladung zelldateiLaden(const QString& pfad, char dezimaltrenner);
