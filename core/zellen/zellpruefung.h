#pragma once
// Every row of a cell table checked by the rules of the add dialog.

#include <string>
#include <vector>

#include "core/zellen/csvsaetze.h"
#include "core/text/meldung.h"
#include "core/zellen/zelle.h"

struct CsvZeilenfehler {
    int zeile = 0;
    int feld = keinFeld;  // keinFeld: the row as a whole
    std::string text;     // the field as in the file
    // "Zeile 7, Kapazität: „2.000 mAh“ ist keine ganze Zahl.", in English
    // "Line 7, Capacity: “2.000 mAh” is not a whole number."
    Meldung meldung;
};

// A text of a good row that the cell file stores changed.
struct CsvTextanpassung {
    std::size_t satz = 0;    // index into the records
    std::size_t spalte = 0;  // the column it came from
    // "Zeile 3: Anbieter „Shop,Zwei“ wird als „Shop.Zwei“ gespeichert: die
    // Zelldatei erlaubt dort kein Komma."
    Meldung meldung;
};

struct ZellPruefung {
    std::vector<zelle> zellen;  // the good rows, in file order
    std::vector<int> zeilen;    // their lines
    std::vector<CsvZeilenfehler> fehler;
    std::vector<CsvTextanpassung> anpassungen;
    // Values of good rows that look like another unit than their column's
    // (einheitVerdaechtig): "Zeile 3, Innenwiderstand: 7,8 Ω sieht nach mΩ
    // aus (Einheit prüfen)." They are taken all the same.
    std::vector<CsvTextanpassung> verdacht;
};

// Every record by the add dialog's rules: every field filled, numbers that
// convert, nothing negative; texts fitted to the cell file, each change
// noted in `anpassungen`. Further row errors:
// a number that holds the other decimal mark, a text with a character code
// page 1252 cannot hold, a control character, or more than 254 bytes, and
// a record with non-empty fields beyond the header. A column mapped to a
// field that an earlier column has is ignored. With fields missing from the
// mapping nothing is checked.
//
// `einheiten` gives per column the unit its numbers are in (missing or
// keine: the unit the cell file keeps); they are converted to g, mAh, Ω and
// A. A current may be a C-rate in any current column ("45C"); in a column
// in C every value is one. A C-rate needs the row's capacity.
ZellPruefung zellenPruefen(const ZellCsv& csv, const std::vector<int>& zuordnung, char dezimaltrenner,
                          const std::vector<FeldEinheit>& einheiten = {});
