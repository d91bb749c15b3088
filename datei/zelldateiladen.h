#pragma once
// Loading a cell file from disk, for the window and the command-line tool
// alike: the bytes, the variant, the reader with its warnings, and the
// refusal of a file that holds no cells. Nothing is taken over here: the
// caller decides what to do with a complete result. Qt Core only.

#include <QString>
#include <QStringList>
#include <optional>

#include "core/spalten.h"
#include "core/zelldatei.h"

struct Zelldateiladung {
    // The cells as read; no value when the file is refused.
    std::optional<Ladeergebnis> gelesen;
    // The reader's warnings, each with its own full stop.
    QStringList warnungen;
    // Why the file is refused, in German, without the full stop that the
    // error display adds.
    QString fehler;
    // A value that does not convert: its line and the platform's message as
    // they stand inside `fehler`, so that a window can translate the message
    // and put its own prefix before it; 0 and empty for any other refusal.
    int fehlerZeile = 0;
    QString plattformFehler;
    // For a comma-variant file: the first line with a comma, which chose the
    // variant, and its text; 0 and empty otherwise.
    int kommaZeile = 0;
    QString kommaText;

    bool geladen() const { return gelesen.has_value(); }
};

// Whether the path names a cell table in CSV (".csv", any case).
bool istZellCsv(const QString& pfad);

// A cell table in CSV, for a tool without the import's preview: columns by
// header, the decimal mark found out from the file (tab-separated files
// without a clue take the given one), every row checked as the add dialog
// checks. Rows that fail are warnings (in `warnungen` only; the reader's
// own list stays empty); a file without any good row is refused as holding
// no cells. The warnings are in the given language.
Zelldateiladung zellCsvDateiLaden(const QString& pfad, char dezimaltrenner, Sprache sprache = Sprache::deutsch);

// Reads and checks the whole file. A file that cannot be read, holds no
// record, or has a value that does not convert is refused with its message.
// The comma variant is read with the given decimal separator.
Zelldateiladung zelldateiLaden(const QString& pfad, char dezimaltrenner);
