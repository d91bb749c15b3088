/*
 * Checks the sorting of the pack table, with the plain exchange sort packsTauschSortieren as the
 * reference for packsSortieren. The random tables and the large one ask that both agree, while
 * later tests compare with orders worked out by hand. sortiere runs either sort in place and
 * returns its message, if any, and ids then reads the order back from the marks that pack or
 * zufallsTabelle wrote into schaltung. Text comparison and the sort of cells by name have their
 * own tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/text/fehler.h"
#include "core/tabelle/sortierung.h"
#include "core/text/spalten.h"
#include "core/zellen/zelle.h"
#include "tests/core/kernhilfe.h"
#include "testhilfen/testzelle.h"

namespace {

// Each pack carries its original position in schaltung (column 1 has no
// key), so an order can be compared exactly, -0.0 and 0.0 included.
zelle pack(int id, std::int32_t kapazitaet = 1000, float preis = 1.0F, const std::string& name = "N")
{
    return testpack(name, std::to_string(id),
                    {.gewicht = 0.0F,
                     .spannung = 1.2F,
                     .kapazitaet = kapazitaet,
                     .ri = 0.0F,
                     .maxStromDauer = 0.0F,
                     .maxStromKurz = 0.0F,
                     .preis = preis,
                     .anbieter = "",
                     .typ = ""});
}

std::vector<std::string> ids(const std::vector<zelle>& packs)
{
    std::vector<std::string> aus;
    for (const auto& p : packs) aus.push_back(p.getSchaltung());
    return aus;
}

using Sort = void (*)(std::span<zelle>, int, std::int32_t);

// The packs are sorted in place, so after a failure the caller still sees the state the sort left.
// Sort fixes three parameters, which picks that form of packsSortieren over the one that also
// takes Annahmen.
std::optional<std::string> sortiere(Sort sort, std::vector<zelle>& packs, int spalte, std::int32_t strom)
{
    return meldungVon([&] { sort(std::span<zelle>(packs), spalte, strom); });
}

template <typename T>
T waehle(std::mt19937& rng, const std::vector<T>& werte)
{
    return werte[std::uniform_int_distribution<std::size_t>(0, werte.size() - 1)(rng)];
}

// Few distinct values per field, so that every key repeats often.
std::vector<zelle> zufallsTabelle(std::mt19937& rng, std::size_t n, bool nullKapazitaet)
{
    // Upper and lower case, a trailing space and bytes above 7F are included, where a locale-aware
    // or signed comparison could give another order.
    const std::vector<std::string> namen = {"", "a", "A", "ab", "b", "B", "\xC4", "a ", "ab\xFC"};
    const std::vector<float> zahlen = {0.0F, -0.0F, 1.2F, 1.3F, -1.5F, 2.0F, 1e-3F, 12345.6F};
    std::vector<std::int32_t> kapazitaeten = {1000, 1004, 1009, 2000, -500, 999, 1};
    if (nullKapazitaet) kapazitaeten.push_back(0);
    std::vector<zelle> packs;
    for (std::size_t i = 0; i < n; ++i) {
        zelle p;
        p.setSchaltung(std::to_string(i));
        p.setName(waehle(rng, namen));
        p.setAnbieter(waehle(rng, namen));
        p.setKapazitaet(waehle(rng, kapazitaeten));
        p.setGewicht(waehle(rng, zahlen));
        p.setSpannung(waehle(rng, zahlen));
        p.setRi(waehle(rng, zahlen));
        p.setMaxStromDauer(waehle(rng, zahlen));
        p.setMaxStromKurz(waehle(rng, zahlen));
        p.setPreis(waehle(rng, zahlen));
        packs.push_back(p);
    }
    return packs;
}

// The fast sort must leave exactly the order, and on a failing key exactly
// the state and message, of the literal exchange sort.
TEST(PacksSortieren, GleichWieTauschSortierenAufZufallstabellen)
{
    for (int spalte = 0; spalte < spaltenGesamt; ++spalte) {
        for (std::uint32_t seed = 1; seed <= 150; ++seed) {
            // Each pair of column and seed starts its own generator, so a failing case named in
            // the trace can be rebuilt alone.
            std::mt19937 rng(seed * 7919U + static_cast<std::uint32_t>(spalte));
            const std::size_t n = std::uniform_int_distribution<std::size_t>(0, 80)(rng);
            // Seeds divisible by 5 allow zero capacities and those divisible by 7 set the current
            // to 0; 35, 70, 105 and 140 combine both.
            const bool nullKapazitaet = seed % 5 == 0;
            const std::int32_t strom = seed % 7 == 0 ? 0 : waehle(rng, std::vector<std::int32_t>{10, 3, -4, 1});
            const std::vector<zelle> start = zufallsTabelle(rng, n, nullKapazitaet);
            auto schnell = start;
            auto literal = start;
            const auto fehlerSchnell = sortiere(packsSortieren, schnell, spalte, strom);
            const auto fehlerLiteral = sortiere(packsTauschSortieren, literal, spalte, strom);
            SCOPED_TRACE("column " + std::to_string(spalte) + ", seed " + std::to_string(seed) + ", " +
                         std::to_string(n) + " packs, current " + std::to_string(strom));
            // From coarse to fine: the same message, the same order, then whole records, which
            // also catches fields changed on the way.
            ASSERT_EQ(fehlerSchnell, fehlerLiteral);
            ASSERT_EQ(ids(schnell), ids(literal));
            ASSERT_EQ(schnell, literal);
        }
    }
}

TEST(PacksSortieren, GrosseTabelleUmgekehrt)
{
    std::vector<zelle> packs;
    // Integer division makes runs of equal values: the capacity falls by 1 every three packs, from
    // 2000 to 1667, and the price by 1 every two, from 1000 to 501. The table starts reversed, yet
    // the packs within a run must keep their order.
    for (int i = 0; i < 1000; ++i) packs.push_back(pack(i, 2000 - (i / 3), static_cast<float>(1000 - i / 2)));
    for (const int spalte : {2, 8, 9, 10}) {
        SCOPED_TRACE(spalte);
        auto schnell = packs;
        auto literal = packs;
        packsSortieren(schnell, spalte, 10);
        packsTauschSortieren(literal, spalte, 10);
        EXPECT_EQ(ids(schnell), ids(literal));
    }
}

TEST(PacksSortieren, TextordnungNachBytes)
{
    std::vector<zelle> packs;
    const std::vector<std::string> namen = {"b", "B", "a", "ab", "\xC4", "", "Z", "1", " x", "z", "\xDF"};
    for (std::size_t i = 0; i < namen.size(); ++i) packs.push_back(pack(static_cast<int>(i), 1000, 1.0F, namen[i]));
    for (auto& p : packs) p.setAnbieter(p.getName());
    // Byte values decide: space is 20, the digit 1 is 31, capitals start at 41, small letters at
    // 61, and C4 and DF follow. Bytes must count as unsigned, or the last two would come before
    // the space.
    const std::vector<std::string> soll = {"", " x", "1", "B", "Z", "a", "ab", "b", "z", "\xC4", "\xDF"};
    for (const int spalte : {0, 11}) {
        SCOPED_TRACE(spalte);
        auto t = packs;
        packsSortieren(t, spalte, 10);
        std::vector<std::string> ist;
        for (const auto& p : t) ist.push_back(spalte == 0 ? p.getName() : p.getAnbieter());
        EXPECT_EQ(ist, soll);
    }
}

TEST(TextKleiner, Tabelle)
{
    struct Fall {
        std::string a, b;
        bool kleiner;
    };
    // The two strings with a zero byte are built with an explicit length, since a plain literal
    // would end at the zero. They show that the comparison counts the bytes from the zero on: the
    // prefix is smaller than the longer text.
    const std::vector<Fall> faelle = {
        {"", "a", true},   {"a", "", false},       {"a", "a", false},  {"a", "ab", true},
        {"ab", "a", false}, {"B", "a", true},      {"z", "\xC4", true}, {"\xC4", "z", false},
        {"\x80", "\xFF", true}, {"Z", "a", true}, {std::string("a\0b", 3), "a", false},
        {"a", std::string("a\0", 2), true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE("'" + f.a + "' < '" + f.b + "'");
        EXPECT_EQ(textKleiner(f.a, f.b), f.kleiner);
    }
}

TEST(PacksSortieren, GleicheSchluesselBehaltenIhreFolge)
{
    // At 10 A, 1009 and 1004 mAh both give the key 100.
    std::vector<zelle> t = {pack(0, 1009), pack(1, 1004), pack(2, 999), pack(3, 1000)};
    packsSortieren(t, 8, 10);
    // 999 mAh falls below that key and goes first; 1000 mAh shares it, so packs 0, 1 and 3 stay in
    // their first order although their capacities fall.
    EXPECT_EQ(ids(t), (std::vector<std::string>{"2", "0", "1", "3"}));

    // Price per Ah in whole cents, rounded up: 1.001 and 1.009 cents both 2.
    std::vector<zelle> cent = {pack(0, 100000, 1.009F), pack(1, 100000, 1.001F), pack(2, 100000, 0.5F)};
    // 100000 mAh are 100 Ah, so a price of 1.009 is 1.009 cents per Ah and counts as 2, while 0.5
    // counts as 1 and leads.
    packsSortieren(cent, 10, 10);
    EXPECT_EQ(ids(cent), (std::vector<std::string>{"2", "0", "1"}));
}

TEST(PacksSortieren, NegativeLastspannungZuerst)
{
    std::vector<zelle> t;
    const std::vector<std::pair<float, float>> werte = {{9.6F, 0.05F}, {1.2F, 1.0F}, {3.7F, 0.0F}, {7.2F, 0.8F}};
    for (std::size_t i = 0; i < werte.size(); ++i) {
        zelle p = pack(static_cast<int>(i));
        p.setSpannung(werte[i].first);
        p.setRi(werte[i].second);
        t.push_back(p);
    }
    packsSortieren(t, 5, 10);  // 9.1, -8.8, 3.7, -0.8
    EXPECT_EQ(ids(t), (std::vector<std::string>{"1", "3", "2", "0"}));
}

TEST(PacksSortieren, SchaltungUndUnbekannteSpaltenSortierenNicht)
{
    for (const int spalte : {1, -1, spaltenGesamt}) {
        SCOPED_TRACE(spalte);
        // The capacity falls from row to row, and so does schaltung once the first is 9s9p, so
        // sorting by either would change the table.
        std::vector<zelle> t = {pack(2, 3000), pack(1, 2000), pack(0, 1000)};
        t[0].setSchaltung("9s9p");
        const auto vorher = t;
        packsSortieren(t, spalte, 10);
        EXPECT_EQ(t, vorher);
    }
}

// A quotient with a zero divisor has no value: both sorts put such packs
// last, in their order, and never stop.
TEST(PacksSortieren, LeereWerteZuletzt)
{
    struct Fall {
        const char* was;
        std::vector<zelle> start;
        int spalte;
        std::int32_t strom;
        std::vector<std::string> soll;
    };
    // Keys at column 10: 300, 200, (capacity 0), 100 cents per Ah.
    const std::vector<zelle> preise = {pack(0, 1000, 3.0F), pack(1, 1000, 2.0F), pack(2, 0, 1.0F), pack(3, 1000, 1.0F)};
    // 0 / 0 counts as empty just like 1 / 0: pack 1 of the second case has neither capacity nor
    // price and still goes last. In the last case the current is the divisor, so no pack has a
    // value and the falling capacities stay as they are.
    const std::vector<Fall> faelle = {
        {"capacity 0 in the third pack", preise, 10, 10, {"3", "1", "0", "2"}},
        {"capacity and price 0", {pack(0, 1000, 3.0F), pack(1, 0, 0.0F)}, 10, 10, {"0", "1"}},
        {"capacity 0 first", {pack(0, 0, 1.0F), pack(1, 1000, 2.0F), pack(2, 0, 0.0F)}, 10, 10, {"1", "0", "2"}},
        {"capacity 0 in the last pack", {pack(0, 1000, 3.0F), pack(1, 1000, 2.0F), pack(2, 1000, 1.0F), pack(3, 0, 5.0F)},
         10, 10, {"2", "1", "0", "3"}},
        {"current 0 at column 8", {pack(0, 3000), pack(1, 2000), pack(2, 1000)}, 8, 0, {"0", "1", "2"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        for (const bool schnell : {true, false}) {
            SCOPED_TRACE(schnell ? "packsSortieren" : "packsTauschSortieren");
            auto t = f.start;
            const auto m = schnell ? sortiere(packsSortieren, t, f.spalte, f.strom)
                                   : sortiere(packsTauschSortieren, t, f.spalte, f.strom);
            EXPECT_EQ(m, std::nullopt);
            EXPECT_EQ(ids(t), f.soll);
            // Every record stays whole.
            for (const auto& p : t) EXPECT_EQ(p, f.start[static_cast<std::size_t>(std::stoi(p.getSchaltung()))]);
        }
    }
}

TEST(PacksSortieren, NullOderEinPackOhneVergleich)
{
    for (const std::size_t n : {0U, 1U}) {
        SCOPED_TRACE(n);
        // A single pack without capacity has nothing to be compared with, so its zero divisor must
        // not raise a message. The four calls can share t, as there is no order to change with at
        // most one pack.
        std::vector<zelle> t(n, pack(0, 0, 0.0F));
        EXPECT_EQ(sortiere(packsSortieren, t, 10, 10), std::nullopt);
        EXPECT_EQ(sortiere(packsSortieren, t, 8, 0), std::nullopt);
        EXPECT_EQ(sortiere(packsTauschSortieren, t, 10, 10), std::nullopt);
        EXPECT_EQ(sortiere(packsTauschSortieren, t, 8, 0), std::nullopt);
    }
}

TEST(ZellenNachNameSortieren, ByteordnungStabil)
{
    std::vector<zelle> t;
    const std::vector<std::string> namen = {"b", "B", "a", "ab", "\xC4", "a"};
    for (std::size_t i = 0; i < namen.size(); ++i) t.push_back(pack(static_cast<int>(i), 1000, 1.0F, namen[i]));
    zellenNachNameSortieren(t);
    std::vector<std::string> ist;
    // The start position after # tells the two packs named a apart: 2 must stay before 5.
    for (const auto& z : t) ist.push_back(z.getName() + "#" + z.getSchaltung());
    EXPECT_EQ(ist, (std::vector<std::string>{"B#1", "a#2", "a#5", "ab#3", "b#0", "\xC4#4"}));

    std::vector<zelle> leer;
    zellenNachNameSortieren(leer);
    std::vector<zelle> eine = {pack(0)};
    zellenNachNameSortieren(eine);
    EXPECT_EQ(ids(eine), std::vector<std::string>{"0"});
}

// The pack quantities: smallest first, packs without a value last, in
// their order.
TEST(PacksSortieren, PackwerteOhneWertZuletzt)
{
    struct Fall {
        int spalte;
        std::vector<std::string> erwartet;
    };
    // id: U, Idauer, weight. Current 10 A, ri 0.1 Ohm, 1000 mAh.
    const auto tabelle = [] {
        const std::vector<std::array<float, 3>> werte = {
            {4.0F, 20.0F, 100.0F}, {0.0F, 5.0F, 50.0F}, {2.0F, 30.0F, 0.0F}, {0.0F, 40.0F, 0.0F}, {3.0F, 10.0F, 80.0F}};
        std::vector<zelle> t;
        for (std::size_t i = 0; i < werte.size(); ++i) {
            zelle p = pack(static_cast<int>(i));
            p.setSpannung(werte[i][0]);
            p.setMaxStromDauer(werte[i][1]);
            p.setGewicht(werte[i][2]);
            p.setRi(0.1F);
            p.setAkkutyp("LiPo");
            t.push_back(p);
        }
        return t;
    };
    // Energiedichte is U x 1 Ah over the weight: 4 Wh / 100 g = 40 Wh/kg, 3 Wh / 80 g = 37.5, and
    // 0 V gives 0, while packs 2 and 3 have no weight. Reserve is (Idauer / 10 - 1) x 100, for
    // packs 0 to 4 100, -50, 200, 300 and 0 %, so none is empty.
    const std::vector<Fall> faelle = {
        // 75 %, 50 %, 66.7 %; U 0 has none.
        {spalteWirkungsgrad, {"2", "4", "0", "1", "3"}},
        // -10, -10, 10, 20, 30 W: equal keys keep their order.
        {spalteLeistung, {"1", "3", "2", "4", "0"}},
        // 36, 72, 45 K; no weight, no value.
        {spalteErwaermung, {"0", "4", "1", "2", "3"}},
        {spalteEnergiedichte, {"1", "4", "0", "2", "3"}},
        {spalteReserve, {"1", "4", "0", "2", "3"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spalte);
        auto schnell = tabelle();
        auto literal = tabelle();
        packsSortieren(schnell, f.spalte, 10);
        packsTauschSortieren(literal, f.spalte, 10);
        EXPECT_EQ(ids(schnell), f.erwartet);
        EXPECT_EQ(ids(literal), f.erwartet);
    }
    // The heat capacity of the generation decides.
    auto t = tabelle();
    // Pack 4 had 45 K at a heat capacity of 1000; at 100 it has 45 x 1000 / 100 = 450 K, which
    // moves it behind the 72 K of pack 1 but still before the packs without a value.
    t[4].setAkkutyp("NiMH");
    Annahmen a;
    a.waerme[Chemie::niMH] = 100.0;  // 450 K
    packsSortieren(t, spalteErwaermung, 10, a);
    EXPECT_EQ(ids(t), (std::vector<std::string>{"0", "1", "4", "2", "3"}));
}

}  // namespace
