/*
 * Checks the energy and energy density a pack shows as table columns, against texts worked out by
 * hand. One helper builds the packs; the tests read rounded text from packWertText, unrounded
 * numbers from energie and energiedichte, and the same columns again through a PackAnsicht row. A
 * density needs a weight, so it is optional, and a missing one shows as empty text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/tabelle/packwerte.h"
#include "core/tabelle/packansicht.h"
#include "core/text/spalten.h"
#include "core/zellen/zelle.h"
#include "tests/core/kernhilfe.h"
#include "testhilfen/testzelle.h"

namespace {

// The fields left at zero do not enter energy or density, and with 1s1p the cell's values are also
// the pack's.
zelle pack(float spannung, std::int32_t kapazitaet, float gewicht)
{
    return testpack("p", "1s1p",
                    {.gewicht = gewicht,
                     .spannung = spannung,
                     .kapazitaet = kapazitaet,
                     .ri = 0.0F,
                     .maxStromDauer = 0.0F,
                     .maxStromKurz = 0.0F,
                     .preis = 0.0F,
                     .anbieter = "",
                     .typ = "LiPo"});
}

}  // namespace

TEST(Energie, TexteWieDieGleitkommaspalten)
{
    struct Fall {
        float spannung;
        std::int32_t kapazitaet;
        float gewicht;
        const char* energie;
        const char* dichte;
    };
    // Energy is V x mAh / 1000 and density is energy / g x 1000: 11.1 V x 2200 mAh gives 24.42 Wh,
    // over 180 g 135.67 Wh/kg, each then rounded to one decimal.
    const std::vector<Fall> faelle = {
        {11.1F, 2200, 180.0F, "24.4", "135.7"},
        // 0.25 Wh rounds half away from zero.
        {1.0F, 250, 1000.0F, "0.3", "0.3"},
        // A float voltage is taken as stored: 1.2F is a little above 1.2.
        {1.2F, 2000, 30.0F, "2.4", "80.0"},
        // Every integer digit from 1000 on, never an exponent.
        {48.0F, 300000, 1.0F, "14400.0", "14400000.0"},
        // No weight: no energy density, and no error.
        {11.1F, 2200, 0.0F, "24.4", ""},
        {0.0F, 2200, 100.0F, "0.0", "0.0"},
        {-1.2F, 1000, 10.0F, "-1.2", "-120.0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.spannung) + " V " + std::to_string(f.kapazitaet) + " mAh " +
                     std::to_string(f.gewicht) + " g");
        const zelle p = pack(f.spannung, f.kapazitaet, f.gewicht);
        EXPECT_EQ(packWertText(p, spalteEnergie, 0, {}, '.'), f.energie);
        EXPECT_EQ(packWertText(p, spalteEnergiedichte, 0, {}, '.'), f.dichte);
    }
    EXPECT_EQ(packWertText(pack(11.1F, 2200, 180.0F), spalteEnergie, 0, {}, ','), "24,4");
    EXPECT_FALSE(energiedichte(pack(11.1F, 2200, 0.0F)).has_value());
}

TEST(Energie, DoppelteGenauigkeit)
{
    const zelle p = pack(3.7F, 5000, 95.5F);
    // The float is widened before the arithmetic; a product rounded to float would miss by more
    // than the few last-place units allowed here.
    EXPECT_DOUBLE_EQ(energie(p), static_cast<double>(3.7F) * 5000 / 1000);
    EXPECT_DOUBLE_EQ(*energiedichte(p), energie(p) / static_cast<double>(95.5F) * 1000);
}

TEST(Energie, KoepfeUndAnsicht)
{
    EXPECT_EQ(spaltenKopf(spalteEnergie), "Energie[Wh]");
    EXPECT_EQ(spaltenKopf(spalteEnergiedichte), "Energiedichte[Wh/kg]");
    EXPECT_EQ(spaltenKopf(3), "Gewicht[g]");
    EXPECT_EQ(spaltenKopf(spalteLeistung), "Leistung[W]");
    EXPECT_EQ(spaltenKopf(spaltenGesamt), "");

    // The second pack has no capacity: its price per Ah and energy density
    // stay empty, its energy and the third pack's are shown.
    PackAnsicht a;
    // Zero energy alone does not empty a density: 0 V with 100 g gives 0.0 in the table above. The
    // second pack also weighs 0 g, which leaves nothing to divide by.
    a.packs = {pack(11.1F, 2200, 180.0F), pack(7.4F, 0, 0.0F), pack(3.7F, 1000, 20.0F)};
    a.maxStrom = 10;
    EXPECT_EQ(a.text(0, spalteEnergie, '.'), "24.4");
    EXPECT_EQ(a.text(1, spalteEnergie, '.'), "0.0");
    EXPECT_EQ(a.text(1, spalteEnergiedichte, '.'), "");
    EXPECT_EQ(a.text(2, spalteEnergie, '.'), "3.7");
    EXPECT_EQ(a.text(0, 3, '.'), "180.0");
    EXPECT_EQ(a.text(1, 10, '.'), "");
}
