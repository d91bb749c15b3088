/*
 * Builds every series and parallel combination of each cell that meets the voltage range and the
 * current, and writes the packs in cell order into a table the caller provides. The voltage limits
 * give the range of series counts, the current gives the parallel count, and the pack's values
 * follow from both. Products are formed in extended precision and rounded to single once, on
 * storing. When an error is thrown, anzahlPacks still counts the packs completed before it.
 */
#include "core/packs/generierung.h"

#include <algorithm>
#include <cmath>

#include "core/text/fehler.h"
#include "core/text/zahlen.h"

std::int32_t hoechsteSerienzahl(std::int32_t maxSpannung, std::int32_t k)
{
    // 0.1 rounded to the extended format lies about 1.355e-21 above 0.1; the
    // product and the quotient are rounded to extended, which keeps 12 V over
    // 1.2 V cells at 10 in series where double precision would give 9.
    const long double zehntel = 0.1L;
    const long double nenner = static_cast<long double>(k) * zehntel;
    // k is the cell voltage in whole tenths of a volt, so it is 0 for a cell of 0.05 V.
    if (nenner == 0) nullDivisor(maxSpannung);
    return trunkiere(static_cast<long double>(maxSpannung) / nenner);
}

namespace {

// A zero divisor of this cell: the arithmetic error, named by cell and field.
[[noreturn]] void nullWert(const zelle& z, NullFeld feld, long double dividend)
{
    Meldung m = Meldung::nullWert(MeldungsArt::nullGenerierung, z.nameRef(), feld);
    // The inner message tells 0/0, an invalid operation, from a nonzero value over zero.
    m.innen.push_back(
        Meldung::von(dividend == 0 ? MeldungsArt::ungueltigeOperation : MeldungsArt::divisionDurchNullFloat));
    throw Fehler(std::move(m));
}

}  // namespace

bool packsGenerieren(std::span<const zelle> zellen, const Generierung& eingabe,
                     std::span<zelle> packs, std::int32_t& anzahlPacks)
{
    anzahlPacks = 0;
    const long double verbindung = static_cast<long double>(eingabe.annahmen.verbindungMilliohm) / 1000;
    const long double zusatz = eingabe.annahmen.zusatzGewichtGramm;
    for (const zelle& z : zellen) {
        const float u = z.getSpannung();
        const float i = z.getMaxStromDauer();

        if (u == 0) nullWert(z, NullFeld::spannung, eingabe.minSpannung);
        // Rounded up so that the minimum is reached: 8 V over 3.7 V is 2.16, so 3 in series. With
        // a maximum of 15 V, sMax is 4.
        std::int32_t sMin = trunkiere(std::ceil(static_cast<double>(eingabe.minSpannung) / static_cast<double>(u)));
        // A pack needs at least one cell in series.
        sMin = std::max(sMin, 1);
        // Exact in double: a single times ten needs at most 28 bits.
        const std::int32_t k = trunkiere(std::floor(static_cast<double>(u) * 10.0));
        const std::int32_t sMax = hoechsteSerienzahl(eingabe.maxSpannung, k);

        // If sMin exceeds sMax the cell gives no pack, and its current is not checked. The 64-bit
        // counter can pass the largest 32-bit sMax without overflowing.
        for (std::int64_t s = sMin; s <= sMax; ++s) {
            // True tells the caller that the table is full and a further pack was due.
            if (static_cast<std::size_t>(anzahlPacks) >= packs.size()) return true;
            if (i == 0) nullWert(z, NullFeld::dauerstrom, eingabe.maxStrom);
            const std::int32_t p = trunkiere(std::ceil(static_cast<double>(eingabe.maxStrom) / static_cast<double>(i)));

            zelle& pack = packs[static_cast<std::size_t>(anzahlPacks)];
            const auto sL = static_cast<long double>(s);
            const auto pL = static_cast<long double>(p);
            const std::int64_t kapazitaet = static_cast<std::int64_t>(p) * z.getKapazitaet();
            if (kapazitaet < INT32_MIN || kapazitaet > INT32_MAX) throw Fehler(MeldungsArt::integerUeberlauf);
            // A required current of 0 A makes p zero, and the resistance below divides by it.
            if (p == 0) nullWert(z, NullFeld::maxStrom, z.getRi());

            pack.setName(z.getName());
            pack.setSchaltung(IntToStr(s) + "s" + IntToStr(p) + "p");
            pack.setKapazitaet(static_cast<std::int32_t>(kapazitaet));
            long double gewicht = z.getGewicht();
            if (zusatz != 0) gewicht += zusatz;
            pack.setGewicht(alsSingle(gewicht * sL * pL));
            pack.setSpannung(alsSingle(static_cast<long double>(u) * sL));
            long double ri = static_cast<long double>(z.getRi()) / pL * sL;
            // For 3s2p with 0.020 ohm cells and 1 milliohm connections: 0.020 / 2 * 3 + 2 * 0.001
            // = 0.032 ohm.
            if (verbindung != 0) ri += (sL - 1) * verbindung;
            pack.setRi(alsSingle(ri));
            pack.setMaxStromDauer(alsSingle(static_cast<long double>(i) * pL));
            pack.setMaxStromKurz(alsSingle(static_cast<long double>(z.getMaxStromKurz()) * pL));
            pack.setPreis(alsSingle(static_cast<long double>(z.getPreis()) * sL * pL));
            pack.setAnbieter(z.getAnbieter());
            pack.setAkkutyp(z.getAkkutyp());
            ++anzahlPacks;
        }
    }
    return false;
}
