// The cell-file reader on arbitrary bytes, both variants and both decimal
// separators, and the texts of what it read: the grid texts of the cells
// with either separator, and the names through UTF-8. Generation and
// sorting have their own target (generierung_fuzz.cpp), so this one runs at
// the speed of the reader.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/tabelle/ergebnis.h"
#include "core/text/fehler.h"
#include "core/text/text1252.h"
#include "core/zellen/zelldatei.h"
#include "fuzz/fuzzeingabe.h"
#include "fuzz/pruefen.h"

namespace {

std::string textOderMeldung(const zelle& z, int spalte, std::int32_t strom, char trenner)
{
    try {
        return zellText(z, spalte, strom, trenner);
    } catch (const Fehler& f) {
        return std::string("Fehler: ") + f.what();
    }
}

// The grid shows a number with the user's separator and nothing else
// changes: the comma text is the point text with its one separator swapped.
void texte(const zelle& z, std::int32_t strom)
{
    for (int s = 0; s < spaltenAnzahl; ++s) {
        const std::string punkt = textOderMeldung(z, s, strom, '.');
        std::string komma = textOderMeldung(z, s, strom, ',');
        const bool zahl = s >= 2 && s <= 10 && punkt.rfind("Fehler: ", 0) != 0;
        if (zahl) {
            PRUEFE(punkt.find(',') == std::string::npos, punkt);
            for (char& c : komma) {
                if (c == ',') c = '.';
            }
        }
        PRUEFE(komma == punkt, punkt, komma);
    }
    // The windows show names through UTF-8; every byte must come back.
    for (const std::string* t : {&z.nameRef(), &z.anbieterRef(), &z.akkutypRef()}) {
        const auto zurueck = utf8ZuCp1252(cp1252ZuUtf8(*t));
        PRUEFE(zurueck && *zurueck == *t, *t);
    }
}

// Each cell costs two dozen number texts, some of them long (a single near
// its limit has 39 digits): the first cells and the last one stand for the
// rest and keep the target at thousands of runs a second.
constexpr std::size_t hoechstensTexte = 4;

std::optional<Ladeergebnis> lesen(std::string_view datei, char trenner)
{
    Ladeergebnis l;
    try {
        l = zelldateiLesen(datei, trenner);
    } catch (const Fehler&) {
        return std::nullopt;
    }
    PRUEFE(l.zellen.size() <= static_cast<std::size_t>(maxZellen));
    PRUEFE(l.kommaFormat == istKommaFormat(datei));
    // A warning's parts come from the file: its German text in code page
    // 1252 says the same as the one in UTF-8.
    for (const Meldung& m : l.warnungen) {
        const std::string w = deutsch1252(m);
        PRUEFE(cp1252ZuUtf8(w) == meldungsText(m, Sprache::deutsch), w);
    }
    return l;
}

void texte(const Ladeergebnis& l, std::int32_t strom)
{
    const std::span<const zelle> zellen(l.zellen);
    for (const zelle& z : zellen.first(std::min(zellen.size(), hoechstensTexte))) texte(z, strom);
    if (zellen.size() > hoechstensTexte) texte(zellen.back(), strom);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const FuzzEingabe e = fuzzEingabe(daten, groesse);
    const auto punkt = lesen(e.datei, '.');
    const auto komma = lesen(e.datei, ',');
    if (!istKommaFormat(e.datei)) {
        // The point variant knows one separator only: the user's makes no
        // difference, and the texts of the second read would repeat the first.
        PRUEFE(punkt.has_value() == komma.has_value());
        if (punkt) PRUEFE(punkt->zellen == komma->zellen && punkt->warnungen == komma->warnungen);
    } else if (komma) {
        texte(*komma, e.eingabe.maxStrom);
    }
    if (punkt) texte(*punkt, e.eingabe.maxStrom);
    return 0;
}
