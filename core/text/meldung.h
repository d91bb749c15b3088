#pragma once
// The one catalogue of the program's messages. A message is its kind and its
// parts (line numbers, a field, the text as found, a file's name, an inner
// message such as a file's reason); meldungsText renders it in German or
// English. The window and the command-line tool both render from here, so a
// message is written once and never parsed back.
//
// Parts are UTF-8. Texts from a cell file (code page 1252) are converted on
// the way in, which every byte survives, so the German rendering in code
// page 1252 gives the file's bytes back unchanged.

#include <string>
#include <string_view>
#include <vector>

#include "core/text/sprache.h"

enum class MeldungsArt {
    frei,  // a text that is not the program's own (a system's reason), shown as it is
    // The platform's conversion and arithmetic errors, without full stop.
    divisionDurchNullFloat,
    ungueltigeOperation,
    divisionDurchNullInt,
    ueberlauf,
    integerUeberlauf,
    keinInteger,     // texte: the text
    keinGleitkomma,  // texte: the text
    // Warnings where the program stopped short, with full stop.
    packtabelleVoll,
    zuVieleZellen,
    unvollstaendig,
    zelltabelleVoll,
    // Reasons of the file access, without full stop.
    nichtGefunden,
    keineBerechtigung,
    keinPlatz,
    kontingent,
    dateiZuGross,
    nurLesbar,
    istVerzeichnis,
    keinVerzeichnis,
    nameZuLang,
    einAusgabe,
    unbekannt,
    // A file and the reason (innen), without full stop.
    nichtGeoeffnet,    // texte: path
    nichtGespeichert,  // texte: path
    keineZellen,       // texte: path
    // The cell file.
    zeilenFehler,      // zahlen: line, comma line (0: none); texte: comma line's text; innen: conversion
    keineZahlGelesen,  // zahlen: line, count; texte: line's text, value read
    ohneZellentyp,     // zahlen: line, count; texte: cell name
    negativerWert,     // zahlen: line, count; texte: cell name, line's text
    // The cell dialog's check, without full stop.
    feldUngueltig,  // texte: field name; innen: conversion
    feldNegativ,    // texte: field name
    cRateOhneKapazitaet,  // texte: the text; without full stop
    // A row of a cell table (CSV, clipboard), with full stop.
    csvFeld,          // zahlen: line, field (or -1), CsvGrund; texte: the field's text
    csvDialog,        // zahlen: line, field, negative (0/1); texte: the text; innen: the dialog's message
    csvZuVieleFelder,  // zahlen: line, fields, header's fields
    spaltenFehlen,     // zahlen: the missing fields
    einheitVerdacht,   // zahlen: line, field; texte: the value, its unit, the likely unit; with full stop
    // A text changed to fit the cell file (core/zellen/zelldatei.h), with full stop.
    textAngepasst,  // zahlen: field, ZelltextGrund bits, line (0: none), count (more than 1: alike texts in all); texte: before, after
    // A file offered for import, without full stop.
    dateiLeer,       // texte: the file's name
    keineTextdatei,  // texte: the file's name
    // An import beyond the 100-cell limit, with full stop.
    zeilenUeberGrenze,  // zahlen: rows that fit, rows offered, then the lines left out
    // A zero value of a cell or of the inputs (NullFeld).
    nullGenerierung,  // zahlen: NullFeld; texte: cell name; innen: arithmetic error; without full stop
    feldLeer,         // zahlen: the empty column, NullFeld; texte: cell name; with full stop
    nullEingabe,      // zahlen: NullFeld, cells with a zero value; texte: cell name; with full stop
    // A load profile (core/flug/flugprofil.h), without full stop.
    profilAbschnitt,  // texte: the segment
    profilNegativ,    // texte: the segment
    profilOhneDauer,
    profilSpalten,
    profilZeile,  // zahlen: line; innen: the segment's reason
    // A flight log (core/flug/flugprotokoll.h), without full stop.
    protokollSpalte,      // zahlen: header line, quantity (0 time, 1 current, 2 voltage)
    protokollRueckwaerts,  // zahlen: line; texte: the time, the time before
    // The limit that ended a flight (core/flug/flugtexte.h), without full stop.
    flugGrenze,      // zahlen: FlugGrenze
    flugGrenzeNach,  // zahlen: FlugGrenze; texte: the threshold as written (none for the capacity), the minutes
    // Conditions that leave packs out (core/tabelle/bedingungen.h), without full stop.
    bedingungWegfall,  // zahlen: column, 0 at least / 1 at most, packs left out; texte: the limit as written
    keinPackErfuellt,  // innen: the condition that leaves the most out (bedingungWegfall); with full stop
};

// The value of 0 that a message names.
enum class NullFeld { spannung, kapazitaet, dauerstrom, maxStrom };

// Why a field of a cell table fails.
enum class CsvGrund {
    keiner,
    fehlt,
    steuerzeichen,
    nichtIn1252,
    zuLang,
    keineGanzeZahl,
    keineZahl,
    keineZahlMitKomma,
    keineZahlMitPunkt,
    negativ,
    zuGross,
    ungueltig,
    cRateOhneKapazitaet,
};

struct Meldung {
    MeldungsArt art = MeldungsArt::frei;
    std::vector<std::string> texte;  // UTF-8
    std::vector<long long> zahlen;
    std::vector<Meldung> innen;

    bool operator==(const Meldung&) const = default;

    static Meldung von(MeldungsArt art) { return {art, {}, {}, {}}; }
    // A message of the given kind with one part in code page 1252.
    static Meldung mit1252(MeldungsArt art, std::string_view text);
    static Meldung frei(std::string_view utf8);
    // A zero value of the cell of this name (code page 1252), with the
    // numbers after the field.
    static Meldung nullWert(MeldungsArt art, std::string_view name1252, NullFeld feld, std::vector<long long> davor = {});
};

// The message in the given language, UTF-8.
std::string meldungsText(const Meldung& m, Sprache sprache);
// The German text in code page 1252 bytes (the error type's what()).
std::string deutsch1252(const Meldung& m);

// The name of a cell table's field in messages ("Kapazität", "Capacity"), UTF-8.
const std::string& feldBezeichnung(int feld, Sprache sprache = Sprache::deutsch);
