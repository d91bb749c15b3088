/*
 * Checks the Pareto front of two table columns: the packs for which no other pack is at least as
 * good in both values and better in one. frontNachDefinition is the slow reference for paretoFront
 * on fixed cases, random values and whole views. paretoFront returns indices by rising x, the
 * reference by rising index, so sortiert aligns them before they are compared. For a view,
 * angezeigteWerte gives a column's values as displayed, and the front is taken from those.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/tabelle/pareto.h"
#include "core/zellbestand.h"
#include "core/zellen/zelle.h"
#include "tests/core/kernhilfe.h"
#include "testhilfen/testzelle.h"

namespace {

using Werte = std::vector<std::optional<double>>;

// The definition, pair by pair.
std::vector<int> frontNachDefinition(const Werte& x, bool xMehr, const Werte& y, bool yMehr)
{
    const auto besser = [](double p, double q, bool mehr) { return mehr ? p > q : p < q; };
    std::vector<int> front;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // A pack that lacks one of its values is neither on the front nor able to beat another,
        // hence the same test for j below.
        if (!x[i] || !y[i]) continue;
        bool beherrscht = false;
        for (std::size_t j = 0; j < x.size() && !beherrscht; ++j) {
            if (j == i || !x[j] || !y[j]) continue;
            const bool mindestensGleich = !besser(*x[i], *x[j], xMehr) && !besser(*y[i], *y[j], yMehr);
            // Without this second condition equal packs would knock each other out: three times
            // (2, 7) would leave an empty front instead of all three.
            const bool einmalBesser = besser(*x[j], *x[i], xMehr) || besser(*y[j], *y[i], yMehr);
            beherrscht = mindestensGleich && einmalBesser;
        }
        if (!beherrscht) front.push_back(static_cast<int>(i));
    }
    return front;
}

std::vector<int> sortiert(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// The expected front goes by rising x even where less is better; equal x keep index order, as in
// gleichesX with 3 before 1 and 2.
struct Fall {
    std::string name;
    Werte x;
    bool xMehr;
    Werte y;
    bool yMehr;
    std::vector<int> front;  // in x order
};

class ParetoFall : public testing::TestWithParam<Fall> {};

TEST_P(ParetoFall, Front)
{
    const Fall& f = GetParam();
    EXPECT_EQ(paretoFront(f.x, f.xMehr, f.y, f.yMehr), f.front);
    EXPECT_EQ(sortiert(paretoFront(f.x, f.xMehr, f.y, f.yMehr)), frontNachDefinition(f.x, f.xMehr, f.y, f.yMehr));
}

const std::nullopt_t leer = std::nullopt;

// gewichtGegenZeit by hand: 150 with 4 loses to 100 with 5, and 300 with 9 to 200 with 9, which
// leaves 100, 120 and 200, the indices 0, 4 and 1. In negativUndNull, -0.0 equals 0.0, so both
// stay.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, ParetoFall,
    testing::Values(
        Fall{"leer", {}, true, {}, true, {}},
        Fall{"einPack", {{5.0}}, false, {{2.0}}, true, {0}},
        // Weight (less is better) against time (more is better).
        Fall{"gewichtGegenZeit", {{100.0}, {200.0}, {150.0}, {300.0}, {120.0}}, false,
             {{5.0}, {9.0}, {4.0}, {9.0}, {7.0}}, true, {0, 4, 1}},
        Fall{"beideMehr", {{1.0}, {2.0}, {3.0}, {2.0}}, true, {{3.0}, {2.0}, {1.0}, {1.0}}, true, {0, 1, 2}},
        Fall{"beideWeniger", {{1.0}, {2.0}, {3.0}, {2.0}}, false, {{3.0}, {2.0}, {1.0}, {4.0}}, false, {0, 1, 2}},
        Fall{"allesGleich", {{2.0}, {2.0}, {2.0}}, true, {{7.0}, {7.0}, {7.0}}, false, {0, 1, 2}},
        // Equal x: only the best y of the run counts, and all its copies.
        Fall{"gleichesX", {{2.0}, {2.0}, {2.0}, {1.0}}, true, {{7.0}, {8.0}, {8.0}, {9.0}}, true, {3, 1, 2}},
        // Equal y at a worse x is beaten.
        Fall{"gleichesY", {{1.0}, {2.0}, {3.0}}, true, {{5.0}, {5.0}, {5.0}}, true, {2}},
        Fall{"einerBeherrschtAlle", {{1.0}, {2.0}, {3.0}}, true, {{1.0}, {2.0}, {3.0}}, true, {2}},
        // Without a value (no energy density) a pack takes no part.
        Fall{"ohneWert", {{1.0}, {2.0}, {3.0}}, true, {{1.0}, leer, {0.5}}, true, {0, 2}},
        Fall{"nurOhneWert", {leer, {2.0}}, true, {{1.0}, leer}, true, {}},
        Fall{"negativUndNull", {{-1.0}, {0.0}, {-0.0}}, true, {{0.0}, {0.0}, {0.0}}, true, {1, 2}}),
    [](const testing::TestParamInfo<Fall>& info) { return info.param.name; });

TEST(Pareto, ZufallGegenDefinition)
{
    std::mt19937 zufall(20261215);
    for (int runde = 0; runde < 2000; ++runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        const int n = std::uniform_int_distribution<int>(0, 40)(zufall);
        // Few distinct values: many ties.
        const int stufen = std::uniform_int_distribution<int>(1, 6)(zufall);
        std::uniform_int_distribution<int> wert(0, stufen);
        std::uniform_int_distribution<int> prozent(0, 99);
        Werte x, y;
        for (int i = 0; i < n; ++i) {
            // About 5 in 100 entries are empty. The others are multiples of 0.5 or whole numbers,
            // exact in binary, so ties are true ties.
            x.push_back(prozent(zufall) < 5 ? Werte::value_type{} : Werte::value_type{wert(zufall) * 0.5});
            y.push_back(prozent(zufall) < 5 ? Werte::value_type{} : Werte::value_type{wert(zufall) - 2.0});
        }
        // Four rounds in a row cover the four combinations of directions: rounds 0 to 3 give
        // more/more, less/more, more/less and less/less.
        const bool xMehr = runde % 2 == 0;
        const bool yMehr = runde % 4 < 2;
        const auto front = paretoFront(x, xMehr, y, yMehr);
        ASSERT_EQ(sortiert(front), frontNachDefinition(x, xMehr, y, yMehr));
        // The x values must not fall, whichever direction is better. The check above has already
        // shown that the front holds only indices with both values, so they can be dereferenced.
        for (std::size_t i = 1; i < front.size(); ++i)
            ASSERT_LE(*x[static_cast<std::size_t>(front[i - 1])], *x[static_cast<std::size_t>(front[i])]);
    }
}

TEST(Pareto, Richtungen)
{
    std::vector<int> mehr, weniger;
    for (int s : vergleichsSpalten) {
        EXPECT_TRUE(istVergleichsSpalte(s));
        (mehrIstBesser(s) ? mehr : weniger).push_back(s);
    }
    EXPECT_EQ(mehr, (std::vector<int>{2, 5, 6, 7, 8, spalteEnergie, spalteEnergiedichte, spalteLeistung,
                                      spalteWirkungsgrad, spalteReserve, spalteFlugzeit, spalteRest, spalteUmin}));
    EXPECT_EQ(weniger, (std::vector<int>{3, 9, 10, spalteVerlust, spalteErwaermung, spalteTmax}));
    for (int s : {-1, 0, 1, 4, 11, spalteGrenze, spaltenGesamt}) EXPECT_FALSE(istVergleichsSpalte(s)) << s;
}

zelle pack(const char* name, std::int32_t kapazitaet, float gewicht)
{
    return testpack(name, "3s1p",
                    {.gewicht = gewicht,
                     .spannung = 11.1F,
                     .kapazitaet = kapazitaet,
                     .ri = 0.0F,
                     .maxStromDauer = 10.0F,
                     .maxStromKurz = 0.0F,
                     .preis = 10.0F,
                     .anbieter = "",
                     .typ = "LiPo"});
}

TEST(Pareto, VergleichtAngezeigteWerte)
{
    // By stored values a, b and c are all on the weight/time front: each
    // heavier one runs longer. As shown they all weigh 100.0 g, and a and b
    // both run 6.0 min: c (6.1 min) beats them.
    PackAnsicht a;
    // At 10 A, 1000 mAh last 0.1 h = 6 min, 1004 mAh 6.024 min, 1009 mAh 6.054 min and 900 mAh 5.4
    // min.
    a.packs = {pack("a", 1000, 100.0F), pack("b", 1004, 100.01F), pack("c", 1009, 100.04F), pack("d", 900, 0.0F)};
    a.maxStrom = 10;
    const auto zeit = angezeigteWerte(a, 8);
    ASSERT_EQ(zeit.size(), 4U);
    EXPECT_EQ(zeit[0], 6.0);
    EXPECT_EQ(zeit[2], 6.1);
    EXPECT_EQ(paretoFront(std::vector<std::optional<double>>{100.0, 100.01, 100.04}, false,
                          std::vector<std::optional<double>>{6.0, 6.024, 6.054}, true),
              (std::vector<int>{0, 1, 2}));
    // Weight 0 still counts as a value in column 3, so d is the lightest and stays, though it runs
    // only 5.4 min.
    EXPECT_EQ(paretoFront(a, 3, 8), (std::vector<int>{3, 2}));
    // The pack without weight has no energy density and takes no part.
    EXPECT_EQ(angezeigteWerte(a, spalteEnergiedichte)[3], std::nullopt);
    // All three remaining packs weigh 100.0 g as shown, so the highest energy density wins: c has
    // 11.1 V x 1.009 Ah / 100.04 g, about 112.0 Wh/kg, against 111.0 for a and 111.4 for b.
    EXPECT_EQ(paretoFront(a, 3, spalteEnergiedichte), (std::vector<int>{2}));
    // A value of 1000 and more keeps its integer digits.
    a.packs[0].setGewicht(12345.6F);
    // The nearest float to 12345.6 is about 12345.5996; taken at one decimal it becomes the double
    // 12345.6, so the exact comparison holds.
    EXPECT_EQ(angezeigteWerte(a, 3)[0], 12345.6);
}

// The front of a view over the pack quantities, with the better direction
// of each written out here, against the definition pair by pair. Some packs
// lack a value: no weight (Energiedichte, Erwärmung), no voltage
// (Wirkungsgrad), a type with a heat capacity of 0 (Erwärmung).
TEST(Pareto, PackwerteGegenDefinition)
{
    // Written out rather than taken from mehrIstBesser, so that a wrong direction there shows up
    // instead of cancelling out.
    const std::vector<std::pair<int, bool>> mehrBesser = {
        {spalteGewicht, false},      {spalteEntladezeit, true}, {spalteEnergie, true},
        {spalteEnergiedichte, true}, {spalteLeistung, true},    {spalteVerlust, false},
        {spalteWirkungsgrad, true},  {spalteErwaermung, false}, {spalteReserve, true}};
    std::mt19937 zufall(17);
    std::uniform_int_distribution<int> stufe(0, 5);
    const std::vector<const char*> typen = {"NiCd", "NiMH", "LiPo", "-"};
    for (int runde = 0; runde < 20; ++runde) {
        PackAnsicht a;
        a.maxStrom = 10 + runde;
        a.annahmen.waerme[Chemie::andere] = 0.0;
        for (int i = 0; i < 60; ++i) {
            zelle p;
            p.setName("p");
            p.setSchaltung("1s1p");
            // On average one pack in six gets 0 V, the rest 1.2 to 7.2 V; the weight below is
            // drawn the same way.
            p.setSpannung(stufe(zufall) == 0 ? 0.0F : 1.2F * static_cast<float>(1 + stufe(zufall)));
            p.setKapazitaet(500 * (1 + stufe(zufall)));
            p.setGewicht(stufe(zufall) == 0 ? 0.0F : 50.0F * static_cast<float>(1 + stufe(zufall)));
            p.setRi(0.01F * static_cast<float>(1 + stufe(zufall)));
            p.setMaxStromDauer(10.0F * static_cast<float>(stufe(zufall)));
            p.setPreis(10.0F);
            p.setAkkutyp(typen[static_cast<std::size_t>(i) % typen.size()]);
            a.packs.push_back(p);
        }
        for (const auto& [sx, xMehr] : mehrBesser) {
            for (const auto& [sy, yMehr] : mehrBesser) {
                // 9 x 8 = 72 pairs remain per round, each combination in both orders, so every
                // column serves as x and as y.
                if (sx == sy) continue;
                SCOPED_TRACE("round " + std::to_string(runde) + ", columns " + std::to_string(sx) + ", " +
                             std::to_string(sy));
                ASSERT_EQ(mehrIstBesser(sx), xMehr);
                // The reference needs the displayed values, because the front of a view compares
                // those; stored values would give other ties.
                const auto x = angezeigteWerte(a, sx);
                const auto y = angezeigteWerte(a, sy);
                ASSERT_EQ(sortiert(paretoFront(a, sx, sy)), frontNachDefinition(x, xMehr, y, yMehr));
            }
        }
    }
}

}  // namespace
