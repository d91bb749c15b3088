/*
 * Checks the result table's basic parts: headings and widths, the filter by cell type, and the
 * text of each field. zellText takes a pack, a column number, the current and the decimal
 * separator, and computes load voltage, run time and price per Ah on the spot. A quotient with
 * divisor 0 gives empty text, and leeresFeld finds the first such field in a list of packs so that
 * a message can explain it. wirdGezeigt decides on the stored type string alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/tabelle/ergebnis.h"
#include "core/text/fehler.h"
#include "core/zellen/zelle.h"
#include "tests/core/kernhilfe.h"
#include "testhilfen/testzelle.h"

namespace {

// Supplier and type are left to the defaults of testpack; the supplier "Versand" expected further
// down comes from there.
zelle pack(std::int32_t kapazitaet, float preis, float spannung = 8.4F, float ri = 0.03F)
{
    return testpack("Zelle, 1", "7s2p",
                    {.gewicht = 12345.6F,
                     .spannung = spannung,
                     .kapazitaet = kapazitaet,
                     .ri = ri,
                     .maxStromDauer = 10.0F,
                     .maxStromKurz = 20.0F,
                     .preis = preis});
}

TEST(Ergebnis, KoepfeUndBreiten)
{
    // A heading's position is the column number that zellText and the other tests use, so
    // reordering this array would change the meaning of those numbers. The bytes are code page
    // 1252.
    const std::array<std::string, spaltenAnzahl> koepfe = {
        "Name",      "Schaltung", "Kapazit\xE4t[mAh]", "Gewicht[g]", "U[V]",           "Ulast[V]",
        "Idauer[A]", "Ikurz[A]",  "Entladezeit[min]",  "Preis[\x80]", "Preis/Ah[\x80/Ah]", "Anbieter"};
    EXPECT_EQ(spaltenKoepfe, koepfe);
    EXPECT_EQ(spaltenKoepfe[2].size(), 14U);  // the umlaut is one byte
    EXPECT_EQ(spaltenBreiten, (std::array<int, spaltenAnzahl>{110, 60, 80, 60, 40, 50, 50, 50, 85, 50, 80, 70}));
}

TEST(Ergebnis, TypFilterVergleichtGenau)
{
    struct Fall {
        const char* typ;
        TypFilter filter;
        bool gezeigt;
    };
    // Sets the flags for NiCd, NiMH and LiPo, in that order. The fourth flag, for other types, is
    // not named and stays off, which is why "-" and misspelt types are hidden here.
    const TypFilter alle{true, true, true};
    const std::vector<Fall> faelle = {
        {"NiCd", alle, true},
        {"NiMH", alle, true},
        {"LiPo", alle, true},
        {"NiCd", {false, true, true}, false},
        {"NiMH", {true, false, true}, false},
        {"LiPo", {true, true, false}, false},
        {"LiPo", {false, false, true}, true},
        {"-", alle, false},
        {"", alle, false},
        {"nicd", alle, false},
        {"NICD", alle, false},
        {"NiCd ", alle, false},
        {" NiCd", alle, false},
        {"LiPo", {false, false, false}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("type '") + f.typ + "'");
        zelle p;
        p.setAkkutyp(f.typ);
        EXPECT_EQ(wirdGezeigt(p, f.filter), f.gezeigt);
    }
    zelle mitNul;
    // The explicit length 5 keeps the NUL in the string. A comparison that stopped at the NUL
    // would take this for "NiCd", so the full length has to count.
    mitNul.setAkkutyp(std::string("NiCd\0", 5));
    EXPECT_FALSE(wirdGezeigt(mitNul, alle));
}

TEST(Ergebnis, ZellTexteEinerZeile)
{
    // At 10 A the derived fields follow as 8.4 - 10 * 0.03 = 8.1 V, 4 Ah * 60 / 10 = 24.0 min and
    // 42 / 4 = 10.5 per Ah.
    const zelle p = pack(4000, 42.0F);
    const std::vector<std::string> punkt = {"Zelle, 1", "7s2p", "4000",  "12345.6", "8.4",  "8.1",
                                            "10.0",     "20.0", "24.0",  "42.0",    "10.5", "Versand"};
    const std::vector<std::string> komma = {"Zelle, 1", "7s2p", "4000",  "12345,6", "8,4",  "8,1",
                                            "10,0",     "20,0", "24,0",  "42,0",    "10,5", "Versand"};
    // The separator affects numbers only: the comma in the name stays under both settings, and the
    // capacity is a whole number without decimals.
    for (int s = 0; s < spaltenAnzahl; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(zellText(p, s, 10, '.'), punkt[static_cast<std::size_t>(s)]);
        EXPECT_EQ(zellText(p, s, 10, ','), komma[static_cast<std::size_t>(s)]);
    }
}

TEST(Ergebnis, AbgeleiteteWerte)
{
    struct Fall {
        const char* was;
        zelle p;
        std::int32_t strom;
        int spalte;
        const char* text;
    };
    // Results are rounded, not cut off: 1009 mAh gives 6.054 and 6.1 minutes, 1004 mAh gives 6.024
    // and 6.0. Negative results are shown as they are, for example 1.2 V - 10 A * 1 ohm = -8.8,
    // and a negative current still divides.
    const std::vector<Fall> faelle = {
        {"load voltage", pack(2000, 1.0F, 9.6F, 0.05F), 10, 5, "9.1"},
        {"negative load voltage", pack(2000, 1.0F, 1.2F, 1.0F), 10, 5, "-8.8"},
        {"load voltage uses the current", pack(2000, 1.0F, 9.6F, 0.05F), 20, 5, "8.6"},
        {"discharge time", pack(2000, 1.0F), 10, 8, "12.0"},
        {"discharge time 1004 mAh", pack(1004, 1.0F), 10, 8, "6.0"},
        {"discharge time 1009 mAh", pack(1009, 1.0F), 10, 8, "6.1"},
        {"discharge time, negative current", pack(2000, 1.0F), -10, 8, "-12.0"},
        {"price per Ah", pack(4000, 42.0F), 10, 10, "10.5"},
        {"price per Ah 999.96", pack(1000, 999.96F), 10, 10, "1000.0"},
        {"price per Ah, price 0", pack(1000, 0.0F), 10, 10, "0.0"},
        {"price", pack(1000, 0.25F), 10, 9, "0.3"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(zellText(f.p, f.spalte, f.strom, '.'), f.text);
    }
}

// A quotient whose divisor is 0 (0 / 0 too) leaves its field empty; the
// other fields of the pack keep their values.
TEST(Ergebnis, NullDivisorenLassenDasFeldLeer)
{
    struct Fall {
        const char* was;
        zelle p;
        std::int32_t strom;
        int spalte;
    };
    const std::vector<Fall> faelle = {
        {"current 0", pack(2000, 1.0F), 0, 8},
        {"current 0, capacity 0", pack(0, 1.0F), 0, 8},
        {"capacity 0", pack(0, 1.0F), 10, 10},
        {"capacity 0, price 0", pack(0, 0.0F), 10, 10},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(zellText(f.p, f.spalte, f.strom, '.'), "");
    }
    // A zero that is not a divisor is an ordinary value: price 0 is shown as 0.0, current 0 leaves
    // the full 8.4 V, and capacity 0 at 10 A gives a run time of 0.0.
    EXPECT_EQ(zellText(pack(0, 0.0F), 9, 0, '.'), "0.0");
    EXPECT_EQ(zellText(pack(0, 0.0F), 5, 0, '.'), "8.4");
    EXPECT_EQ(zellText(pack(0, 0.0F), 8, 10, '.'), "0.0");
}

// The note names the first empty field in writing order: Entladezeit comes
// before Preis/Ah in a row.
TEST(Ergebnis, LeeresFeldNenntDieErsteZelle)
{
    zelle a = pack(1000, 1.0F);
    a.setName("A");
    zelle b = pack(0, 1.0F);
    b.setName("B");
    const std::vector<zelle> packs = {a, b};
    // At 10 A pack A is complete, so the note falls on B and names column 10. At current 0 the run
    // time of A is already empty, and A is named although B has empty fields too.
    EXPECT_EQ(leeresFeld(packs, 10), Meldung::nullWert(MeldungsArt::feldLeer, "B", NullFeld::kapazitaet, {10}));
    EXPECT_EQ(meldungsText(*leeresFeld(packs, 0), Sprache::deutsch),
              "Entladezeit leer f\xC3\xBCr \xE2\x80\x9E" "A\xE2\x80\x9C: max. Strom 0.");
    EXPECT_EQ(meldungsText(*leeresFeld(packs, 0), Sprache::englisch),
              "Run time empty for \xE2\x80\x9C" "A\xE2\x80\x9D: max. current 0.");
    // With B cut off the list no field is empty, so there is nothing to report.
    EXPECT_EQ(leeresFeld(std::span<const zelle>(packs).first(1), 10), std::nullopt);
}

}  // namespace

TEST(Ergebnis, TypFilterAndere)
{
    struct Fall {
        const char* typ;
        TypFilter filter;
        bool gezeigt;
    };
    // With only the fourth flag set, anything that is not exactly one of the three known types is
    // shown, including an empty type, other letter case or a trailing blank.
    const TypFilter nurAndere{false, false, false, true};
    const TypFilter alleVier{true, true, true, true};
    const std::vector<Fall> faelle = {
        {"-", nurAndere, true},
        {"", nurAndere, true},
        {"nimh", nurAndere, true},
        {"NiCd ", nurAndere, true},
        {"Li-Ion", nurAndere, true},
        {"NiCd", nurAndere, false},
        {"NiMH", nurAndere, false},
        {"LiPo", nurAndere, false},
        {"-", alleVier, true},
        {"LiPo", alleVier, true},
        {"-", {true, true, true, false}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("type '") + f.typ + "'");
        zelle p;
        p.setAkkutyp(f.typ);
        EXPECT_EQ(wirdGezeigt(p, f.filter), f.gezeigt);
    }
    zelle mitNul;
    mitNul.setAkkutyp(std::string("NiCd\0", 5));
    // The counterpart of the hidden case above: a type with a NUL at its end is not "NiCd" and
    // therefore belongs to the others.
    EXPECT_TRUE(wirdGezeigt(mitNul, nurAndere));
}
