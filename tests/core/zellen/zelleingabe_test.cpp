#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/zellen/zelleingabe.h"
#include "tests/core/kernhilfe.h"

namespace {

// A dialog filled as a user fills it, with one field replaced.
FeldTexte mit(int feld, const std::string& text)
{
    FeldTexte t = {"Zwerg 850", "15.0", "1.2", "850", "0.03", "8", "16", "2.0", "Laden", "NiMH"};
    t[static_cast<std::size_t>(feld)] = text;
    return t;
}

struct Fall {
    const char* was;
    int feld;
    std::string text;
    // Expected: the refused field (-1: the cell is taken), the message, the
    // platform part, and whether it was refused as negative.
    int abgelehnt;
    std::string meldung;
    std::string plattform;
    bool negativ;
};

class FeldPruefenTest : public testing::TestWithParam<Fall> {};

TEST_P(FeldPruefenTest, MeldungUndFeld)
{
    const Fall& f = GetParam();
    const FeldPruefung p = feldPruefen(mit(f.feld, f.text));
    EXPECT_EQ(p.feld, f.abgelehnt);
    EXPECT_EQ(p.ergebnis.has_value(), f.abgelehnt < 0);
    EXPECT_EQ(p.meldung, f.meldung);
    EXPECT_EQ(deutsch1252(p.plattform), f.plattform);
    EXPECT_EQ(p.negativ, f.negativ);
}

const std::string kap = "Kapazit\xE4t [mAh]";

INSTANTIATE_TEST_SUITE_P(
    Zelleingabe, FeldPruefenTest,
    testing::Values(
        Fall{"gut", 1, "15.0", -1, "", "", false},
        Fall{"leer", 2, "", 2, "", "", false},
        // Conversion errors: the field's name first, the text as typed.
        Fall{"kapazitaet_mit_einheit", 3, "3000 mAh", 3, kap + ": '3000 mAh' ist kein g\xFCltiger Integerwert",
             "'3000 mAh' ist kein g\xFCltiger Integerwert", false},
        Fall{"kapazitaet_mit_komma", 3, "3000,5", 3, kap + ": '3000,5' ist kein g\xFCltiger Integerwert",
             "'3000,5' ist kein g\xFCltiger Integerwert", false},
        Fall{"gewicht_wort", 1, "abc", 1, "Gewicht [g]: 'abc' ist kein g\xFCltiger Gleitkommawert",
             "'abc' ist kein g\xFCltiger Gleitkommawert", false},
        Fall{"preis_zu_gross", 7, "1e39", 7, "Preis [\x80]: '1e39' ist kein g\xFCltiger Gleitkommawert",
             "'1e39' ist kein g\xFCltiger Gleitkommawert", false},
        // Negative numbers: every number field refuses them; 0 passes.
        Fall{"gewicht_negativ", 1, "-21.5", 1, "Gewicht [g] darf nicht negativ sein", "", true},
        Fall{"spannung_negativ", 2, "-1,2", 2, "Leerlauf-Spannung [V] darf nicht negativ sein", "", true},
        Fall{"kapazitaet_negativ", 3, "-850", 3, kap + " darf nicht negativ sein", "", true},
        Fall{"ri_negativ", 4, "-0.01", 4, "Innenwiderstand [Ohm] darf nicht negativ sein", "", true},
        Fall{"dauerstrom_negativ", 5, "-8", 5, "Strom maximal [A] darf nicht negativ sein", "", true},
        Fall{"spitzenstrom_negativ", 6, "-5", 6, "Spitzenstrom (kurzzeitig) [A] darf nicht negativ sein", "", true},
        Fall{"preis_negativ", 7, "-2", 7, "Preis [\x80] darf nicht negativ sein", "", true},
        Fall{"gewicht_null", 1, "0", -1, "", "", false},
        Fall{"kapazitaet_null", 3, "0", -1, "", "", false},
        Fall{"preis_minus_null", 7, "-0", -1, "", "", false},
        // Texts may start with a minus.
        Fall{"name_mit_minus", 0, "-5", -1, "", "", false}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.was); });

// The first refused field in row order wins, whatever its kind.
TEST(Zelleingabe, ErstesFeldZaehlt)
{
    FeldTexte t = mit(2, "-1.2");
    t[5] = "viel";
    const FeldPruefung p = feldPruefen(t);
    EXPECT_EQ(p.feld, 2);
    EXPECT_TRUE(p.negativ);
    t[1] = "";
    EXPECT_EQ(feldPruefen(t).feld, 1);
}

TEST(Zelleingabe, FeldNamen)
{
    EXPECT_EQ(feldName(0), "Name");
    EXPECT_EQ(feldName(9), "Zellentyp");
    EXPECT_EQ(feldName(10), "");
    EXPECT_EQ(feldName(-1), "");
}

}  // namespace
