/*
 * Supplies the result table with its headers, widths, derived values and cell texts, and finds the
 * zero inputs that leave a field empty. zellText formats a column either straight from the pack or
 * from lastSpannung, entladezeit and preisProAh. The two quotients return nothing for a zero
 * divisor, which leerOder turns into an empty text, and leeresFeld tests the same divisors to
 * explain the gap.
 */
#include "core/tabelle/ergebnis.h"

#include "core/text/spalten.h"
#include "core/text/zahlen.h"

// The German headers of the column title table.
const std::array<std::string, spaltenAnzahl> spaltenKoepfe = [] {
    std::array<std::string, spaltenAnzahl> koepfe;
    std::size_t spalte = 0;
    // The loop runs over the twelve headers, so further titles in the table are left out.
    for (std::string& kopf : koepfe) kopf = std::string(spaltenTitel[spalte++].deutsch);
    return koepfe;
}();

const std::array<int, spaltenAnzahl> spaltenBreiten = {110, 60, 80, 60, 40, 50, 50, 50, 85, 50, 80, 70};

bool wirdGezeigt(const zelle& pack, const TypFilter& filter)
{
    return filter[chemieVon(pack.akkutypRef())];
}

long double lastSpannung(const zelle& pack, std::int32_t maxStrom)
{
    // Widened before multiplying, so the product is formed in extended precision. With 12 V, an Ri
    // of 0.05 and a current of 10 the drop is 0.5 and 11.5 V remain.
    const long double abfall = static_cast<long double>(pack.getRi()) * maxStrom;
    return static_cast<long double>(pack.getSpannung()) - abfall;
}

std::optional<long double> entladezeit(const zelle& pack, std::int32_t maxStrom)
{
    if (maxStrom == 0) return std::nullopt;
    // 0.001 is taken as a double and widened, which fixes the last bits of
    // the extended product.
    const long double ah = static_cast<long double>(pack.getKapazitaet()) * static_cast<long double>(0.001);
    // A capacity of 2000 at a current of 10 gives 2 / 10 * 60 = 12 minutes.
    return ah / maxStrom * 60;
}

std::optional<long double> preisProAh(const zelle& pack)
{
    if (pack.getKapazitaet() == 0) return std::nullopt;
    const long double preis = pack.getPreis();
    // A price of 5 for a capacity of 2000 gives 2.5 per Ah.
    return preis / pack.getKapazitaet() * 1000;
}

std::optional<Meldung> leeresFeld(std::span<const zelle> packs, std::int32_t maxStrom)
{
    for (const zelle& p : packs) {
        // Tested before the capacity because the run time column comes before the price per Ah.
        // Being inside the loop, it yields no note when there are no packs, even at a current of
        // 0.
        if (maxStrom == 0)
            return Meldung::nullWert(MeldungsArt::feldLeer, p.nameRef(), NullFeld::maxStrom, {spalteEntladezeit});
        if (p.getKapazitaet() == 0)
            return Meldung::nullWert(MeldungsArt::feldLeer, p.nameRef(), NullFeld::kapazitaet, {spaltePreisProAh});
    }
    return std::nullopt;
}

namespace {

std::optional<NullFeld> nullFeld(const zelle& z)
{
    // The order decides which field is named when a cell has several zeros: the two that stop the
    // generation come before the capacity.
    if (z.getSpannung() == 0) return NullFeld::spannung;
    if (z.getMaxStromDauer() == 0) return NullFeld::dauerstrom;
    if (z.getKapazitaet() == 0) return NullFeld::kapazitaet;
    return std::nullopt;
}

}  // namespace

std::optional<Meldung> nullHinweis(std::span<const zelle> zellen)
{
    std::optional<Meldung> hinweis;
    long long anzahl = 0;
    for (const zelle& z : zellen) {
        const auto feld = nullFeld(z);
        if (!feld) continue;
        ++anzahl;
        if (!hinweis) hinweis = Meldung::nullWert(MeldungsArt::nullEingabe, z.nameRef(), *feld);
    }
    // The count covers every cell with a zero, the named one included: three such cells give a
    // note on the first with the number 3.
    if (hinweis) hinweis->zahlen.push_back(anzahl);
    return hinweis;
}

namespace {

std::string leerOder(const std::optional<long double>& wert, char trenner)
{
    return wert ? packZahl(*wert, trenner) : std::string();
}

}  // namespace

std::string zellText(const zelle& pack, int spalte, std::int32_t maxStrom, char trenner)
{
    // The case numbers are the column positions of spaltenKoepfe and spaltenBreiten, so the order
    // must stay the same in all three.
    switch (spalte) {
    case 0: return pack.getName();
    case 1: return pack.getSchaltung();
    case 2: return IntToStr(pack.getKapazitaet());
    case 3: return packZahl(pack.getGewicht(), trenner);
    case 4: return packZahl(pack.getSpannung(), trenner);
    case 5: return packZahl(lastSpannung(pack, maxStrom), trenner);
    case 6: return packZahl(pack.getMaxStromDauer(), trenner);
    case 7: return packZahl(pack.getMaxStromKurz(), trenner);
    case 8: return leerOder(entladezeit(pack, maxStrom), trenner);
    case 9: return packZahl(pack.getPreis(), trenner);
    case 10: return leerOder(preisProAh(pack), trenner);
    case 11: return pack.getAnbieter();
    default: return {};
    }
}
