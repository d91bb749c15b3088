// One pack's flight as a series: finding the pack by name and circuit, its
// cut-off as a pack voltage, the CSV of one and of several packs, and the
// limit marker's text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flug/flugverlauf.h"
#include "testhilfen/testzelle.h"

namespace {

// A pack as the generation stores it: the cell's voltage times s.
zelle verlaufsPack(const std::string& name, const char* typ, int s, float zellSpannung, std::int32_t mah = 2000)
{
    Zellwerte w;
    w.typ = typ;
    w.spannung = zellSpannung * static_cast<float>(s);
    w.kapazitaet = mah;
    w.ri = 0.02F * static_cast<float>(s);
    w.gewicht = 40.0F * static_cast<float>(s);
    w.maxStromDauer = 40.0F;
    w.maxStromKurz = 80.0F;
    return testpack(name, std::to_string(s) + "s1p", w);
}

struct AbschaltFall {
    const char* name;
    const char* typ;
    int s;
    float zellSpannung;
    double abschaltung;  // V for the pack
};

class AbschaltTest : public ::testing::TestWithParam<AbschaltFall> {};

// Per-cell cut-off by type (scaled by U / nominal) times the series count;
// "andere" has none by default.
TEST_P(AbschaltTest, PackSpannung)
{
    const AbschaltFall& f = GetParam();
    const auto v = packVerlauf(verlaufsPack("P", f.typ, f.s, f.zellSpannung), 20, Annahmen{});
    ASSERT_TRUE(v.has_value());
    EXPECT_NEAR(v->abschaltung, f.abschaltung, 1e-5);
    ASSERT_FALSE(v->punkte.empty());
    EXPECT_EQ(v->punkte.front().t, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Typen, AbschaltTest,
                         ::testing::Values(AbschaltFall{"LiPo3s", "LiPo", 3, 3.7F, 9.0},
                                           AbschaltFall{"NiMH8s", "NiMH", 8, 1.2F, 7.2},
                                           AbschaltFall{"NiCd2s", "NiCd", 2, 1.2F, 1.8},
                                           AbschaltFall{"LiPoHoeher", "LiPo", 2, 3.85F, 2 * 3.0 * 3.85 / 3.7},
                                           AbschaltFall{"andere", "Pb", 4, 2.0F, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first pack with that name and circuit, the same series as flying it
// directly; another circuit or name finds nothing.
TEST(PackVerlaufSuche, ErstesPassendesPack)
{
    const std::vector<zelle> packs{verlaufsPack("A", "LiPo", 2, 3.7F, 1000), verlaufsPack("A", "LiPo", 3, 3.7F, 1000),
                                   verlaufsPack("A", "LiPo", 3, 3.7F, 3000)};
    const auto gefunden = packVerlauf(packs, "A", "3s1p", 20, Annahmen{});
    ASSERT_TRUE(gefunden.has_value());
    std::vector<FlugPunkt> direkt;
    ASSERT_TRUE(fliegen(packs[1], 20, Annahmen{}, &direkt).has_value());
    ASSERT_EQ(gefunden->punkte.size(), direkt.size());
    for (std::size_t i = 0; i < direkt.size(); ++i) {
        EXPECT_EQ(gefunden->punkte[i].t, direkt[i].t);
        EXPECT_EQ(gefunden->punkte[i].u, direkt[i].u);
        EXPECT_EQ(gefunden->punkte[i].rest, direkt[i].rest);
    }
    EXPECT_FALSE(packVerlauf(packs, "A", "4s1p", 20, Annahmen{}).has_value());
    EXPECT_FALSE(packVerlauf(packs, "B", "3s1p", 20, Annahmen{}).has_value());
}

struct CsvFall {
    const char* name;
    char dezimal;
    Sprache sprache;
    const char* erwartet;
};

class VerlaufCsvTest : public ::testing::TestWithParam<CsvFall> {};

TEST_P(VerlaufCsvTest, EinPack)
{
    const CsvFall& f = GetParam();
    const std::vector<FlugPunkt> punkte{{0, 12.5, 20, 25, 100}, {1, 12.25, 20, 25.5, 99.75}};
    EXPECT_EQ(verlaufCsv(punkte, f.dezimal, f.sprache), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Dialekte, VerlaufCsvTest,
    ::testing::Values(CsvFall{"DeutschKomma", ',', Sprache::deutsch,
                              "\xEF\xBB\xBFt[s];U[V];I[A];T[\xC2\xB0" "C];Rest[%]\r\n0,0;12,5;20,0;25,0;100,0\r\n"
                              "1,0;12,3;20,0;25,5;99,8\r\n"},
                      CsvFall{"EnglischPunkt", '.', Sprache::englisch,
                              "\xEF\xBB\xBFt[s],U[V],I[A],T[\xC2\xB0" "C],Left[%]\r\n0.0,12.5,20.0,25.0,100.0\r\n"
                              "1.0,12.3,20.0,25.5,99.8\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Several packs: a first column names the pack, quoted where it holds the
// separator; the packs one after the other.
TEST(VerlaufCsv, MehrerePacks)
{
    const std::vector<FlugPunkt> a{{0, 12, 20, 25, 100}};
    const std::vector<FlugPunkt> b{{0, 8, 10, 25, 100}, {1, 7.5, 10, 26, 99}};
    const std::vector<BenannterVerlauf> beide{{"Zwerg 3s1p", &a}, {"Riese; gro\xC3\x9F 2s1p", &b}};
    EXPECT_EQ(verlaeufeCsv(beide, ',', Sprache::deutsch),
              "\xEF\xBB\xBFPack;t[s];U[V];I[A];T[\xC2\xB0" "C];Rest[%]\r\n"
              "Zwerg 3s1p;0,0;12,0;20,0;25,0;100,0\r\n"
              "\"Riese; gro\xC3\x9F 2s1p\";0,0;8,0;10,0;25,0;100,0\r\n"
              "\"Riese; gro\xC3\x9F 2s1p\";1,0;7,5;10,0;26,0;99,0\r\n");
}

TEST(GrenzMarke, TexteJeSprache)
{
    FlugErgebnis e;
    EXPECT_EQ(grenzMarke(e, Sprache::deutsch, ','), "");
    e.grenze = FlugGrenze::spannung;
    e.grenzZeit = 312;
    EXPECT_EQ(grenzMarke(e, Sprache::deutsch, ','), "Spannung nach 5,2 min");
    EXPECT_EQ(grenzMarke(e, Sprache::englisch, '.'), "Voltage after 5.2 min");
    e.grenze = FlugGrenze::kapazitaet;
    EXPECT_EQ(grenzMarke(e, Sprache::deutsch, ','), "Kapazit\xE4t nach 5,2 min");
}

}  // namespace
