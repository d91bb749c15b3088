// The fast way through a profile against the step-by-step flight, and the
// two edges of the model: no charge at all, and a segment whose current is
// forbidden from its start.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/flug/flug.h"
#include "core/packs/annahmen.h"
#include "core/packs/flugannahmen.h"
#include "core/zellen/zelle.h"
#include "tests/core/kernhilfe.h"

namespace {

// A log kept as logged: `n` rows `dt` apart, a climb, a cruise and a glide
// each minute, with noise from a fixed seed.
std::vector<FlugAbschnitt> logProfil(int n, double dt, LastArt art, double steigen, double reise, double gleiten)
{
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> rauschen(-0.15, 0.15);
    std::vector<FlugAbschnitt> profil;
    for (int i = 0; i < n; ++i) {
        const double phase = std::fmod(i * dt, 60.0);
        const double last = phase < 12 ? steigen : phase < 48 ? reise : gleiten;
        profil.push_back({dt, art, last * (1 + rauschen(zufall))});
    }
    return profil;
}

Annahmen mit(std::vector<FlugAbschnitt> profil, double kuehlung = 0, double landungMinuten = 0)
{
    Annahmen a;
    a.flug.profil = std::move(profil);
    a.flug.kuehlung = kuehlung;
    a.flug.landungMinuten = landungMinuten;
    return a;
}

struct SchnellFall {
    const char* name;
    zelle pack;
    std::int32_t strom;
    Annahmen annahmen;
};

class FlugSchnell : public ::testing::TestWithParam<SchnellFall> {};

TEST_P(FlugSchnell, GleichDenSchritten)
{
    const SchnellFall& f = GetParam();
    const auto schnell = fliegen(f.pack, f.strom, f.annahmen, nullptr, {1.0, 0.25, true, true});
    const auto schritte = fliegen(f.pack, f.strom, f.annahmen, nullptr, {1.0, 0.25, true, false});
    ASSERT_TRUE(schnell && schritte);
    EXPECT_EQ(schnell->grenze, schritte->grenze);
    EXPECT_NEAR(schnell->flugzeit, schritte->flugzeit, 0.005 * schritte->flugzeit) << schritte->flugzeit;
    EXPECT_NEAR(schnell->rest, schritte->rest, 0.1);
    ASSERT_EQ(schnell->umin.has_value(), schritte->umin.has_value());
    if (schritte->umin) {
        EXPECT_NEAR(*schnell->umin, *schritte->umin, 0.05);
    }
    ASSERT_EQ(schnell->tmax.has_value(), schritte->tmax.has_value());
    if (schritte->tmax) {
        EXPECT_NEAR(*schnell->tmax, *schritte->tmax, 0.1);
    }
}

Annahmen gemischt()
{
    return mit({{10, LastArt::prozent, 100}, {20, LastArt::prozent, 60}, {10, LastArt::leistung, 250},
                {20, LastArt::prozent, 40}});
}

Annahmen ohneAbschaltung(Annahmen a)
{
    a.flug.abschaltung = {{0.0, 0.0, 0.0, 0.0}};
    return a;
}

Annahmen heiss(Annahmen a, double tMax)
{
    a.flug.tMax = {{tMax, tMax, tMax, tMax}};
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Flug, FlugSchnell,
    ::testing::Values(
        // The four segments with a power segment, several limits binding.
        SchnellFall{"GemischtSpannung", flugPack("NiCd", 8, 1, 1.2F, 1700, 0.006F, 52.0F, 30.0F, 60.0F), 20, gemischt()},
        SchnellFall{"GemischtLiPoHochvolt", flugPack("LiPo", 40, 1, 3.7F, 2200, 0.006F, 45.0F, 60.0F, 100.0F), 20,
                    gemischt()},
        SchnellFall{"GemischtKapazitaet", flugPack("NiMH", 20, 2, 1.2F, 3000, 0.004F, 60.0F, 40.0F, 80.0F), 20,
                    ohneAbschaltung(gemischt())},
        SchnellFall{"GemischtTemperatur", flugPack("NiMH", 10, 1, 1.2F, 2000, 0.02F, 25.0F, 60.0F, 100.0F), 20,
                    heiss(gemischt(), 35.0)},
        SchnellFall{"GemischtGekuehltGelandet", flugPack("LiPo", 3, 2, 3.7F, 2200, 0.008F, 45.0F, 60.0F, 100.0F), 20,
                    mit(gemischt().flug.profil, 0.2, 3.5)},
        // Long power segments close to the pack's maximum power.
        SchnellFall{"LeistungNahAmMaximum", flugPack("LiPo", 4, 1, 3.7F, 5000, 0.03F, 100.0F, 0.0F, 0.0F), 0,
                    mit({{30, LastArt::leistung, 1300}, {30, LastArt::strom, 5}})},
        // A log as power: a 2s wing's pack and a high-voltage pack that
        // flies for hours through 0.1 s segments.
        SchnellFall{"LogLeistung2s", flugPack("LiPo", 2, 1, 3.7F, 2200, 0.01F, 45.0F, 40.0F, 80.0F), 0,
                    mit(logProfil(8224, 0.1, LastArt::leistung, 120, 40, 2))},
        SchnellFall{"LogLeistungHochvolt", flugPack("LiPo", 12, 2, 3.7F, 2200, 0.01F, 45.0F, 40.0F, 80.0F), 0,
                    mit(logProfil(8224, 0.1, LastArt::leistung, 120, 40, 2))},
        SchnellFall{"LogLeistungNiMHGekuehlt", flugPack("NiMH", 30, 1, 1.2F, 2000, 0.015F, 30.0F, 20.0F, 40.0F), 0,
                    mit(logProfil(2000, 0.05, LastArt::leistung, 60, 15, 0.5), 0.05)},
        // Low power: flies to the day's end.
        SchnellFall{"LogLeistungBisTagesende", flugPack("NiMH", 40, 2, 1.2F, 2500, 0.02F, 30.0F, 20.0F, 40.0F), 0,
                    mit(logProfil(14172, 0.0508, LastArt::leistung, 60, 3, 0.5))},
        // A log as current: peaks above Idauer for less than the peak time,
        // the planned landing inside a block.
        SchnellFall{"LogStromSpitzen", flugPack("LiPo", 3, 1, 3.7F, 2200, 0.01F, 45.0F, 30.0F, 60.0F), 0,
                    mit(logProfil(8224, 0.1, LastArt::strom, 35, 12, 0.3), 0, 7.77)},
        SchnellFall{"LogStromTemperatur", flugPack("NiMH", 6, 1, 1.2F, 3000, 0.01F, 20.0F, 40.0F, 80.0F), 0,
                    heiss(mit(logProfil(8224, 0.1, LastArt::strom, 30, 20, 5)), 40.0)}),
    [](const auto& info) { return std::string(info.param.name); });

// A pack without charge ends at once by Kapazität, whatever else would
// bind: nothing is flown, so there is no voltage and no temperature.
TEST(Flug, OhneKapazitaetEndetSofort)
{
    struct Fall {
        const char* name;
        zelle pack;
        std::int32_t strom;
    };
    for (const Fall& f : std::vector<Fall>{
             {"NiCd", flugPack("NiCd", 4, 1, 1.2F, 0, 0.01F, 30.0F, 20.0F, 40.0F), 10},
             {"LiPoUeberIkurz", flugPack("LiPo", 1, 1, 3.7F, 0, 0.01F, 50.0F, 5.0F, 10.0F), 20},
             {"OhneStrom", flugPack("NiMH", 2, 1, 1.2F, 0, 0.01F, 30.0F, 20.0F, 40.0F), 0},
         }) {
        for (const bool schnell : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (schnell ? " schnell" : " Schritte"));
            std::vector<FlugPunkt> verlauf;
            const auto e = fliegen(f.pack, f.strom, {}, schnell ? nullptr : &verlauf, {1.0, 0.25, true, schnell});
            ASSERT_TRUE(e.has_value());
            ASSERT_TRUE(e->grenze.has_value());
            EXPECT_EQ(*e->grenze, FlugGrenze::kapazitaet);
            EXPECT_EQ(e->flugzeit, 0.0);
            EXPECT_EQ(e->rest, 0.0);
            EXPECT_FALSE(e->umin.has_value());
            EXPECT_FALSE(e->tmax.has_value());
            EXPECT_TRUE(verlauf.empty());
        }
    }
}

