/*
 * Checks how packs are generated from cells: which series and parallel counts come out for a
 * voltage range and a current, which values each pack gets, and how a full table or an arithmetic
 * error ends the run. Most tests build cells with zelleMit and pass them to generiere, which
 * returns table, count, full signal and error message together in a Lauf. Since the count and the
 * packs survive an error, partial results can be checked too. Entries are meaningful up to the
 * count, which is why schaltungen stops there. The highest series count is also tested on its own,
 * against exact integer arithmetic with a list of exceptions.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/text/fehler.h"
#include "core/packs/generierung.h"
#include "core/zellen/zelle.h"
#include "tests/core/kernhilfe.h"
#include "testhilfen/testzelle.h"

namespace {

// Fixes weight, capacity and price at round numbers so that the expected packs can be worked out
// by hand; the short-term current is twice the continuous one. Supplier and cell type are left to
// testzelle.
zelle zelleMit(const std::string& name, float spannung, float stromDauer, float ri = 0.01F)
{
    return testzelle(name, {.gewicht = 30.0F,
                            .spannung = spannung,
                            .kapazitaet = 2000,
                            .ri = ri,
                            .maxStromDauer = stromDauer,
                            .maxStromKurz = stromDauer * 2,
                            .preis = 3.0F});
}

// The count starts at -1 so that a run which never wrote it differs from one that found nothing.
// voll stays false when the call throws, because the assignment is then never reached.
struct Lauf {
    PackTabelle packs{};
    std::int32_t anzahl = -1;
    bool voll = false;
    std::optional<std::string> fehler;
};

// Catches a Fehler through meldungVon and keeps its text; other exceptions pass through to
// GoogleTest. The lambda writes into l by reference, so what was stored before a throw is still
// there.
Lauf generiere(const std::vector<zelle>& zellen, std::int32_t min, std::int32_t max, std::int32_t strom)
{
    Lauf l;
    l.fehler = meldungVon([&] { l.voll = packsGenerieren(zellen, Generierung{min, max, strom}, l.packs, l.anzahl); });
    return l;
}

// A count of 0, or the initial -1, gives an empty list.
std::vector<std::string> schaltungen(const Lauf& l)
{
    std::vector<std::string> aus;
    for (std::int32_t i = 0; i < l.anzahl; ++i) aus.push_back(l.packs[static_cast<std::size_t>(i)].getSchaltung());
    return aus;
}

// The pairs (k, maxSpannung) whose highest series count is one less than
// the exact floor of 10 * maxSpannung / k.
std::set<std::pair<int, int>> ausnahmen()
{
    // Each row stands for every combination of its two lists, so the first gives 12 pairs.
    // Example: k 3 with maximum 9 is exactly 90 / 3 = 30, but 29 is expected.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> tabelle = {
        {{3, 6}, {9, 15, 18, 30, 33, 36}},
        {{9, 18}, {27, 45}},
        {{12}, {18, 30, 36}},
        {{13, 26}, {13, 26, 39}},
        {{21, 42}, {21, 42}},
        {{24}, {36}},
        {{47, 94}, {47}},
        {{52}, {26}},
        {{84}, {42}},
    };
    std::set<std::pair<int, int>> aus;
    for (const auto& [ks, maxima] : tabelle)
        for (const int k : ks)
            for (const int m : maxima) aus.insert({k, m});
    return aus;
}

// Compares all 24,000 combinations of k from 1 to 500 tenths of a volt and maxima from 1 to 48 V.
TEST(HoechsteSerienzahl, AlleZehntelUndObergrenzen)
{
    const auto liste = ausnahmen();
    int abweichungen = 0;
    for (int k = 1; k <= 500; ++k) {
        for (int max = 1; max <= 48; ++max) {
            // Integer division of positive numbers rounds down, which gives the exact floor
            // without floating point.
            const int exakt = 10 * max / k;
            const int soll = liste.count({k, max}) != 0 ? exakt - 1 : exakt;
            const int ist = hoechsteSerienzahl(max, k);
            if (ist != soll) {
                ADD_FAILURE() << "k " << k << ", maxSpannung " << max << ": " << ist << " instead of " << soll;
                // Gives up at the 21st deviation, so that a general error does not flood the
                // output.
                if (++abweichungen > 20) return;
            }
        }
    }
}

TEST(HoechsteSerienzahl, ZellenVon1_2Volt)
{
    // Exact division would give 10, 15, 25 and 40; the maxima 18 and 30 are among the exceptions
    // and lose one.
    const std::vector<std::pair<int, int>> faelle = {{12, 10}, {18, 14}, {30, 24}, {48, 40}};
    for (const auto& [max, soll] : faelle) {
        SCOPED_TRACE(max);
        EXPECT_EQ(hoechsteSerienzahl(max, 12), soll);
    }
}

TEST(PacksGenerieren, ZelleVon1_2VoltAlleFelder)
{
    const zelle z = zelleMit("Sanyo 2000", 1.2F, 5.0F);
    // 10 A from 5 A cells takes two in parallel. Six in series reach 7.2 V, below 8, so the list
    // starts at seven (8.4 V) and ends at ten (12 V).
    const Lauf l = generiere({z}, 8, 12, 10);
    ASSERT_EQ(l.fehler, std::nullopt);
    EXPECT_FALSE(l.voll);
    EXPECT_EQ(schaltungen(l), (std::vector<std::string>{"7s2p", "8s2p", "9s2p", "10s2p"}));
    const zelle& p = l.packs[0];
    EXPECT_EQ(p.getName(), "Sanyo 2000");
    EXPECT_EQ(p.getKapazitaet(), 4000);
    // 7 x 2 = 14 cells of 30 g; the price below is 14 x 3 = 42.
    EXPECT_EQ(p.getGewicht(), 420.0F);
    // Exact equality requires the product to be formed in long double and rounded to float once.
    // The EXPECT_NEAR after it ties the result to the readable value.
    EXPECT_EQ(p.getSpannung(), static_cast<float>(static_cast<long double>(1.2F) * 7));
    EXPECT_NEAR(p.getSpannung(), 8.4F, 1e-5F);
    EXPECT_EQ(p.getRi(), static_cast<float>(static_cast<long double>(0.01F) / 2 * 7));
    EXPECT_NEAR(p.getRi(), 0.035F, 1e-7F);
    EXPECT_EQ(p.getMaxStromDauer(), 10.0F);
    EXPECT_EQ(p.getMaxStromKurz(), 20.0F);
    EXPECT_EQ(p.getPreis(), 42.0F);
    EXPECT_EQ(p.getAnbieter(), "Versand");
    EXPECT_EQ(p.getAkkutyp(), "NiMH");
    const zelle& letzter = l.packs[3];
    EXPECT_EQ(letzter.getGewicht(), 600.0F);
    EXPECT_EQ(letzter.getPreis(), 60.0F);
}

struct BeispielFall {
    const char* was;
    float spannung;
    float stromDauer;
    std::int32_t min, max, strom;
    std::vector<std::string> soll;
};

TEST(PacksGenerieren, Beispiele)
{
    // Worked cases: 3.7 V cells give 7.4 V with two and 11.1 V with three, so 8 to 9 V holds none.
    // Ten cells of 1.3 A stay just short of 13 A, because the float 1.3 lies slightly below 1.3;
    // hence eleven in parallel. At 1.4 V the upper count is 270 / 13 = 20, although twenty cells
    // make 28 V. The last case expects no error for a current of 0 as long as no series count
    // fits.
    const std::vector<BeispielFall> faelle = {
        {"3.7 V cell", 3.7F, 8.0F, 8, 12, 10, {"3s2p"}},
        {"3.7 V cell, range 8 to 9", 3.7F, 8.0F, 8, 9, 10, {}},
        {"1.3 V cell, range 13 to 13", 1.3F, 5.0F, 13, 13, 10, {}},
        {"1.3 A continuous, 13 A required", 3.7F, 1.3F, 8, 12, 13, {"3s11p"}},
        {"empty range", 1.2F, 5.0F, 12, 8, 10, {}},
        {"lower bound 0 starts at one in series", 3.7F, 10.0F, 0, 8, 10, {"1s1p", "2s1p"}},
        {"negative lower bound", 3.7F, 10.0F, -5, 8, 10, {"1s1p", "2s1p"}},
        {"1.4 V counts as 1.3 in the upper bound", 1.4F, 10.0F, 26, 27, 10, {"19s1p", "20s1p"}},
        {"no cell with a series count in range, current 0 A", 3.7F, 0.0F, 8, 9, 0, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const Lauf l = generiere({zelleMit("Z", f.spannung, f.stromDauer)}, f.min, f.max, f.strom);
        EXPECT_EQ(l.fehler, std::nullopt);
        EXPECT_EQ(schaltungen(l), f.soll);
    }
}

TEST(PacksGenerieren, LeereZelltabelle)
{
    const Lauf l = generiere({}, 8, 12, 10);
    // The count must be set to 0 even without cells, not left at -1.
    EXPECT_EQ(l.anzahl, 0);
    EXPECT_FALSE(l.voll);
    EXPECT_EQ(l.fehler, std::nullopt);
}

TEST(PacksGenerieren, ZehntelVoltZelleUndVolleTabelle)
{
    const zelle z = zelleMit("Winzling", 0.1F, 10.0F);
    const Lauf eine = generiere({z}, 8, 48, 10);
    // 80 to 480 in series, both ends included, makes 401 packs.
    ASSERT_EQ(eine.anzahl, 401);
    EXPECT_FALSE(eine.voll);
    EXPECT_EQ(eine.packs[0].getSchaltung(), "80s1p");
    EXPECT_EQ(eine.packs[400].getSchaltung(), "480s1p");

    const Lauf drei = generiere({z, z, z}, 8, 48, 10);
    EXPECT_EQ(drei.fehler, std::nullopt);
    EXPECT_TRUE(drei.voll);
    EXPECT_EQ(drei.anzahl, 1000);
    // The third cell starts at 80 again, so its 198th count is 80 + 197 = 277.
    EXPECT_EQ(drei.packs[999].getSchaltung(), "277s1p");  // 1000 - 802 = 198th count of the third cell
}

// The full signal comes only when a pack did not fit; a table filled
// exactly is not full.
TEST(PacksGenerieren, TabellengrenzeGenau)
{
    const std::vector<zelle> zellen = {zelleMit("A", 1.2F, 5.0F)};  // four packs
    // Four packs fit exactly, three places leave one over, and with none even the first has no
    // room. The limit is the size of the table passed in.
    for (const auto& [groesse, voll] : std::vector<std::pair<std::size_t, bool>>{{4, false}, {3, true}, {0, true}}) {
        SCOPED_TRACE(groesse);
        std::vector<zelle> packs(groesse);
        std::int32_t anzahl = -1;
        EXPECT_EQ(packsGenerieren(zellen, Generierung{8, 12, 10}, packs, anzahl), voll);
        EXPECT_EQ(anzahl, static_cast<std::int32_t>(groesse));
    }
}

struct FehlerFall {
    const char* was;
    zelle z;
    std::int32_t min, max, strom;
    std::string meldung;
};

// A zero value names its cell and field before the arithmetic error
// (code page 1252, as what() gives it).
std::string benannt(const std::string& zelle, const std::string& feld, const std::string& fehler)
{
    // The bytes \x84, \x93 and \x96 are the German quotes and the dash in code page 1252; in UTF-8
    // they would be three bytes each.
    return "Zelle \x84" + zelle + "\x93: " + feld + " 0 \x96 " + fehler;
}

TEST(PacksGenerieren, Fehler)
{
    const std::string division = "Gleitkommadivision durch Null";
    const std::string ungueltig = "Ung\xFCltige Gleitkommaoperation";
    // A non-zero number divided by zero gives the division error, zero by zero the invalid
    // operation, so each zero field appears with both. At 0.05 V the cell's voltage is not itself
    // zero but has no whole tenth, and the message comes without cell and field. A required
    // current of 0 means zero cells in parallel, by which the resistance would be divided; the
    // resistance therefore decides between the two errors.
    const std::vector<FehlerFall> faelle = {
        {"0 V cell", zelleMit("Z", 0.0F, 5.0F), 8, 12, 10, benannt("Z", "Spannung", division)},
        {"0 V cell, lower bound 0", zelleMit("Z", 0.0F, 5.0F), 0, 12, 10, benannt("Z", "Spannung", ungueltig)},
        {"0.05 V cell: no whole tenth", zelleMit("Z", 0.05F, 5.0F), 8, 12, 10, division},
        {"0.05 V cell, upper bound 0", zelleMit("Z", 0.05F, 5.0F), 8, 0, 10, ungueltig},
        {"continuous current 0", zelleMit("Z", 1.2F, 0.0F), 8, 12, 10, benannt("Z", "Dauerstrom", division)},
        {"continuous current 0, required 0", zelleMit("Z", 1.2F, 0.0F), 8, 12, 0,
         benannt("Z", "Dauerstrom", ungueltig)},
        {"required current 0", zelleMit("Z", 1.2F, 5.0F, 0.01F), 8, 12, 0, benannt("Z", "max. Strom", division)},
        {"required current 0, ri 0", zelleMit("Z", 1.2F, 5.0F, 0.0F), 8, 12, 0,
         benannt("Z", "max. Strom", ungueltig)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const Lauf l = generiere({f.z}, f.min, f.max, f.strom);
        EXPECT_EQ(l.fehler, f.meldung);
        EXPECT_EQ(l.anzahl, 0);
    }
    // The same in English, with the English arithmetic error.
    zelle z = zelleMit("Z", 1.2F, 0.0F);
    std::vector<zelle> packs(4);
    std::int32_t anzahl = 0;
    // Catches the Fehler itself instead of using meldungVon, because what() holds just the German
    // text and the English one needs the Meldung.
    try {
        packsGenerieren(std::vector<zelle>{z}, Generierung{8, 12, 10}, packs, anzahl);
        ADD_FAILURE() << "no error";
    } catch (const Fehler& f) {
        EXPECT_EQ(meldungsText(f.meldung(), Sprache::englisch),
                  "Cell \xE2\x80\x9CZ\xE2\x80\x9D: continuous current 0 \xE2\x80\x93 Floating point division by zero");
    }
}

TEST(PacksGenerieren, UeberlaufIstFehler)
{
    zelle schwer = zelleMit("Z", 1.2F, 5.0F);
    // Still a valid float, but the 14 cells of the first pack exceed the largest one, about
    // 3.4e38.
    schwer.setGewicht(3e38F);
    EXPECT_EQ(generiere({schwer}, 8, 12, 10).fehler, "Gleitkomma\xFC" "berlauf");
    zelle gross = zelleMit("Z", 1.2F, 5.0F);
    // Two in parallel make 4,000,000,000, beyond the 2,147,483,647 of an int32. Just the presence
    // of an error is checked, not its wording.
    gross.setKapazitaet(2000000000);
    EXPECT_TRUE(generiere({gross}, 8, 12, 10).fehler.has_value());
}

// Packs completed before the failing one stay and are counted.
TEST(PacksGenerieren, TeilergebnisVorDemFehler)
{
    // The first cell yields four packs, the second fails, and the third must not be reached.
    const Lauf l = generiere({zelleMit("gut", 1.2F, 5.0F), zelleMit("kaputt", 0.0F, 5.0F), zelleMit("nie", 1.2F, 5.0F)},
                             8, 12, 10);
    EXPECT_EQ(l.fehler, benannt("kaputt", "Spannung", "Gleitkommadivision durch Null"));
    EXPECT_EQ(l.anzahl, 4);
    EXPECT_EQ(l.packs[3].getSchaltung(), "10s2p");
    EXPECT_EQ(l.packs[3].getName(), "gut");
    // The place after the last counted pack is untouched: nothing of the failing cell or the one
    // after it was stored.
    EXPECT_EQ(l.packs[4].getName(), "");

    // The same for an error that arises later, at the current instead of the voltage: the 3s2p
    // pack of the first cell remains.
    const Lauf strom0 = generiere({zelleMit("a", 3.7F, 5.0F), zelleMit("b", 1.2F, 0.0F)}, 8, 12, 10);
    EXPECT_EQ(strom0.fehler, benannt("b", "Dauerstrom", "Gleitkommadivision durch Null"));
    EXPECT_EQ(schaltungen(strom0), (std::vector<std::string>{"3s2p"}));
}

}  // namespace
