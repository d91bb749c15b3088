#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/packs/generierung.h"
#include "core/tabelle/packwerte.h"
#include "core/zellbestand.h"
#include "core/zellen/zelle.h"
#include "tests/core/kernhilfe.h"
#include "testhilfen/testzelle.h"

namespace {

zelle zelleMit(const char* name, float gewicht, float spannung, std::int32_t kapazitaet, float ri, float idauer,
               const char* typ)
{
    return testzelle(name, {.gewicht = gewicht,
                            .spannung = spannung,
                            .kapazitaet = kapazitaet,
                            .ri = ri,
                            .maxStromDauer = idauer,
                            .maxStromKurz = 2 * idauer,
                            .preis = 5.0F,
                            .typ = typ});
}

// The one pack of a cell for s in series at a current (min and max voltage
// are chosen to allow s only).
zelle packAus(const zelle& z, std::int32_t s, std::int32_t strom, const Annahmen& annahmen = {})
{
    const auto u = static_cast<double>(z.getSpannung());
    const auto minV = static_cast<std::int32_t>(std::floor(u * s));
    const auto maxV = static_cast<std::int32_t>(std::ceil(u * s));
    std::array<zelle, 4> packs;
    std::int32_t anzahl = 0;
    packsGenerieren(std::span(&z, 1), Generierung(minV, maxV, strom, annahmen), packs, anzahl);
    for (std::int32_t i = 0; i < anzahl; ++i) {
        if (packs[static_cast<std::size_t>(i)].getSchaltung().starts_with(std::to_string(s) + "s"))
            return packs[static_cast<std::size_t>(i)];
    }
    ADD_FAILURE() << "no " << s << "s pack";
    return {};
}

// The seven texts in column order, Energie to Reserve.
using Texte = std::array<std::string, weitereSpaltenAnzahl>;

Texte texte(const zelle& pack, std::int32_t strom, const Annahmen& annahmen = {}, char trenner = '.')
{
    Texte t;
    for (int s = 0; s < weitereSpaltenAnzahl; ++s)
        t[static_cast<std::size_t>(s)] = packWertText(pack, spalteEnergie + s, strom, annahmen, trenner);
    return t;
}

struct Fall {
    std::string name;
    zelle pack;
    std::int32_t strom;
    Annahmen annahmen;
    Texte erwartet;  // Energie, Energiedichte, Leistung, Verlust, Wirkungsgrad, Erwärmung, Reserve
};

std::string fallName(const testing::TestParamInfo<Fall>& info) { return info.param.name; }

class Packwerte : public testing::TestWithParam<Fall> {};

TEST_P(Packwerte, Formeln)
{
    const Fall& f = GetParam();
    EXPECT_EQ(texte(f.pack, f.strom, f.annahmen), f.erwartet);
}

Annahmen waermeNiMH(double c)
{
    Annahmen a;
    a.waerme[Chemie::niMH] = c;
    return a;
}

// Exact floats where the numbers are worked by hand: 4 V, 0.125 Ohm, 8 A.
const zelle einfach = zelleMit("Einfach", 100.0F, 4.0F, 1000, 0.125F, 20.0F, "LiPo");

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Packwerte,
    testing::Values(
        // 1s1p at 8 A: Ulast 4 - 8 x 0.125 = 3 V; Leistung 3 x 8 = 24 W;
        // Verlust 64 x 0.125 = 8 W; Wirkungsgrad 3 / 4 = 75 %;
        // Erwärmung 8 x 0.125 x 1000 x 3.6 / (0.1 kg x 1000) = 36 K;
        // Reserve (20 / 8 - 1) x 100 = 150 %; Energie 4 x 1000 / 1000 = 4 Wh,
        // Energiedichte 4 / 100 g x 1000 = 40 Wh/kg.
        Fall{"einfach", einfach, 8, {}, {"4.0", "40.0", "24.0", "8.0", "75.0", "36.0", "150.0"}},
        // 3s3p of a 3.7 V, 0.02 Ohm, 2000 mAh, 50 g, 10 A cell at 25 A (p = 3):
        // pack U 11.1 V, ri 0.02 x 3 / 3 = 0.02 Ohm, 6000 mAh, 450 g, Idauer 30 A.
        // Ulast 11.1 - 0.5 = 10.6 V; Leistung 265 W; Verlust 625 x 0.02 = 12.5 W;
        // Wirkungsgrad 10.6 / 11.1 = 95.50 %; Erwärmung per cell
        // (25 / 3) x 0.02 x 2000 x 3.6 / (0.05 x 1000) = 24 K, the same as from the
        // pack's fields 25 x 0.02 x 6000 x 3.6 / (0.45 x 1000); Reserve
        // (30 / 25 - 1) x 100 = 20 %; Energie 66.6 Wh; Energiedichte 148 Wh/kg.
        Fall{"dreiParallel", packAus(zelleMit("P", 50.0F, 3.7F, 2000, 0.02F, 10.0F, "LiPo"), 3, 25), 25, {},
             {"66.6", "148.0", "265.0", "12.5", "95.5", "24.0", "20.0"}},
        // The first cell of resources/akkus.txt, "Kraftwerk 1700 SCR" (52 g, 1.2 V,
        // 1700 mAh, 0.006 Ohm, 30 A, NiCd) as 8s1p at 10 A: U 9.6 V, ri 0.048 Ohm,
        // 416 g. Ulast 9.6 - 0.48 = 9.12 V; Leistung 91.2 W; Verlust 100 x 0.048
        // = 4.8 W; Wirkungsgrad 9.12 / 9.6 = 95 %; Erwärmung
        // 10 x 0.048 x 1700 x 3.6 / (0.416 x 1000) = 7.06 K; Reserve
        // (30 / 10 - 1) x 100 = 200 %; Energie 9.6 x 1.7 = 16.32 Wh;
        // Energiedichte 16.32 / 416 x 1000 = 39.23 Wh/kg.
        Fall{"beispieldatei",
             packAus(zelleMit("Kraftwerk 1700 SCR", 52.0F, 1.2F, 1700, 0.006F, 30.0F, "NiCd"), 8, 10), 10, {},
             {"16.3", "39.2", "91.2", "4.8", "95.0", "7.1", "200.0"}},
        // The heat capacity of the pack's type: 36 K at 1000 becomes 72 K at 500
        // for NiMH; a LiPo pack keeps 1000.
        Fall{"waermeDesTyps", zelleMit("N", 100.0F, 4.0F, 1000, 0.125F, 20.0F, "NiMH"), 8, waermeNiMH(500.0),
             {"4.0", "40.0", "24.0", "8.0", "75.0", "72.0", "150.0"}},
        Fall{"waermeAndererTyp", einfach, 8, waermeNiMH(500.0), {"4.0", "40.0", "24.0", "8.0", "75.0", "36.0", "150.0"}},
        // No current: nothing flows, so there is no loss and no headroom ratio.
        Fall{"ohneStrom", einfach, 0, {}, {"4.0", "40.0", "0.0", "0.0", "100.0", "0.0", ""}},
        // No weight: no energy density and no temperature rise.
        Fall{"ohneGewicht", zelleMit("G", 0.0F, 4.0F, 1000, 0.125F, 20.0F, "LiPo"), 8, {},
             {"4.0", "", "24.0", "8.0", "75.0", "", "150.0"}},
        // No voltage: no efficiency; the power is negative, as Ulast is.
        Fall{"ohneSpannung", zelleMit("U", 100.0F, 0.0F, 1000, 0.125F, 20.0F, "LiPo"), 8, {},
             {"0.0", "0.0", "-8.0", "8.0", "", "36.0", "150.0"}},
        // A heat capacity of 0 for the type: no temperature rise.
        Fall{"ohneWaermekapazitaet", zelleMit("N", 100.0F, 4.0F, 1000, 0.125F, 20.0F, "NiMH"), 8, waermeNiMH(0.0),
             {"4.0", "40.0", "24.0", "8.0", "75.0", "", "150.0"}},
        // Idauer below I: negative headroom. Large values keep every integer digit.
        Fall{"ueberlastet", zelleMit("L", 100.0F, 4.0F, 1000, 0.125F, 2.0F, "LiPo"), 8, {},
             {"4.0", "40.0", "24.0", "8.0", "75.0", "36.0", "-75.0"}},
        Fall{"exponent", zelleMit("E", 1.0F, 400.0F, 100000, 0.5F, 1000.0F, "LiPo"), 100, {},
             {"40000.0", "40000000.0", "35000.0", "5000.0", "87.5", "18000000.0", "900.0"}}),
    fallName);