// A segment whose current is above Ikurz from its start ends the flight at
// that start; its voltage and heat count nowhere.
TEST(Flug, VerbotenerStromWirdNichtGeflogen)
{
    struct Fall {
        const char* name;
        std::vector<FlugAbschnitt> profil;
        double flugzeit;
        bool geflogen;  // whether anything was flown before
    };
    // 2s LiPo, 10 mOhm, Ikurz 50 A: 10 A sags by 0.1 V per cell; 400 A
    // would pull the pack to about 2.4 V.
    for (const Fall& f : std::vector<Fall>{
             {"NachDreissigSekunden", {{30, LastArt::strom, 10}, {5, LastArt::strom, 400}}, 30.0, true},
             {"GleichAmAnfang", {{5, LastArt::strom, 400}, {30, LastArt::strom, 10}}, 0.0, false},
             {"AlsLeistung", {{30, LastArt::strom, 10}, {5, LastArt::leistung, 2000}}, 30.0, true},
         }) {
        for (const bool schnell : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (schnell ? " schnell" : " Schritte"));
            const zelle p = flugPack("LiPo", 2, 1, 3.7F, 2200, 0.01F, 45.0F, 30.0F, 50.0F);
            std::vector<FlugPunkt> verlauf;
            Annahmen a;
            a.flug.profil = f.profil;
            const auto e = fliegen(p, 0, a, schnell ? nullptr : &verlauf, {1.0, 0.25, true, schnell});
            ASSERT_TRUE(e && e->grenze);
            EXPECT_EQ(*e->grenze, FlugGrenze::strom);
            EXPECT_NEAR(e->flugzeit, f.flugzeit, 1e-9);
            EXPECT_NEAR(e->grenzZeit, f.flugzeit, 1e-9);
            EXPECT_EQ(e->grenzWert, 50.0);
            ASSERT_EQ(e->umin.has_value(), f.geflogen);
            ASSERT_EQ(e->tmax.has_value(), f.geflogen);
            if (f.geflogen) {
                EXPECT_GT(*e->umin, 7.0);
                EXPECT_LT(*e->tmax, 30.0);
            }
            for (const FlugPunkt& punkt : verlauf) EXPECT_GT(punkt.u, 7.0) << punkt.t;
        }
    }
}

}  // namespace
