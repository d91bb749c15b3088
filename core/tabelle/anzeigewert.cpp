#include "core/tabelle/anzeigewert.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/tabelle/ergebnis.h"
#include "core/tabelle/packwerte.h"
#include "core/text/zahlen.h"

namespace {

// The text's own value: the reference the fast path must equal.
double ausText(long double wert)
{
    const std::string text = packZahl(wert, '.');
    double zahl = 0;
    std::from_chars(text.data(), text.data() + text.size(), zahl, std::chars_format::general);
    return zahl;
}

}  // namespace

double gerundetWieAngezeigt(long double wert)
{
    if (!std::isfinite(wert)) return ausText(wert);
    const long double betrag = std::fabs(wert);
    if (betrag < 1e-6L) return 0.0;  // packZahl writes "0.0"
    // The last shown digit is always the tenths. Beyond what a long long
    // holds, the text decides.
    if (betrag >= 1e17L) return ausText(wert);
    const long double skaliert = betrag * 10;  // exact for a double or a float
    const long double ganz = std::floor(skaliert);
    const long double rest = skaliert - ganz;
    // A rounding of the scaling could move a value onto or across the tie;
    // the margin grows with the value, ten times the scaling's last bit.
    if (std::fabs(rest - 0.5L) < 1e-9L + skaliert * 1e-18L) return ausText(wert);
    const auto k = static_cast<long long>(ganz) + (rest > 0.5L ? 1 : 0);
    if (k == 0) return 0.0;
    const double betragGerundet = static_cast<double>(k) / 10.0;
    return wert < 0 ? -betragGerundet : betragGerundet;
}

std::optional<double> angezeigterWert(const PackAnsicht& ansicht, int zeile, int spalte)
{
    if (spalte >= spaltenAnzahl) {
        // Grenze is a name: no number to compare.
        if (!istSpalte(spalte) || spalte == spalteGrenze || !ansicht.sichtbar(zeile)) return std::nullopt;
        const auto wert = packWert(ansicht.packs[static_cast<std::size_t>(zeile)], spalte, ansicht.maxStrom,
                                   ansicht.annahmen, ansicht.fluege.get());
        if (!wert) return std::nullopt;
        return gerundetWieAngezeigt(*wert);
    }
    if (!ansicht.sichtbar(zeile)) return std::nullopt;
    const zelle& p = ansicht.packs[static_cast<std::size_t>(zeile)];
    switch (spalte) {
    case spalteKapazitaet: return static_cast<double>(p.getKapazitaet());
    case spalteGewicht: return gerundetWieAngezeigt(p.getGewicht());
    case spalteSpannung: return gerundetWieAngezeigt(p.getSpannung());
    case spalteUlast: return gerundetWieAngezeigt(lastSpannung(p, ansicht.maxStrom));
    case spalteIdauer: return gerundetWieAngezeigt(p.getMaxStromDauer());
    case spalteIkurz: return gerundetWieAngezeigt(p.getMaxStromKurz());
    case spalteEntladezeit: {
        const auto wert = entladezeit(p, ansicht.maxStrom);
        if (!wert) return std::nullopt;
        return gerundetWieAngezeigt(*wert);
    }
    case spaltePreis: return gerundetWieAngezeigt(p.getPreis());
    case spaltePreisProAh: {
        const auto wert = preisProAh(p);
        if (!wert) return std::nullopt;
        return gerundetWieAngezeigt(*wert);
    }
    default: return std::nullopt;
    }
}
