/*
 * Flies packs through load profiles and checks which limit ends the flight, when, and with what
 * charge, voltage and temperature left. Expected values come from hand calculations, from the
 * simpler pack formulas, or from a second flight with other step settings. Most tests go through
 * one helper that turns an empty result into a test failure; the profile repeats until a limit,
 * the planned landing or the end of the day stops it. The last test compares flights shared
 * between packs with flights flown one by one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/flug/fluege.h"
#include "core/flug/flug.h"
#include "core/tabelle/ergebnis.h"
#include "core/tabelle/packwerte.h"
#include "tests/core/kernhilfe.h"

namespace {

// Leaves the other assumptions at their defaults; tests that need a landing time, cooling or other
// limits set them on the returned copy.
Annahmen mitProfil(std::vector<FlugAbschnitt> profil)
{
    Annahmen a;
    a.flug.profil = std::move(profil);
    return a;
}

// Without a result this records a failure and hands back a default FlugErgebnis, so the test goes
// on without reading an empty optional. Pass a vector as verlauf to get the trace of the flight.
FlugErgebnis flug(const zelle& p, std::int32_t strom, const Annahmen& a = {}, std::vector<FlugPunkt>* verlauf = nullptr,
                  FlugSchritt schritt = {})
{
    const auto e = fliegen(p, strom, a, verlauf, schritt);
    EXPECT_TRUE(e.has_value());
    return e.value_or(FlugErgebnis{});
}

TEST(Flug, AndereOhneWiderstandFliegtDieEntladezeit)
{
    // Flat curve, no cut-off for "andere", heavy cells: only the charge ends it.
    for (const int strom : {5, 17, 40}) {
        SCOPED_TRACE(strom);
        const zelle p = flugPack("Blei", 3, 2, 2.0F, 3000, 0.01F, 500.0F, 100.0F, 200.0F);
        const FlugErgebnis e = flug(p, strom);
        ASSERT_TRUE(e.grenze.has_value());
        EXPECT_EQ(*e.grenze, FlugGrenze::kapazitaet);
        // The factor 60 turns the discharge time from minutes into the seconds that flugzeit
        // counts.
        const double entlade = static_cast<double>(*entladezeit(p, strom)) * 60.0;
        EXPECT_NEAR(e.flugzeit, entlade, 1.0);
        EXPECT_NEAR(e.rest, 0.0, 1e-9);
    }
}

TEST(Flug, LiPoBeiNennspannungGleichUlast)
{
    // The LiPo curve crosses 3.7 V at 12.5 % charge; long after the load
    // began, the RC pair has settled and the cell sags by its whole Ri.
    const zelle p = flugPack("LiPo", 4, 2, 3.7F, 5000, 0.008F, 0.0F, 200.0F, 400.0F);
    Annahmen a;
    // A cut-off of 2 V per cell lies far below the 3.7 V the test looks for, so the flight gets
    // past 12.5 % charge before the voltage can end it.
    a.flug.abschaltung[Chemie::liPo] = 2.0;
    const std::int32_t strom = 20;
    std::vector<FlugPunkt> verlauf;
    flug(p, strom, a, &verlauf);
    ASSERT_GT(verlauf.size(), 10U);
    std::optional<double> uBei;
    for (std::size_t k = 1; k < verlauf.size(); ++k) {
        const FlugPunkt& v = verlauf[k - 1];
        const FlugPunkt& n = verlauf[k];
        // Trace points rarely fall on 12.5 % exactly, so the voltage is interpolated between the
        // two around it: from 12.6 % to 12.4 % the fraction is 0.5 and the result is their
        // midpoint. The charge falls along the trace, so one pair at most fits.
        if (v.rest >= 12.5 && n.rest < 12.5) uBei = v.u + (v.rest - 12.5) / (v.rest - n.rest) * (n.u - v.u);
    }
    ASSERT_TRUE(uBei.has_value());
    // By hand: 20 A over two parallel cells is 10 A each, 0.08 V of sag at 8 mOhm, so 4 x (3.7 -
    // 0.08) = 14.48 V.
    EXPECT_NEAR(*uBei, static_cast<double>(lastSpannung(p, strom)), 1e-3);
}

TEST(Flug, ErwaermungIstObereSchranke)
{
    struct Fall {
        const char* typ;
        float ri;
        int strom;
    };
    for (const Fall& f : std::vector<Fall>{{"NiMH", 0.02F, 10}, {"LiPo", 0.005F, 60}, {"andere", 0.05F, 3}}) {
        SCOPED_TRACE(f.typ);
        const zelle p = flugPack(f.typ, 2, 1, f.typ[0] == 'L' ? 3.7F : 1.2F, 2000, f.ri, 40.0F, 100.0F, 200.0F);
        Annahmen a;
        // Zeros for cut-off and Tmax keep both limits from binding, so the pack flies until its
        // charge is gone and heats up for the whole discharge.
        a.flug.abschaltung = {{0.0, 0.0, 0.0, 0.0}};
        a.flug.tMax = {{0.0, 0.0, 0.0, 0.0}};
        const FlugErgebnis e = flug(p, f.strom, a);
        ASSERT_TRUE(e.grenze.has_value());
        EXPECT_EQ(*e.grenze, FlugGrenze::kapazitaet);
        ASSERT_TRUE(e.tmax.has_value());
        const auto erw = erwaermung(p, f.strom, a);
        ASSERT_TRUE(erw.has_value());
        // The flight starts at 25 degrees. Its sag begins at 0.4 Ri and grows to the whole Ri only
        // as the RC pair settles, so it makes no more heat than the plain estimate. The lower
        // bound of half the estimate catches heat that is missing or far too small.
        EXPECT_LE(*e.tmax - 25.0, *erw + 1e-9);
        EXPECT_GT(*e.tmax - 25.0, 0.5 * *erw);
    }
}

// One pack, its load and the limit expected to end the flight. Equal values for zeitVon and
// zeitBis demand that exact time, as for a current forbidden from the start (0 to 0).
struct GrenzFall {
    const char* name;
    zelle pack;
    std::int32_t strom;
    Annahmen annahmen;
    FlugGrenze grenze;
    double wert;        // the threshold the tooltip names
    double zeitVon, zeitBis;  // s
};

class FlugGrenzen : public ::testing::TestWithParam<GrenzFall> {};

TEST_P(FlugGrenzen, BindetZuerst)
{
    const GrenzFall& f = GetParam();
    const FlugErgebnis e = flug(f.pack, f.strom, f.annahmen);
    ASSERT_TRUE(e.grenze.has_value());
    EXPECT_EQ(*e.grenze, f.grenze);
    EXPECT_NEAR(e.grenzWert, f.wert, 1e-6);
    EXPECT_GE(e.flugzeit, f.zeitVon);
    EXPECT_LE(e.flugzeit, f.zeitBis);
}

// Lowers Tmax for NiMH alone; packs of another chemistry keep their default.
Annahmen heiss()
{
    Annahmen a;
    a.flug.tMax[Chemie::niMH] = 40.0;
    return a;
}

// The load is above an Idauer of 20 A for 5 s in each 25 s round. Three rounds add up to 15 s,
// more than the 12 s peak time, so a count that did not start afresh after each peak would end the
// flight early.
Annahmen spitze()
{
    Annahmen a = mitProfil({{5, LastArt::strom, 30}, {20, LastArt::strom, 5}});
    a.flug.spitzenzeit = 12.0;
    return a;
}

// The expected numbers follow from the pack data: 2000 mAh at 12 A last 600 s, and a 7.4 V cell
// has twice the 3.7 V nominal voltage, so a 3.0 V cut-off becomes 6.0 V. At 50 A the 45 A Ikurz is
// exceeded at once; 25 A stays below it but above the 20 A Idauer, which is allowed for 10 s.
INSTANTIATE_TEST_SUITE_P(
    Flug, FlugGrenzen,
    ::testing::Values(
        // 3000 mAh, 20 mOhm at 30 A: 0.6 V of sag reaches 0.9 V within a minute.
        GrenzFall{"Spannung", flugPack("NiMH", 1, 1, 1.2F, 3000, 0.02F, 60.0F, 40.0F, 80.0F), 30, {},
                  FlugGrenze::spannung, 0.9, 1.0, 60.0},
        // 7.4 V "LiPo" entered as one cell: the cut-off scales with U.
        GrenzFall{"SpannungSkaliert", flugPack("LiPo", 1, 1, 7.4F, 1000, 0.05F, 100.0F, 100.0F, 200.0F), 20, {},
                  FlugGrenze::spannung, 6.0, 1.0, 180.0},
        GrenzFall{"Kapazitaet", flugPack("NiMH", 4, 1, 1.2F, 2000, 0.001F, 60.0F, 40.0F, 80.0F), 12, {},
                  FlugGrenze::kapazitaet, 0.0, 590.0, 601.0},
        GrenzFall{"Temperatur", flugPack("NiMH", 4, 1, 1.2F, 3000, 0.01F, 20.0F, 40.0F, 80.0F), 20, heiss(),
                  FlugGrenze::temperatur, 40.0, 60.0, 500.0},
        GrenzFall{"Ikurz", flugPack("LiPo", 3, 1, 3.7F, 5000, 0.002F, 100.0F, 30.0F, 45.0F), 50, {},
                  FlugGrenze::strom, 45.0, 0.0, 0.0},
        // 30 A for 5 s, then 5 A: the 5 s never reach the 12 s peak time ...
        GrenzFall{"SpitzeKurz", flugPack("LiPo", 3, 1, 3.7F, 5000, 0.002F, 100.0F, 20.0F, 45.0F), 0, spitze(),
                  FlugGrenze::kapazitaet, 0.0, 1000.0, 86400.0},
        // ... but over Idauer all the time, the peak time binds.
        GrenzFall{"Idauer", flugPack("LiPo", 3, 1, 3.7F, 5000, 0.002F, 100.0F, 20.0F, 45.0F), 25, {},
                  FlugGrenze::strom, 20.0, 10.0, 10.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Flug, MehrereGrenzenImSchrittNehmenDieHoechste)
{
    // Capacity 0 and a current above Ikurz both bind at once: Kapazität
    // ranks before Strom.
    const zelle p = flugPack("LiPo", 1, 1, 3.7F, 0, 0.01F, 50.0F, 5.0F, 10.0F);
    const FlugErgebnis e = flug(p, 20);
    ASSERT_TRUE(e.grenze.has_value());
    EXPECT_EQ(*e.grenze, FlugGrenze::kapazitaet);
    EXPECT_EQ(e.flugzeit, 0.0);
}

TEST(Flug, LeistungGegenHandrechnung)
{
    // Flat 1.2 V, 10 cells, no resistance: 100 W is 100 / 12 A throughout.
    const zelle ohneRi = flugPack("andere", 10, 1, 1.2F, 2000, 0.0F, 30.0F, 50.0F, 100.0F);
    const FlugErgebnis e = flug(ohneRi, 0, mitProfil({{60, LastArt::leistung, 100}}));
    ASSERT_TRUE(e.grenze.has_value());
    EXPECT_EQ(*e.grenze, FlugGrenze::kapazitaet);
    // 2000 mAh are 7200 As, and 100 W at 12 V draw 8.33 A, so the charge lasts 864 s.
    EXPECT_NEAR(e.flugzeit, 7200.0 / (100.0 / 12.0), 0.01);
    ASSERT_TRUE(e.umin.has_value());
    EXPECT_NEAR(*e.umin, 12.0, 1e-6);

    // With resistance, the first current is the smaller root of
    // P = I (E - R I), E = s U, R = s x 0.4 Ri / p.
    const zelle mitRi = flugPack("andere", 10, 2, 1.2F, 2000, 0.02F, 30.0F, 50.0F, 100.0F);
    std::vector<FlugPunkt> verlauf;
    flug(mitRi, 0, mitProfil({{60, LastArt::leistung, 300}}), &verlauf);
    ASSERT_FALSE(verlauf.empty());
    // The floats are widened as they are, because 1.2F differs from 1.2 by more than the 1e-9
    // tolerance below would forgive.
    const double eE = 10 * static_cast<double>(1.2F), r = 10 * 0.4 * static_cast<double>(0.02F) / 2;
    // With E = 12 V and R = 0.04 Ohm this gives about 27.5 A at 10.9 V. The larger root, about 272
    // A, would deliver the same 300 W at little more than 1 V.
    const double i = (eE - std::sqrt(eE * eE - 4 * r * 300)) / (2 * r);
    EXPECT_NEAR(verlauf[0].i, i, 1e-9);
    EXPECT_NEAR(verlauf[0].u * verlauf[0].i, 300.0, 1e-9);
}

TEST(Flug, LeistungUeberDemMaximumBindetDieSpannung)
{
    // E^2 / 4R = 12^2 / (4 x 0.04) = 900 W at most.
    const zelle p = flugPack("andere", 10, 1, 1.2F, 2000, 0.01F, 30.0F, 500.0F, 1000.0F);
    const FlugErgebnis e = flug(p, 0, mitProfil({{60, LastArt::leistung, 950}}));
    ASSERT_TRUE(e.grenze.has_value());
    EXPECT_EQ(*e.grenze, FlugGrenze::spannung);
    EXPECT_EQ(e.flugzeit, 0.0);
}

struct HalbFall {
    const char* name;
    zelle pack;
    std::int32_t strom;
    Annahmen annahmen;
};

class FlugSchrittweite : public ::testing::TestWithParam<HalbFall> {};

// Flies each case with the normal step settings and with both halved. If the results moved by more
// than half a percent, the steps would be too coarse to trust the flight time.
TEST_P(FlugSchrittweite, HalbierenAendertWenigerAlsEinHalbesProzent)
{
    const HalbFall& f = GetParam();
    // The step rule itself: the fast way off.
    const FlugErgebnis grob = flug(f.pack, f.strom, f.annahmen, nullptr, {1.0, 0.25, true, false});
    const FlugErgebnis fein = flug(f.pack, f.strom, f.annahmen, nullptr, {0.5, 0.125, true, false});
    ASSERT_EQ(grob.grenze, fein.grenze);
    // Relative to the larger of the two values; two zeros count as close because the comparison
    // includes equality.
    const auto nah = [](double a, double b) { return std::fabs(a - b) <= 0.005 * std::max(std::fabs(a), std::fabs(b)); };
    EXPECT_TRUE(nah(grob.flugzeit, fein.flugzeit)) << grob.flugzeit << " " << fein.flugzeit;
    // Near an empty pack the relative test is too strict: 0.01 % and 0.04 % left differ by 75 %
    // but mean the same, so a gap below 0.05 points passes as well.
    EXPECT_TRUE(nah(grob.rest, fein.rest) || std::fabs(grob.rest - fein.rest) < 0.05) << grob.rest << " " << fein.rest;
    ASSERT_TRUE(grob.umin && fein.umin);
    EXPECT_TRUE(nah(*grob.umin, *fein.umin)) << *grob.umin << " " << *fein.umin;
    ASSERT_EQ(grob.tmax.has_value(), fein.tmax.has_value());
    if (grob.tmax) {
        EXPECT_TRUE(nah(*grob.tmax, *fein.tmax)) << *grob.tmax << " " << *fein.tmax;
    }
}

// The segments make a round of 60 s. Landing after 3.5 min is 210 s, three rounds and 30 s, so the
// flight can stop in the middle of the profile.
Annahmen gemischt()
{
    Annahmen a = mitProfil({{10, LastArt::prozent, 100}, {20, LastArt::prozent, 60}, {10, LastArt::leistung, 250},
                            {20, LastArt::prozent, 40}});
    a.flug.kuehlung = 0.2;
    a.flug.landungMinuten = 3.5;
    return a;
}

Annahmen nahAmMaximum()
{
    // 4s1p LiPo with 30 mOhm: about 4 x 4.2^2 / (4 x 0.012) = 1470 W at most
    // when full; 1300 W is close to it and falls out of reach as the charge
    // and u1 lower E.
    Annahmen a = mitProfil({{30, LastArt::leistung, 1300}, {30, LastArt::strom, 5}});
    // At maximum power the terminal voltage is half of E, about 2.1 V per full cell. A cut-off of
    // 3 V would stop the flight before that point; 1 V lets the power limit be reached.
    a.flug.abschaltung[Chemie::liPo] = 1.0;
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Flug, FlugSchrittweite,
    ::testing::Values(HalbFall{"NiMHKonstant", flugPack("NiMH", 6, 2, 1.2F, 3000, 0.02F, 60.0F, 40.0F, 80.0F), 30, {}},
                      HalbFall{"LiPoGemischt", flugPack("LiPo", 3, 1, 3.7F, 2200, 0.006F, 45.0F, 60.0F, 100.0F), 40,
                               gemischt()},
                      HalbFall{"LeistungNahAmMaximum", flugPack("LiPo", 4, 1, 3.7F, 5000, 0.03F, 100.0F, 0.0F, 0.0F), 0,
                               nahAmMaximum()}),
    [](const auto& info) { return std::string(info.param.name); });

// The closed-form jump over runs of current steps lands where the steps do.
TEST(Flug, SprungGleichSchritten)
{
    struct Fall {
        const char* name;
        zelle pack;
        std::int32_t strom;
        Annahmen annahmen;
    };
    // The 20 s at 0 A let the sag recover and the pack cool, so the jump is also tested without
    // load.
    Annahmen gekuehlt = mitProfil({{30, LastArt::prozent, 100}, {45, LastArt::prozent, 30}, {20, LastArt::strom, 0}});
    gekuehlt.flug.kuehlung = 0.05;
    // 4.25 min are 255 s, two rounds of 95 s and 65 s more. The landing falls inside the 45 s
    // segment, so a jump may not run on to the segment's end.
    gekuehlt.flug.landungMinuten = 4.25;
    // Copies the cooled profile with its landing time, then starts at 45 degrees, just 7 below the
    // limit, so that temperature matters from early on.
    Annahmen warm = gekuehlt;
    warm.flug.startTemperatur = 45;
    warm.flug.kuehlung = 0.5;
    warm.flug.tMax[Chemie::niMH] = 52;
    Annahmen gemischtOhneKuehlung = gemischt();
    gemischtOhneKuehlung.flug.kuehlung = 0;
    for (const Fall& f : std::vector<Fall>{
             {"NiMHKonstant", flugPack("NiMH", 6, 2, 1.2F, 3000, 0.02F, 60.0F, 40.0F, 80.0F), 12, {}},
             {"LiPoGekuehlt", flugPack("LiPo", 3, 1, 3.7F, 2200, 0.02F, 45.0F, 60.0F, 100.0F), 30, gekuehlt},
             {"NiMHWarmGrenze", flugPack("NiMH", 4, 1, 1.2F, 3000, 0.01F, 20.0F, 40.0F, 80.0F), 20, warm},
             {"LiPoGemischt", flugPack("LiPo", 3, 1, 3.7F, 2200, 0.006F, 45.0F, 60.0F, 100.0F), 40, gemischtOhneKuehlung},
             {"NiCdSpannung", flugPack("NiCd", 8, 1, 1.2F, 1700, 0.006F, 52.0F, 30.0F, 60.0F), 20, {}},
         }) {
        SCOPED_TRACE(f.name);
        // The two flights differ in the third setting alone, the jump. The fast way stays off in
        // both, as it would otherwise hide the difference.
        const FlugErgebnis mit = flug(f.pack, f.strom, f.annahmen, nullptr, {1.0, 0.25, true, false});
        const FlugErgebnis ohne = flug(f.pack, f.strom, f.annahmen, nullptr, {1.0, 0.25, false, false});
        EXPECT_EQ(mit.grenze, ohne.grenze);
        // Tolerances scale with the stepped flight, so a time of 0 leaves no room for any
        // difference.
        EXPECT_NEAR(mit.flugzeit, ohne.flugzeit, 1e-6 * ohne.flugzeit);
        EXPECT_NEAR(mit.grenzZeit, ohne.grenzZeit, 1e-6 * ohne.grenzZeit);
        EXPECT_NEAR(mit.rest, ohne.rest, 1e-6);
        ASSERT_TRUE(mit.umin && ohne.umin);
        EXPECT_NEAR(*mit.umin, *ohne.umin, 1e-9 * *ohne.umin);
        ASSERT_EQ(mit.tmax.has_value(), ohne.tmax.has_value());
        if (mit.tmax) {
            EXPECT_NEAR(*mit.tmax, *ohne.tmax, 1e-9 * *ohne.tmax);
        }
    }
}

TEST(Flug, VierundzwanzigStundenOhneGrenze)
{
    struct Fall {
        const char* name;
        std::int32_t strom;
        double rest;
    };
    // 100 Ah at 1 A lasts 100 h: after 24 h 76 % is left; no current at all
    // leaves everything as it was.
    for (const Fall& f : std::vector<Fall>{{"klein", 1, 76.0}, {"null", 0, 100.0}}) {
        SCOPED_TRACE(f.name);
        const zelle p = flugPack("NiMH", 2, 1, 1.2F, 100000, 0.001F, 500.0F, 10.0F, 20.0F);
        const FlugErgebnis e = flug(p, f.strom);
        // The end of the day is not a limit: grenze stays empty and flugzeit is exactly 24 h.
        EXPECT_FALSE(e.grenze.has_value());
        EXPECT_EQ(e.flugzeit, 86400.0);
        EXPECT_NEAR(e.rest, f.rest, 1e-6);
    }
}

TEST(Flug, OhneInnenwiderstandKeinAbfallUndKeineWaerme)
{
    const zelle p = flugPack("NiCd", 5, 1, 1.2F, 1000, 0.0F, 30.0F, 50.0F, 100.0F);
    Annahmen a;
    a.flug.landungMinuten = 1.0;
    const FlugErgebnis e = flug(p, 10, a);
    // After 60 s at 10 A, 1/6 of the charge is gone: the curve at 83.3 %.
    const double ocv = (1.266 + (1.299 - 1.266) * (8.3333333333 - 8)) * static_cast<double>(1.2F) / 1.2;
    ASSERT_TRUE(e.umin.has_value());
    EXPECT_NEAR(*e.umin, 5 * ocv, 1e-6);
    ASSERT_TRUE(e.tmax.has_value());
    EXPECT_EQ(*e.tmax, 25.0);
    EXPECT_NEAR(e.rest, 100.0 - 100.0 / 6.0, 1e-9);
}

TEST(Flug, NullWertePruefenNichts)
{
    // No mass: no temperature and no Tmax; no Idauer/Ikurz: no current limit.
    const zelle p = flugPack("NiMH", 2, 1, 1.2F, 2000, 0.001F, 0.0F, 0.0F, 0.0F);
    // 100 A would break a current limit of 0 A at once if the zeros were taken literally, and
    // heiss() sets a Tmax that has no temperature to be compared with.
    const FlugErgebnis e = flug(p, 100, heiss());
    EXPECT_FALSE(e.tmax.has_value());
    ASSERT_TRUE(e.grenze.has_value());
    EXPECT_EQ(*e.grenze, FlugGrenze::kapazitaet);
}

TEST(Flug, OhneSchaltungKeinFlug)
{
    zelle p = flugPack("NiMH", 2, 1, 1.2F, 2000, 0.001F, 0.0F, 0.0F, 0.0F);
    p.setSchaltung("");
    // Calls fliegen directly, since the helper would report the expected empty result as a
    // failure.
    EXPECT_FALSE(fliegen(p, 10, {}).has_value());
}

TEST(Flug, VerlaufJedeSekundeUndDasEnde)
{
    const zelle p = flugPack("NiMH", 4, 1, 1.2F, 100, 0.001F, 20.0F, 40.0F, 80.0F);
    std::vector<FlugPunkt> verlauf;
    const FlugErgebnis e = flug(p, 1, mitProfil({{2.5, LastArt::strom, 1}, {1.5, LastArt::strom, 2}}), &verlauf);
    // 360 As: 2.5 s at 1 A and 1.5 s at 2 A per 4 s, 5.5 As, so 65 cycles
    // (357.5 As) and 2.5 As more: 260 s + 2.5 s.
    EXPECT_NEAR(e.flugzeit, 262.5, 1e-6);
    // The whole seconds 0 to 262 give 263 points, and the end at 262.5 s adds one. Segments change
    // at 2.5 s, between two seconds, and must not shift that grid.
    ASSERT_EQ(verlauf.size(), 264U);
    for (std::size_t k = 0; k + 1 < verlauf.size(); ++k) EXPECT_EQ(verlauf[k].t, static_cast<double>(k));
    EXPECT_NEAR(verlauf.back().t, 262.5, 1e-6);
    EXPECT_NEAR(verlauf.back().rest, 0.0, 1e-6);
}

TEST(Flug, GeteilteFluegeGleichEinzelnen)
{
    // One cell, one p, many series counts: the store shares the flight and
    // scales the voltage; the result must be each pack's own.
    for (const double rv : {0.0, 3.0}) {
        for (const bool mitLeistung : {false, true}) {
            SCOPED_TRACE(std::to_string(rv) + (mitLeistung ? " W" : " A"));
            // A fixed power draws a current that depends on the series count: 40 W load one cell
            // six times as hard as each of six in series. Such flights cannot be had from one
            // another by scaling the voltage.
            Annahmen a = mitLeistung ? mitProfil({{10, LastArt::prozent, 100}, {10, LastArt::leistung, 40}})
                                     : mitProfil({{10, LastArt::prozent, 100}, {10, LastArt::strom, 2}});
            a.verbindungMilliohm = rv;
            std::vector<zelle> packs;
            for (int s = 1; s <= 6; ++s) {
                zelle p = flugPack("NiMH", s, 2, 1.2F, 2000, 0.02F, 30.0F, 20.0F, 40.0F);
                // A row of s cells has s - 1 connections: with 3 mOhm each, six cells add 15 mOhm
                // and a single cell none.
                p.setRi(p.getRi() + static_cast<float>((s - 1) * rv / 1000.0));
                packs.push_back(p);
            }
            const Fluege fluege(packs, 20, a);
            for (const zelle& p : packs) {
                const FlugErgebnis* geteilt = fluege.fuer(p);
                ASSERT_NE(geteilt, nullptr);
                const FlugErgebnis allein = flug(p, 20, a);
                EXPECT_EQ(geteilt->grenze, allein.grenze);
                EXPECT_DOUBLE_EQ(geteilt->flugzeit, allein.flugzeit);
                ASSERT_TRUE(geteilt->umin && allein.umin);
                // The shared voltage is scaled and may differ in the last digits, while limit and
                // temperature must match exactly.
                EXPECT_NEAR(*geteilt->umin, *allein.umin, 1e-9);
                EXPECT_EQ(geteilt->tmax, allein.tmax);
            }
        }
    }
}

}  // namespace