TEST(Packwerte, DezimaltrennerUndFremdeSpalten)
{
    EXPECT_EQ(packWertText(einfach, spalteWirkungsgrad, 8, {}, ','), "75,0");
    EXPECT_EQ(packWertText(einfach, spalteLeistung, 7, {}, ','), "21,9");  // (4 - 0.875) x 7 = 21.875
    EXPECT_EQ(packWertText(einfach, spalteUlast, 8, {}, '.'), "");
    EXPECT_EQ(packWertText(einfach, spaltenGesamt, 8, {}, '.'), "");
    EXPECT_EQ(packWert(einfach, 3, 8, {}), std::nullopt);
}

TEST(Packwerte, DoppelteGenauigkeit)
{
    // Not rounded through a float on the way.
    const zelle p = zelleMit("D", 33.3F, 3.7F, 2200, 0.0123F, 7.5F, "LiPo");
    const double u = 3.7F, ri = 0.0123F;
    EXPECT_EQ(*packWert(p, spalteLeistung, 13, {}), (u - 13 * ri) * 13);
    EXPECT_EQ(*packWert(p, spalteVerlust, 13, {}), 13.0 * 13.0 * ri);
    EXPECT_EQ(*packWert(p, spalteWirkungsgrad, 13, {}), (u - 13 * ri) / u * 100);
    EXPECT_EQ(*packWert(p, spalteErwaermung, 13, {}), 13 * ri * 2200 * 3.6 / (static_cast<double>(33.3F) / 1000 * 1000));
    EXPECT_EQ(*packWert(p, spalteReserve, 13, {}), (7.5 / 13 - 1) * 100);
}

