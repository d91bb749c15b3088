/*
 * Flies a pack with its series recorded and writes such series as CSV. packVerlauf parses the pack
 * into a flight cell, lets fliegen fill the points and works out the pack's cut-off for display.
 * The two CSV functions share one header and one row writer, so a file of several packs differs
 * only by its first column. grenzMarke words the limit for the chart.
 */
#include "core/flug/flugverlauf.h"

#include "core/flug/flugtexte.h"
#include "core/text/csvfeld.h"
#include "core/text/zahlen_schreiben.h"

std::optional<PackVerlauf> packVerlauf(const zelle& pack, std::int32_t maxStrom, const Annahmen& annahmen)
{
    const std::optional<FlugZelle> z = flugZelle(pack, annahmen);
    if (!z) return std::nullopt;
    PackVerlauf v;
    v.ergebnis = fliegen(*z, maxStrom, annahmen, &v.punkte);
    // The same per-cell cut-off as the flight checks (core/flug/flug.cpp), for s
    // cells in series.
    const FlugKurve& kurve = flugKurven[z->chemie];
    // The table's cut-off is scaled by the cell's voltage over the curve's nominal one: a cut-off
    // of 3.0 V with 3.6 V over 3.0 V gives 3.6 V per cell, and 21.6 V for six in series. A nominal
    // voltage of 0 leaves it unscaled, which also avoids the division.
    const double jeZelle = annahmen.flug.abschaltung[z->chemie] *
                           (kurve.nennspannung > 0 ? z->spannung / kurve.nennspannung : 1.0);
    v.abschaltung = jeZelle > 0 ? jeZelle * z->s : 0.0;
    return v;
}

std::optional<PackVerlauf> packVerlauf(std::span<const zelle> packs, const std::string& name,
                                       const std::string& schaltung, std::int32_t maxStrom, const Annahmen& annahmen)
{
    for (const zelle& p : packs) {
        if (p.nameRef() != name || p.schaltungRef() != schaltung) continue;
        // A match that yields no flight does not end the search; a later row with the same name
        // and circuit still gets its turn.
        if (auto v = packVerlauf(p, maxStrom, annahmen)) return v;
    }
    return std::nullopt;
}

namespace {

std::string verlaufKopf(char trenner, Sprache sprache)
{
    // The literal is split after \xB0 because the C would otherwise be read as another hex digit
    // of the escape.
    return std::string("t[s]") + trenner + "U[V]" + trenner + "I[A]" + trenner + "T[\xC2\xB0" "C]" + trenner +
           (sprache == Sprache::englisch ? "Left[%]" : "Rest[%]") + "\r\n";
}

void verlaufZeilen(std::string& aus, const std::string& vorne, const std::vector<FlugPunkt>& punkte,
                   char dezimaltrenner, char trenner)
{
    for (const FlugPunkt& p : punkte) {
        // vorne already ends with its separator, or is empty for a single series.
        aus += vorne + packZahl(p.t, dezimaltrenner) + trenner + packZahl(p.u, dezimaltrenner) + trenner +
               packZahl(p.i, dezimaltrenner) + trenner + packZahl(p.temp, dezimaltrenner) + trenner +
               packZahl(p.rest, dezimaltrenner) + "\r\n";
    }
}

}  // namespace

std::string verlaufCsv(const std::vector<FlugPunkt>& punkte, char dezimaltrenner, Sprache sprache)
{
    const char trenner = csvFeldtrenner(dezimaltrenner);
    std::string aus = "\xEF\xBB\xBF" + verlaufKopf(trenner, sprache);
    verlaufZeilen(aus, {}, punkte, dezimaltrenner, trenner);
    return aus;
}

std::string verlaeufeCsv(std::span<const BenannterVerlauf> verlaeufe, char dezimaltrenner, Sprache sprache)
{
    const char trenner = csvFeldtrenner(dezimaltrenner);
    std::string aus = std::string("\xEF\xBB\xBF") + "Pack" + trenner + verlaufKopf(trenner, sprache);
    for (const BenannterVerlauf& v : verlaeufe) {
        // An entry without a series adds no rows.
        if (v.punkte == nullptr) continue;
        verlaufZeilen(aus, csvFeld(v.name, trenner) + trenner, *v.punkte, dezimaltrenner, trenner);
    }
    return aus;
}

std::string grenzMarke(const FlugErgebnis& e, Sprache sprache, char dezimaltrenner)
{
    if (!e.grenze) return {};
    const bool en = sprache == Sprache::englisch;
    return grenzeText(e, sprache) + (en ? " after " : " nach ") + packZahl(e.grenzZeit / 60.0, dezimaltrenner) +
           " min";
}
