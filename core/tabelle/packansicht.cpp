/*
 * Answers for one row and column of the view as text, as a flight or as a number to compare.
 * Columns below spaltenAnzahl are read from the pack itself, the later ones go to packwerte
 * together with the assumptions and flights of the view. Numbers other than the capacity pass
 * through gerundetWieAngezeigt, so that comparisons follow what the reader sees.
 */
#include "core/tabelle/packansicht.h"

#include "core/tabelle/anzeigewert.h"
#include "core/tabelle/ergebnis.h"
#include "core/tabelle/packwerte.h"

std::string PackAnsicht::text(int zeile, int spalte, char dezimaltrenner, Sprache sprache) const
{
    // The row is checked before the indexing below, because the vector's operator[] has no bounds
    // check.
    if (!sichtbar(zeile)) return {};
    if (spalte >= spaltenAnzahl)
        return packWertText(packs[static_cast<std::size_t>(zeile)], spalte, maxStrom, annahmen, dezimaltrenner,
                            fluege.get(), sprache);
    return zellText(packs[static_cast<std::size_t>(zeile)], spalte, maxStrom, dezimaltrenner);
}

const FlugErgebnis* PackAnsicht::flug(int zeile) const
{
    // A view without flights answers like a row that does not exist, so callers have one null case
    // to handle.
    if (!fluege || !sichtbar(zeile)) return nullptr;
    return fluege->fuer(packs[static_cast<std::size_t>(zeile)]);
}

std::optional<double> PackAnsicht::wert(int zeile, int spalte) const
{
    if (spalte >= spaltenAnzahl) {
        // Grenze is a name: no number to compare.
        if (!istSpalte(spalte) || spalte == spalteGrenze || !sichtbar(zeile)) return std::nullopt;
        const auto w = packWert(packs[static_cast<std::size_t>(zeile)], spalte, maxStrom,
                                   annahmen, fluege.get());
        // A missing value must leave here: the rounding below needs a number to work on.
        if (!w) return std::nullopt;
        return gerundetWieAngezeigt(*w);
    }
    if (!sichtbar(zeile)) return std::nullopt;
    const zelle& p = packs[static_cast<std::size_t>(zeile)];
    switch (spalte) {
    case spalteKapazitaet: return static_cast<double>(p.getKapazitaet());
    case spalteGewicht: return gerundetWieAngezeigt(p.getGewicht());
    case spalteSpannung: return gerundetWieAngezeigt(p.getSpannung());
    case spalteUlast: return gerundetWieAngezeigt(lastSpannung(p, maxStrom));
    case spalteIdauer: return gerundetWieAngezeigt(p.getMaxStromDauer());
    case spalteIkurz: return gerundetWieAngezeigt(p.getMaxStromKurz());
    case spalteEntladezeit: {
        const auto w = entladezeit(p, maxStrom);
        if (!w) return std::nullopt;
        return gerundetWieAngezeigt(*w);
    }
    case spaltePreis: return gerundetWieAngezeigt(p.getPreis());
    case spaltePreisProAh: {
        const auto w = preisProAh(p);
        if (!w) return std::nullopt;
        return gerundetWieAngezeigt(*w);
    }
    default: return std::nullopt;
    }
}
