// Learning a cell from its flight: the fit's model agrees with the flight,
// logs made by the model give their values back, a log that draws too
// little keeps the capacity, bad input is named, and the log's rows are read
// with their units.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/flug/flug.h"
#include "core/flug/anpassung.h"
#include "core/flug/lernzeilen.h"
#include "testhilfen/modellprotokoll.h"
#include "testhilfen/testzelle.h"

namespace {

zelle lernzelle(const char* typ, float spannung, std::int32_t mah, float ri, float idauer = 30.0F)
{
    Zellwerte w;
    w.typ = typ;
    w.spannung = spannung;
    w.kapazitaet = mah;
    w.ri = ri;
    w.gewicht = 45.0F;
    w.maxStromDauer = idauer;
    w.maxStromKurz = 2 * idauer;
    return testzelle("Adler", w);
}

// The fit's model against the flight's own series: a profile of 10 s
// segments, compared at the rows inside a segment (at a boundary the flight's
// row carries the ending segment's current, the fit's the starting one's).
TEST(Lernen, ModellGleichDemFlug)
{
    const zelle z = lernzelle("LiPo", 3.7F, 2200, 0.012F, 500.0F);
    Annahmen a;
    a.verbindungMilliohm = 2.0;
    a.flug.profil = {{10, LastArt::strom, 30.0}, {10, LastArt::strom, 6.0}, {10, LastArt::strom, 18.0}};
    a.flug.abschaltung = {{0, 0, 0, 0}};
    a.flug.tMax = {{0, 0, 0, 0}};
    const auto fz = lernZelle(z, "3s2p");
    ASSERT_TRUE(fz.has_value());
    std::vector<FlugPunkt> verlauf;
    fliegen(*fz, 20, a, &verlauf);
    ASSERT_GT(verlauf.size(), 300U);
    verlauf.resize(300);
    std::vector<LernZeile> zeilen;
    for (const FlugPunkt& p : verlauf) {
        const double strom = std::fmod(p.t, 30.0) < 10 ? 30.0 : std::fmod(p.t, 30.0) < 20 ? 6.0 : 18.0;
        zeilen.push_back({p.t, strom, std::nullopt});
    }
    const std::vector<double> u = lernVorhersage(zeilen, *fz, {0.012, 2200, 100}, a);
    for (std::size_t k = 0; k < verlauf.size(); ++k) {
        if (std::fmod(verlauf[k].t, 10.0) == 0) continue;
        SCOPED_TRACE(verlauf[k].t);
        EXPECT_NEAR(u[k], verlauf[k].u, 1e-6);
    }
}

struct Fall {
    const char* name;
    const char* typ;
    float spannung;
    const char* schaltung;
    double verbindung;  // mOhm
    LernWerte wahr;
    ModellFlug flug;
};

class LernFaelle : public ::testing::TestWithParam<Fall> {};

// The model's own log with 10 mV per cell of noise: Ri and the capacity
// within 3 %, the start within 2 points, the error close to the noise. The
// cell's own values are the datasheet's, off from the truth.
TEST_P(LernFaelle, FindetDieWerteWieder)
{
    const Fall& f = GetParam();
    const zelle z = lernzelle(f.typ, f.spannung, 2200, 0.005F);
    Annahmen a;
    a.verbindungMilliohm = f.verbindung;
    LernProtokoll log{modellProtokoll(z, f.schaltung, f.wahr, f.flug, a), 0};
    Meldung fehler;
    const auto e = lernen(log, z, f.schaltung, a, fehler);
    ASSERT_TRUE(e.has_value()) << meldungsText(fehler, Sprache::deutsch);
    EXPECT_TRUE(e->kapazitaetBestimmt);
    EXPECT_NEAR(e->werte.ri, f.wahr.ri, 0.03 * f.wahr.ri);
    EXPECT_NEAR(e->werte.kapazitaet, f.wahr.kapazitaet, 0.03 * f.wahr.kapazitaet);
    EXPECT_NEAR(e->werte.start, f.wahr.start, 2.0);
    EXPECT_NEAR(e->fehlerNachher, 1000 * f.flug.rauschen, 2.0);
    EXPECT_GT(e->fehlerVorher, e->fehlerNachher);
    EXPECT_EQ(e->zeilen, static_cast<int>(log.zeilen.size()));
    EXPECT_EQ(e->punkte.size(), log.zeilen.size());
    EXPECT_EQ(e->zelle.kapazitaet, 2200);
}

INSTANTIATE_TEST_SUITE_P(
    Packs, LernFaelle,
    ::testing::Values(Fall{"LiPo3s", "LiPo", 3.7F, "3s1p", 0, {0.016, 4000, 85}, {360, 2, 40, 20, 0.010, 1}},
                      Fall{"LiPo6s2pVerbindung", "LiPo", 3.7F, "6s2p", 1.5, {0.008, 1800, 100}, {480, 2, 60, 20, 0.010, 2}},
                      Fall{"LiPoHalbVoll", "LiPo", 3.8F, "4s1p", 0, {0.030, 1300, 60}, {300, 5, 20, 30, 0.010, 3}},
                      Fall{"NiMH8s", "NiMH", 1.2F, "8s1p", 0, {0.006, 3000, 95}, {600, 2, 30, 20, 0.010, 4}},
                      Fall{"OhneRauschen", "LiPo", 3.7F, "2s1p", 0, {0.020, 1000, 90}, {360, 1, 12, 10, 0.0, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// A log that draws less than a fifth of the capacity cannot tell it: the
// cell's value stays, and Ri and the start are still found.
TEST(Lernen, KapazitaetUnbestimmt)
{
    const zelle z = lernzelle("LiPo", 3.7F, 5000, 0.005F);
    const LernWerte wahr{0.012, 5000, 70};
    LernProtokoll log{modellProtokoll(z, "3s1p", wahr, {120, 2, 20, 10, 0.010, 7}), 3};
    Meldung fehler;
    const auto e = lernen(log, z, "3s1p", Annahmen{}, fehler);
    ASSERT_TRUE(e.has_value());
    EXPECT_FALSE(e->kapazitaetBestimmt);
    EXPECT_EQ(e->werte.kapazitaet, 5000);
    EXPECT_NEAR(e->werte.ri, wahr.ri, 0.03 * wahr.ri);
    EXPECT_NEAR(e->werte.start, wahr.start, 2.0);
    EXPECT_EQ(e->uebersprungen, 3);
}

// "andere" has a flat curve: neither the capacity nor the start shows.
TEST(Lernen, FlacheKurveBestimmtKeineKapazitaet)
{
    const zelle z = lernzelle("Pb", 2.0F, 7000, 0.01F);
    LernProtokoll log{modellProtokoll(z, "6s1p", {0.02, 7000, 100}, {300, 2, 30, 10, 0.005, 8}), 0};
    Meldung fehler;
    const auto e = lernen(log, z, "6s1p", Annahmen{}, fehler);
    ASSERT_TRUE(e.has_value());
    EXPECT_FALSE(e->kapazitaetBestimmt);
    EXPECT_EQ(e->werte.kapazitaet, 7000);
    EXPECT_EQ(e->werte.start, 100);
    EXPECT_NEAR(e->werte.ri, 0.02, 0.03 * 0.02);
}

struct FehlerFall {
    const char* name;
    std::string log;  // CSV
    const char* schaltung;
    const char* text;  // German
};

class LernFehler : public ::testing::TestWithParam<FehlerFall> {};

std::string zeilen(int n, double strom)
{
    std::string s = "Zeit;Strom;Spannung\n";
    for (int k = 0; k < n; ++k) s += std::to_string(k) + ";" + std::to_string(strom) + ";11.1\n";
    return s;
}

TEST_P(LernFehler, NenntDasProblem)
{
    const FehlerFall& f = GetParam();
    const zelle z = lernzelle("LiPo", 3.7F, 2200, 0.005F, 40.0F);
    Meldung fehler;
    std::optional<LernErgebnis> e;
    if (const auto log = lernProtokollLesen(f.log, {}, fehler)) e = lernen(*log, z, f.schaltung, Annahmen{}, fehler);
    EXPECT_FALSE(e.has_value());
    EXPECT_EQ(meldungsText(fehler, Sprache::deutsch), f.text);
}

INSTANTIATE_TEST_SUITE_P(
    Eingaben, LernFehler,
    ::testing::Values(
        FehlerFall{"ZuKurz", zeilen(29, 10), "3s1p", "nur 29 Zeilen mit Strom und Spannung (mindestens 30)"},
        FehlerFall{"OhneSpannung", "Zeit;Strom\n0;1\n1;2\n", "3s1p", "Zeile 1: keine Spalte f\xC3\xBCr die Spannung"},
        FehlerFall{"OhneStrom", "Zeit;Spannung\n0;11\n1;11\n", "3s1p", "Zeile 1: keine Spalte f\xC3\xBCr den Strom"},
        FehlerFall{"SpannungLeer", "Zeit;Strom;Spannung\n0;5;\n1;5;\n", "3s1p",
                   "nur 0 Zeilen mit Strom und Spannung (mindestens 30)"},
        // 1 % of 40 A is 0.4 A per cell; 0.7 A over 2p is 0.35 A.
        FehlerFall{"OhneLast", zeilen(60, 0.7), "3s2p",
                   "der Strom je Zelle \xC3\xBC" "bersteigt nie 1 % des Dauerstroms der Zelle: das Protokoll sagt nichts "
                   "\xC3\xBC" "ber Ri"},
        FehlerFall{"Schaltung", zeilen(60, 10), "3x", "die Schaltung \xE2\x80\x9E" "3x\xE2\x80\x9C liest sich nicht als NsMp"},
        // Time running backwards starts a new flight; the fit takes the one
        // that draws the most charge, here two rows.
        FehlerFall{"Rueckwaerts", "Zeit;Strom;Spannung\n0;5;11\n2;5;11\n1;5;11\n", "3s1p",
                   "nur 2 Zeilen mit Strom und Spannung (mindestens 30)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows as logged: units by header, rows without a voltage kept (they
// carry the current), unreadable rows skipped and counted.
TEST(Lernen, ZeilenMitEinheiten)
{
    Meldung fehler;
    const auto p = lernProtokollLesen("Time [ms];I (mA);U [mV]\n0;1500;12600\n500;-200;\n1000;x;12500\n1500;3000;12400\n",
                                      {}, fehler);
    ASSERT_TRUE(p.has_value());
    ASSERT_EQ(p->zeilen.size(), 3U);
    EXPECT_EQ(p->unlesbar, 1);
    EXPECT_DOUBLE_EQ(p->zeilen[1].t, 0.5);
    // The log reader takes a negative current (charging) as 0.
    EXPECT_DOUBLE_EQ(p->zeilen[1].strom, 0.0);
    EXPECT_FALSE(p->zeilen[1].spannung.has_value());
    EXPECT_DOUBLE_EQ(p->zeilen[2].strom, 3.0);
    EXPECT_DOUBLE_EQ(*p->zeilen[2].spannung, 12.4);
}

}  // namespace