TEST(Packwerte, SchaltungLesen)
{
    EXPECT_EQ(schaltungLesen("3s2p"), (std::pair<std::int32_t, std::int32_t>{3, 2}));
    EXPECT_EQ(schaltungLesen("12s10p"), (std::pair<std::int32_t, std::int32_t>{12, 10}));
    for (const char* falsch : {"", "3s", "3s2", "s2p", "3x2p", "3s2p ", " 3s2p", "3s2pp", "99999999999s1p"})
        EXPECT_EQ(schaltungLesen(falsch), std::nullopt) << falsch;
}

TEST(Packwerte, AnsichtZeigtSieWieDieEnergie)
{
    // The second pack has no capacity: its quantities are shown, as are the
    // third pack's.
    PackAnsicht a;
    a.packs = {einfach, einfach, einfach};
    a.packs[1].setKapazitaet(0);
    a.maxStrom = 8;
    a.annahmen.waerme[Chemie::liPo] = 2000.0;
    EXPECT_EQ(a.text(0, spalteErwaermung, '.'), "18.0");
    EXPECT_EQ(a.text(1, spalteReserve, '.'), "150.0");
    EXPECT_EQ(a.text(1, spalteErwaermung, '.'), "0.0");
    EXPECT_EQ(a.text(2, spalteLeistung, '.'), a.text(0, spalteLeistung, '.'));
    EXPECT_EQ(a.text(0, spaltenGesamt, '.'), "");
}

}  // namespace
