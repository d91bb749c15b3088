// The model file: what the writer writes reads back to the same model, the
// reader takes what a builder types by hand, and refuses a bad line with its
// number.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/modell.h"

namespace {

// Picks values that are awkward to write and read back: non-ASCII text, quotes, spaces, fractions,
// a negative number. energie, mehr, flug and zellenCsv are not set here; OptionenDerKommandozeile
// takes those through the round trip. A new field of Modell needs a value here as well, or its
// loss in the file could go unnoticed.
Modell volleModell()
{
    Modell m;
    m.name = "Easy Glider \xC3\xA4";
    m.eingabe.minSpannung = 10;
    m.eingabe.maxSpannung = 13;
    m.eingabe.maxStrom = 25;
    // The order matters: positions 1 and 2 are expected in the text as "--typ NiMH,LiPo".
    m.typen.an = {false, true, true, false};
    m.bedingungen = {{spalteFlugzeit, Vergleich::mindestens, 6}, {spalteErwaermung, Vergleich::hoechstens, 30.5}};
    Annahmen& a = m.eingabe.annahmen;
    a.verbindungMilliohm = 0.25;
    a.zusatzGewichtGramm = 1.5;
    a.waerme[Chemie::liPo] = 960;
    // One step each by current, percentage and power, so that a load kind mixed up on the way
    // shows as a difference.
    a.flug.profil = {{10, LastArt::strom, 40}, {120, LastArt::prozent, 35}, {60, LastArt::leistung, 250.5}};
    // The inner quotes must be escaped in the text and restored on reading, or the value would end
    // early.
    a.flug.profilName = "Flugprotokoll Sonntag \"2\"";
    a.flug.landungMinuten = 6.5;
    a.flug.abschaltung[Chemie::liPo] = 3.3;
    a.flug.tMax[Chemie::niMH] = 55;
    // Begins with a dash as an option does, yet must come back as a value.
    a.flug.startTemperatur = -5;
    a.flug.kuehlung = 0.02;
    a.flug.spitzenzeit = 8;
    m.weitereSpalten = {spalteFlugzeit, spalteEnergie};
    m.alle = true;
    m.sortierSpalte = 8;
    m.profilDatei = "profile/segler.csv";
    // Without quotes in the text, the space would split this path in two.
    m.protokoll = "logs/sonntag 2.csv";
    m.protokollLast = "leistung";
    m.protokollFlug = 2;
    // The equals signs, brackets and comma all belong to one value, which must come back whole.
    m.protokollSpalten = "Zeit=1[ms],Strom=Ampere";
    m.wieGeloggt = true;
    return m;
}

TEST(ModellDatei, SchreibenUndLesen)
{
    const Modell m = volleModell();
    const std::string text = modellText(m);
    // rfind from position 0 can match only at the very start, so 0 means that the text begins with
    // this prefix. Later options are not pinned literally; the comparison after reading covers
    // them.
    EXPECT_EQ(text.rfind("# Zellomat-Modell: Easy Glider \xC3\xA4\n--min 10\n--max 13\n--strom 25\n--typ NiMH,LiPo\n"
                         "--bedingung \"Flugzeit >= 6\"\n",
                         0),
              0U)
        << text;
    Meldung fehler;
    const auto gelesen = modellLesen(text, Sprache::deutsch, fehler);
    // ASSERT, not EXPECT: dereferencing an empty optional below would be undefined behaviour.
    ASSERT_TRUE(gelesen.has_value()) << meldungsText(fehler, Sprache::deutsch);
    EXPECT_EQ(*gelesen, m);
    // The defaults too.
    const auto leer = modellLesen(modellText(Modell{}), Sprache::deutsch, fehler);
    ASSERT_TRUE(leer.has_value()) << meldungsText(fehler, Sprache::deutsch);
    EXPECT_EQ(*leer, Modell{});
}

// By hand: CR LF, a byte-order mark, comments, "=", a decimal comma, a
// quoted value with an escaped quote in the name-less file.
TEST(ModellDatei, VonHand)
{
    // Receives which options the text itself named, something the model alone cannot tell when a
    // given value equals the default.
    ModellOptionen gesetzt;
    Meldung fehler;
    const auto m = modellLesen("\xEF\xBB\xBF# mein Segler\r\n\r\n--min=9\r\n--strom 30\r\n--landung 5,5\r\n"
                               "--bedingung \"Flugzeit >= 4\"\r\n--waerme LiPo=900\r\n--spalten Flugzeit,12\r\n",
                               Sprache::deutsch, fehler, &gesetzt);
    ASSERT_TRUE(m.has_value()) << meldungsText(fehler, Sprache::deutsch);
    // A plain comment is no name, unlike the "# Zellomat-Modell:" header that the writer puts
    // first.
    EXPECT_EQ(m->name, "");
    EXPECT_EQ(m->eingabe.minSpannung, 9);
    // --max is absent from the text, so the default of Generierung must remain.
    EXPECT_EQ(m->eingabe.maxSpannung, Generierung{}.maxSpannung);
    EXPECT_EQ(m->eingabe.maxStrom, 30);
    EXPECT_EQ(m->eingabe.annahmen.flug.landungMinuten, 5.5);
    ASSERT_EQ(m->bedingungen.size(), 1U);
    EXPECT_EQ(m->bedingungen[0].spalte, spalteFlugzeit);
    EXPECT_EQ(m->eingabe.annahmen.waerme[Chemie::liPo], 900);
    // A column may be given by name or by number in the same list: 12 yields spalteEnergie.
    EXPECT_EQ(m->weitereSpalten, (std::vector<int>{spalteFlugzeit, spalteEnergie}));
    EXPECT_TRUE(gesetzt.min && gesetzt.strom && gesetzt.bedingung && gesetzt.waerme && gesetzt.spalten);
    EXPECT_FALSE(gesetzt.max || gesetzt.typ || gesetzt.tmax);
}

// One refused text and its full message in both languages, as UTF-8. The name becomes part of the
// test's name, so it must be unique and made of characters that GoogleTest allows there.
struct FehlerFall {
    const char* name;
    const char* text;
    const char* deutsch;
    const char* englisch;
};

class ModellFehlerTest : public ::testing::TestWithParam<FehlerFall> {};

// Reads the same text once per language into the same Meldung, so the second failure must replace
// what the first left behind.
TEST_P(ModellFehlerTest, NenntZeileUndGrund)
{
    const FehlerFall& f = GetParam();
    Meldung fehler;
    EXPECT_FALSE(modellLesen(f.text, Sprache::deutsch, fehler).has_value());
    EXPECT_EQ(meldungsText(fehler, Sprache::deutsch), f.deutsch);
    EXPECT_FALSE(modellLesen(f.text, Sprache::englisch, fehler).has_value());
    EXPECT_EQ(meldungsText(fehler, Sprache::englisch), f.englisch);
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, ModellFehlerTest,
    ::testing::Values(
        // The options that make another output, or read another model,
        // are not a model's.
        FehlerFall{"Unbekannt", "--min 8\n--verlauf \"Sanyo 2400 8s1p\"\n",
                   "Zeile 2: unbekannte Option \xE2\x80\x9E--verlauf\xE2\x80\x9C.", "line 2: unknown option \"--verlauf\"."},
        FehlerFall{"ProfilZeigen", "--show-profile\n", "Zeile 1: unbekannte Option \xE2\x80\x9E--show-profile\xE2\x80\x9C.",
                   "line 1: unknown option \"--show-profile\"."},
        FehlerFall{"AlsFalsch", "--as watt\n", "Zeile 1: \xE2\x80\x9Ewatt\xE2\x80\x9C ist f\xC3\xBCr --as kein g\xC3\xBCltiger Wert.",
                   "line 1: \"watt\" is not a valid value for --as."},
        FehlerFall{"FlugAbEins", "--protokoll-flug 0\n",
                   "Zeile 1: \xE2\x80\x9E" "0\xE2\x80\x9C ist f\xC3\xBCr --protokoll-flug kein g\xC3\xBCltiger Wert.",
                   "line 1: \"0\" is not a valid value for --protokoll-flug."},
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

// Every option of the command line's table that a model takes, by its
// English name too; --energie, --mehr and --flug add their columns, which
// the window then ticks.
TEST(ModellDatei, OptionenDerKommandozeile)
{
    // The lambdas in the table capture nothing, so they convert to this plain function pointer.
    struct Fall {
        const char* text;
        bool (*pruefe)(const Modell&);
    };
    // Each entry pairs a small model text with a check of the fields it must set. Column names
    // resolve to numbers, so "--sort Gewicht" gives 3. For --mehr the expected count is computed
    // from the column constants and follows when columns are added between them.
    const std::vector<Fall> faelle = {
        {"--all\n", [](const Modell& m) { return m.alle; }},
        {"--alle\n", [](const Modell& m) { return m.alle; }},
        {"--sort Gewicht\n", [](const Modell& m) { return m.sortierSpalte == 3; }},
        {"--energy\n", [](const Modell& m) { return m.energie && m.weitereSpalten == std::vector<int>{spalteEnergie, spalteEnergiedichte}; }},
        {"--mehr\n", [](const Modell& m) { return m.mehr && m.weitereSpalten.size() == static_cast<std::size_t>(spaltenMitMehr - ersteWeitereSpalte); }},
        {"--flight\n", [](const Modell& m) { return m.flug && m.weitereSpalten.front() == spalteFlugzeit && m.weitereSpalten.back() == spalteTmax; }},
        {"--cells-csv\n", [](const Modell& m) { return m.zellenCsv; }},
        {"--profile-file p.csv\n", [](const Modell& m) { return m.profilDatei == std::string("p.csv"); }},
        {"--log \"a b.csv\"\n--as power\n--log-flight 3\n--log-columns \"time=1\"\n--as-logged\n",
         [](const Modell& m) {
             // The English word "power" is stored as "leistung", so the model is the same
             // whichever language it was typed in.
             return m.protokoll == std::string("a b.csv") && m.protokollLast == std::string("leistung") &&
                    m.protokollFlug == 3 && m.protokollSpalten == std::string("time=1") && m.wieGeloggt;
         }},
        {"--landing 6,5\n--cutoff LiPo=3.3\n--cooling 0.1\n--peak-time 5\n--tstart 10\n--tmax LiPo=50\n",
         [](const Modell& m) {
             // Takes the decimal comma in "6,5" and the point in "3.3" within one text.
             const FlugAnnahmen& f = m.eingabe.annahmen.flug;
             return f.landungMinuten == 6.5 && f.abschaltung[Chemie::liPo] == 3.3 && f.kuehlung == 0.1 &&
                    f.spitzenzeit == 5 && f.startTemperatur == 10 && f.tMax[Chemie::liPo] == 50;
         }},
        {"--min-voltage 9\n--max-voltage 11\n--current 30\n--types LiPo\n--condition \"Gewicht <= 300\"\n",
         [](const Modell& m) {
             return m.eingabe.minSpannung == 9 && m.eingabe.maxSpannung == 11 && m.eingabe.maxStrom == 30 &&
                    m.typen.an == std::array<bool, 4>{false, false, true, false} && m.bedingungen.size() == 1;
         }},
        {"--connection 0.5\n--extra-weight 3\n--heat LiPo=900\n--profile 10s@5A\n",
         [](const Modell& m) {
             const Annahmen& a = m.eingabe.annahmen;
             return a.verbindungMilliohm == 0.5 && a.zusatzGewichtGramm == 3 && a.waerme[Chemie::liPo] == 900 &&
                    a.flug.profil.size() == 1;
         }},
    };
    for (const Fall& f : faelle) {
        // Names the option text in a failure, which otherwise would point to the same line for
        // every entry.
        SCOPED_TRACE(f.text);
        Meldung fehler;
        const auto m = modellLesen(f.text, Sprache::englisch, fehler);
        // Ends the whole test at the first text that is refused; the entries after it are then not
        // tried.
        ASSERT_TRUE(m.has_value()) << meldungsText(fehler, Sprache::englisch);
        EXPECT_TRUE(f.pruefe(*m));
        // What the writer writes reads back the same.
        const auto zurueck = modellLesen(modellText(*m), Sprache::deutsch, fehler);
        // The first reading used English and this one German, so the written text must not depend
        // on the language of the reader.
        ASSERT_TRUE(zurueck.has_value()) << meldungsText(fehler, Sprache::deutsch);
        EXPECT_EQ(*zurueck, *m);
    }
}

}  // namespace
