#pragma once
// Reading and replacing a cell file on disk. Shared by the desktop program
// and the command-line tool; Qt Core only.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "core/zellen/dateistand.h"
#include "core/text/meldung.h"

// Reads the whole file. On failure returns false and sets grund to a short
// reason ("Keine Berechtigung").
bool dateiLesen(const QString& pfad, std::string& inhalt, Meldung& grund);

// The state of a file whose bytes were just read or written: their size
// and SHA-256, and the file's time. SHA-256 because Qt Core has it, a cell
// file is a few kilobytes, and no two different files may ever look alike.
Dateistand dateistandVon(const QString& pfad, std::string_view inhalt);
// The state of the file on disk now; nothing when it is gone or cannot be
// read.
std::optional<Dateistand> dateistandLesen(const QString& pfad);

// Replaces the file atomically: the old file stays whole until the new one
// is complete on disk. On failure returns false, sets grund, and leaves the
// old file untouched.
bool dateiSpeichern(const QString& pfad, std::string_view inhalt, Meldung& grund);

// "Die Datei „NAME“ kann nicht geöffnet werden: GRUND", without full stop.
Meldung meldungNichtGeoeffnet(const QString& pfad, const Meldung& grund);
// "Die Datei „NAME“ konnte nicht gespeichert werden: GRUND"
Meldung meldungNichtGespeichert(const QString& pfad, const Meldung& grund);

// "Die Datei „NAME“ enthält keine Zellen". A file without a single record
// is not a cell file: loading it would silently empty the table.
Meldung meldungKeineZellen(const QString& pfad);

// Turns a file-size limit into a write error instead of a killed process.
void dateigroessenSignalIgnorieren();
