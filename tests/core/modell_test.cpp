// The model file: what the writer writes reads back to the same model, the
// reader takes what a builder types by hand, and refuses a bad line with its
// number.

#include <gtest/gtest.h>

#include <string>

#include "core/modell.h"

namespace {

Modell volleModell()
{
    Modell m;
    m.name = "Easy Glider \xC3\xA4";
    m.eingabe.minSpannung = 10;
    m.eingabe.maxSpannung = 13;
    m.eingabe.maxStrom = 25;
    m.typen.an = {false, true, true, false};
    m.bedingungen = {{spalteFlugzeit, Vergleich::mindestens, 6}, {spalteErwaermung, Vergleich::hoechstens, 30.5}};
    Annahmen& a = m.eingabe.annahmen;
    a.verbindungMilliohm = 0.25;
    a.zusatzGewichtGramm = 1.5;
    a.waerme[Chemie::liPo] = 960;
    a.flug.profil = {{10, LastArt::strom, 40}, {120, LastArt::prozent, 35}, {60, LastArt::leistung, 250.5}};
    a.flug.landungMinuten = 6.5;
    a.flug.abschaltung[Chemie::liPo] = 3.3;
    a.flug.tMax[Chemie::niMH] = 55;
    a.flug.startTemperatur = -5;
    a.flug.kuehlung = 0.02;
    a.flug.spitzenzeit = 8;
    m.weitereSpalten = {spalteFlugzeit, spalteEnergie};
    return m;
}

TEST(ModellDatei, SchreibenUndLesen)
{
    const Modell m = volleModell();
    const std::string text = modellText(m);
    EXPECT_EQ(text.rfind("# Zellomat-Modell: Easy Glider \xC3\xA4\n--min 10\n--max 13\n--strom 25\n--typ NiMH,LiPo\n"
                         "--bedingung \"Flugzeit >= 6\"\n",
                         0),
              0U)
        << text;
    std::string fehler;
    const auto gelesen = modellLesen(text, Sprache::deutsch, fehler);
    ASSERT_TRUE(gelesen.has_value()) << fehler;
    EXPECT_EQ(*gelesen, m);
    // The defaults too.
    const auto leer = modellLesen(modellText(Modell{}), Sprache::deutsch, fehler);
    ASSERT_TRUE(leer.has_value()) << fehler;
    EXPECT_EQ(*leer, Modell{});
}

// By hand: CR LF, a byte-order mark, comments, "=", a decimal comma, a
// quoted value with an escaped quote in the name-less file.
TEST(ModellDatei, VonHand)
{
    ModellOptionen gesetzt;
    std::string fehler;
    const auto m = modellLesen("\xEF\xBB\xBF# mein Segler\r\n\r\n--min=9\r\n--strom 30\r\n--landung 5,5\r\n"
                               "--bedingung \"Flugzeit >= 4\"\r\n--waerme LiPo=900\r\n--spalten Flugzeit,12\r\n",
                               Sprache::deutsch, fehler, &gesetzt);
    ASSERT_TRUE(m.has_value()) << fehler;
    EXPECT_EQ(m->name, "");
    EXPECT_EQ(m->eingabe.minSpannung, 9);
    EXPECT_EQ(m->eingabe.maxSpannung, Generierung{}.maxSpannung);
    EXPECT_EQ(m->eingabe.maxStrom, 30);
    EXPECT_EQ(m->eingabe.annahmen.flug.landungMinuten, 5.5);
    ASSERT_EQ(m->bedingungen.size(), 1U);
    EXPECT_EQ(m->bedingungen[0].spalte, spalteFlugzeit);
    EXPECT_EQ(m->eingabe.annahmen.waerme[Chemie::liPo], 900);
    EXPECT_EQ(m->weitereSpalten, (std::vector<int>{spalteFlugzeit, spalteEnergie}));
    EXPECT_TRUE(gesetzt.min && gesetzt.strom && gesetzt.bedingung && gesetzt.waerme && gesetzt.spalten);
    EXPECT_FALSE(gesetzt.max || gesetzt.typ || gesetzt.tmax);
}

struct FehlerFall {
    const char* name;
    const char* text;
    const char* deutsch;
    const char* englisch;
};

class ModellFehlerTest : public ::testing::TestWithParam<FehlerFall> {};

TEST_P(ModellFehlerTest, NenntZeileUndGrund)
{
    const FehlerFall& f = GetParam();
    std::string fehler;
    EXPECT_FALSE(modellLesen(f.text, Sprache::deutsch, fehler).has_value());
    EXPECT_EQ(fehler, f.deutsch);
    EXPECT_FALSE(modellLesen(f.text, Sprache::englisch, fehler).has_value());
    EXPECT_EQ(fehler, f.englisch);
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, ModellFehlerTest,
    ::testing::Values(
        FehlerFall{"Unbekannt", "--min 8\n--flug\n", "Zeile 2: unbekannte Option \xE2\x80\x9E--flug\xE2\x80\x9C.",
                   "line 2: unknown option \"--flug\"."},
        FehlerFall{"KeineZahl", "# x\n--strom viel\n",
                   "Zeile 2: \xE2\x80\x9Eviel\xE2\x80\x9C ist f\xC3\xBCr --strom kein g\xC3\xBCltiger Wert.",
                   "line 2: \"viel\" is not a valid value for --strom."},
        FehlerFall{"Typ", "--typ NiMH,Blei\n",
                   "Zeile 1: \xE2\x80\x9ENiMH,Blei\xE2\x80\x9C ist f\xC3\xBCr --typ kein g\xC3\xBCltiger Wert.",
                   "line 1: \"NiMH,Blei\" is not a valid value for --typ."},
        FehlerFall{"Quote", "--profil \"10s@100%\n",
                   "Zeile 1: das schlie\xC3\x9F" "ende Anf\xC3\xBChrungszeichen fehlt.",
                   "line 1: the closing quote is missing."},
        FehlerFall{"GrundSpalte", "--spalten 3\n",
                   "Zeile 1: \xE2\x80\x9E" "3\xE2\x80\x9C ist f\xC3\xBCr --spalten kein g\xC3\xBCltiger Wert.",
                   "line 1: \"3\" is not a valid value for --spalten."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
