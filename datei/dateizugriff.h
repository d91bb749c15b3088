#pragma once
// Reading and replacing a cell file on disk. Shared by the desktop program
// and the command-line tool; Qt Core only.

#include <QString>
#include <string>
#include <string_view>

#include "core/meldung.h"

// Reads the whole file. On failure returns false and sets grund to a short
// reason ("Keine Berechtigung").
bool dateiLesen(const QString& pfad, std::string& inhalt, Meldung& grund);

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
