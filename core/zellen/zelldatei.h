#pragma once
// The cell file: the point variant (written and read) and the older comma
// variant (read only), in code page 1252 bytes.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/fehler.h"
#include "core/zellen/zelle.h"

// A value of a cell file that does not convert, with the line it stands on
// and, for a comma-variant file, the first line with a comma, which chose the
// variant. what() is the whole German message (code page 1252, no full stop
// at the end): "Zeile 14: '27.0' ist kein gültiger Gleitkommawert", followed
// for a comma-variant file by ". Die Datei wird als ältere Komma-Variante
// gelesen, weil Zeile 3 ein Komma enthält („21,5“)".
class Zelldateifehler : public Fehler {
public:
    // kommaZeile 0: the file was not read as the comma variant because of a
    // comma (or holds none).
    Zelldateifehler(std::size_t zeile, const Meldung& plattform, std::size_t kommaZeile = 0,
                    std::string_view kommaText = {});

    // The parts, German texts in code page 1252.
    std::size_t zeile() const;
    std::string plattform() const;
    std::size_t kommaZeile() const;
    std::string kommaText() const;
};

struct Ladeergebnis {
    std::vector<zelle> zellen;          // at most maxZellen
    std::vector<Meldung> warnungen;  // shown after a good load
    bool kommaFormat = false;
    // No record at all (no "{"): not a cell file.
    bool keineZellen = false;
};

// A comma before the end of the file (Ctrl-Z ends it) marks the comma variant.
bool istKommaFormat(std::string_view datei);

// Readers return a complete table or throw Zelldateifehler; never half a table.
// Warnings, one each at most, in this order: too many cells or a cut last
// record; number lines that are not one number (point variant); records
// with an empty type line (point variant); negative values.
Ladeergebnis ladenPunktFormat(std::string_view datei);
Ladeergebnis ladenKommaFormat(std::string_view datei, char dezimaltrenner);

// Variant test, then the matching reader.
Ladeergebnis zelldateiLesen(std::string_view datei, char dezimaltrenner);

// Why a text must change to fit a line of the cell file; several may apply.
enum ZelltextGrund : unsigned {
    grundKomma = 1,          // a comma would make the file the older comma variant
    grundZeichen = 2,        // a character code page 1252 cannot hold becomes "?"
    grundZeilenumbruch = 4,  // a line break would end the line: it becomes a blank
    grundLaenge = 8,         // a line holds at most 254 bytes
};

// A text as the cell file stores it, and why it differs from the text given.
struct Zelltext {
    std::string text;  // code page 1252
    unsigned gruende = 0;
};

// The one rule for a text line of the file: line breaks (CR LF, CR, LF)
// become one blank, commas full stops, and the line is cut to 254 bytes.
Zelltext zelltextAus1252(std::string_view text);
// The same for a UTF-8 text, whose characters outside code page 1252 first
// become "?".
Zelltext zelltextAusUtf8(std::string_view utf8);

// "Anbieter „Shop,Zwei“ wird als „Shop.Zwei“ gespeichert: die Zelldatei
// erlaubt dort kein Komma." for a text field (0 name, 8 supplier, 9 type)
// whose text (code page 1252) changes; nothing when it stays.
std::optional<Meldung> zelltextHinweis(int feld, std::string_view vorher1252);
// The same for a UTF-8 text, as an import reads it.
std::optional<Meldung> zelltextHinweisUtf8(int feld, std::string_view vorherUtf8);

// One line as written, by zelltextAus1252, CR LF appended.
std::string zeileSchreiben(std::string_view zeile);

// The point variant of the given cells, in their order (CR LF line ends).
std::string zelldateiSchreiben(std::span<const zelle> zellen);
