#pragma once
// The cell file: the point variant (written and read) and the older comma
// variant (read only), in code page 1252 bytes.

#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "core/zelle.h"

struct Ladeergebnis {
    std::vector<zelle> zellen;          // at most maxZellen
    std::vector<std::string> warnungen;  // code page 1252, shown after a good load
    bool kommaFormat = false;
    // No record at all (no "{"): not a cell file.
    bool keineZellen = false;
};

// A comma before the end of the file (Ctrl-Z ends it) marks the comma variant.
bool istKommaFormat(std::string_view datei);

// Readers return a complete table or throw Fehler; never half a table.
Ladeergebnis ladenPunktFormat(std::string_view datei);
Ladeergebnis ladenKommaFormat(std::string_view datei, char dezimaltrenner);

// Variant test, then the matching reader.
Ladeergebnis zelldateiLesen(std::string_view datei, char dezimaltrenner);

// One line as written: commas become full stops, CR LF appended.
std::string zeileSchreiben(std::string_view zeile);

// The point variant of the given cells, in their order (CR LF line ends).
std::string zelldateiSchreiben(std::span<const zelle> zellen);
