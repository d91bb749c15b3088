/*
 * Checks conditions of the form column, comparison, limit: how they are evaluated, how they filter
 * a table of packs, and how they are read from and written as text. erfuellt decides on a single
 * value; nurErfuellende and erfuellendeZeilen apply a list of conditions to a PackAnsicht, and
 * wegfallende with staerksteBedingung tell which condition removes the most rows. Comparisons use
 * the rounded value the table shows, and a field without a value meets no condition.
 * bedingungLesen turns user input into a Bedingung or an error message, while bedingungText goes
 * the other way.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/tabelle/bedingungen.h"
#include "core/zellbestand.h"
#include "core/zellen/zelle.h"
#include "tests/core/kernhilfe.h"
#include "testhilfen/testzelle.h"

namespace {

// Name, capacity and weight are what the tests vary; the remaining fields are fixed, so a pack
// passes or drops out because of these arguments and the current set on the view.
zelle pack(const char* name, std::int32_t kapazitaet, float gewicht, float spannung = 11.1F)
{
    return testpack(name, "3s1p",
                    {.gewicht = gewicht,
                     .spannung = spannung,
                     .kapazitaet = kapazitaet,
                     .ri = 0.03F,
                     .maxStromDauer = 20.0F,
                     .maxStromKurz = 0.0F,
                     .preis = 10.0F,
                     .anbieter = "",
                     .typ = "LiPo"});
}

// Keeps the order of the view, so comparing the names also proves that filtering does not reorder
// the packs.
std::vector<std::string> namen(const PackAnsicht& a)
{
    std::vector<std::string> aus;
    for (const auto& p : a.packs) aus.push_back(p.getName());
    return aus;
}

}  // namespace

TEST(Bedingungen, JederVergleichAmAngezeigtenWert)
{
    struct Fall {
        const char* name;
        std::optional<double> wert;
        Vergleich vergleich;
        double grenze;
        bool erfuellt;
    };
    // Equality meets both comparisons. The limits -1e300 and 1e300 would let practically any
    // number through, so the last two cases can fail only because the value is absent.
    const std::vector<Fall> faelle = {
        {"mindestensDarueber", 4.1, Vergleich::mindestens, 4.0, true},
        {"mindestensGleich", 4.0, Vergleich::mindestens, 4.0, true},
        {"mindestensDarunter", 3.9, Vergleich::mindestens, 4.0, false},
        {"hoechstensDarunter", 199.9, Vergleich::hoechstens, 200.0, true},
        {"hoechstensGleich", 200.0, Vergleich::hoechstens, 200.0, true},
        {"hoechstensDarueber", 200.1, Vergleich::hoechstens, 200.0, false},
        {"negativ", -0.5, Vergleich::hoechstens, 0.0, true},
        {"ohneWertMindestens", std::nullopt, Vergleich::mindestens, -1e300, false},
        {"ohneWertHoechstens", std::nullopt, Vergleich::hoechstens, 1e300, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(erfuellt(Bedingung{spalteEntladezeit, f.vergleich, f.grenze}, f.wert), f.erfuellt);
    }
}

TEST(Bedingungen, AnsichtNurMitErfuellenden)
{
    // Discharge times at 10 A: a 3.996 min (shown 4.0), b 3.9, c 6.0, d 4.2;
    // weights 180, 200.04 (shown 200.0), 210, 0 (no energy density).
    PackAnsicht a;
    // Run time in minutes is capacity in Ah times 60 divided by the current, so at 10 A it is mAh
    // times 0.006: 666 gives 3.996, which is shown as 4.0 and meets a minimum of 4.
    a.packs = {pack("a", 666, 180.0F), pack("b", 650, 200.04F), pack("c", 1000, 210.0F), pack("d", 700, 0.0F)};
    a.maxStrom = 10;
    const Bedingung zeit{spalteEntladezeit, Vergleich::mindestens, 4.0};
    const Bedingung gewicht{spalteGewicht, Vergleich::hoechstens, 200.0};
    // The limit 0 excludes no real energy density; it removes just the pack that has none, d with
    // weight 0.
    const Bedingung dichte{spalteEnergiedichte, Vergleich::mindestens, 0.0};
    const Bedingung erwaermung{spalteErwaermung, Vergleich::hoechstens, 1000.0};

    struct Fall {
        const char* name;
        std::vector<Bedingung> bedingungen;
        std::vector<std::string> erwartet;
    };
    // Conditions are joined by "and": zeit drops b, gewicht drops c, and both together leave a and
    // d. A weight of 0 is still a value, so d passes a maximum weight although its energy density
    // is empty.
    const std::vector<Fall> faelle = {
        {"keine", {}, {"a", "b", "c", "d"}},
        {"zeitWieAngezeigt", {zeit}, {"a", "c", "d"}},
        {"gewichtWieAngezeigt", {gewicht}, {"a", "b", "d"}},
        {"beide", {zeit, gewicht}, {"a", "d"}},
        // A pack without a value does not meet a condition on it.
        {"ohneWert", {dichte}, {"a", "b", "c"}},
        {"ohneWertPackwert", {zeit, erwaermung}, {"a", "c"}},
        {"nurOhneGewicht", {zeit, Bedingung{spalteGewicht, Vergleich::hoechstens, 100.0}}, {"d"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const PackAnsicht gefiltert = nurErfuellende(a, f.bedingungen);
        EXPECT_EQ(namen(gefiltert), f.erwartet);
        // The row list and the filtered view are two ways to the same answer and must agree in
        // size.
        EXPECT_EQ(static_cast<std::size_t>(gefiltert.zeilen()), erfuellendeZeilen(a, f.bedingungen).size());
        // The current has to travel with the filtered view, because run time and load voltage are
        // computed from it when the text is made.
        EXPECT_EQ(gefiltert.maxStrom, 10);
    }
}

// Each condition counts the packs it leaves out on its own; the one that
// leaves out the most, the first on a tie, is named in both languages.
TEST(Bedingungen, WasJedeBedingungWegnimmt)
{
    // As above: times 4.0 (shown), 3.9, 6.0, 4.2; weights 180, 200.0, 210, 0.
    PackAnsicht a;
    a.packs = {pack("a", 666, 180.0F), pack("b", 650, 200.04F), pack("c", 1000, 210.0F), pack("d", 700, 0.0F)};
    a.maxStrom = 10;
    const Bedingung zeit{spalteEntladezeit, Vergleich::mindestens, 4.0};
    const Bedingung leicht{spalteGewicht, Vergleich::hoechstens, 150.5};
    const Bedingung dichte{spalteEnergiedichte, Vergleich::mindestens, 0.0};
    struct Fall {
        const char* name;
        std::vector<Bedingung> bedingungen;
        std::vector<int> wegfall;
        // An index into bedingungen; it is empty when there are no conditions to choose from.
        std::optional<std::size_t> staerkste;
    };
    const std::vector<Fall> faelle = {
        {"keine", {}, {}, std::nullopt},
        {"eine", {zeit}, {1}, 0},
        // d weighs nothing and so passes the weight.
        {"jedeFuerSich", {zeit, leicht}, {1, 3}, 1},
        {"gleichVieleDieErste", {zeit, dichte}, {1, 1}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The counts are independent and may overlap. With zeit and leicht, b fails both and is
        // counted twice, giving 1 and 3; the sum 4 equals the number of packs, yet d meets both
        // conditions.
        const std::vector<int> wegfall = wegfallende(a, f.bedingungen);
        EXPECT_EQ(wegfall, f.wegfall);
        EXPECT_EQ(staerksteBedingung(wegfall), f.staerkste);
    }

    // The count 4 is passed in by hand, not taken from the table above. The inner message carries
    // its own decimal separator, given when it is built, and is set behind the dash of the outer
    // one.
    const Meldung alle{MeldungsArt::keinPackErfuellt, {}, {}, {wegfallMeldung(leicht, 4, ',')}};
    EXPECT_EQ(meldungsText(alle, Sprache::deutsch),
              "Kein Pack erf\xC3\xBCllt die Bedingungen \xE2\x80\x93 Gewicht \xE2\x89\xA4 150,5: 4 fallen weg.");
    // A count of 1 takes the singular verb in both languages, and a whole limit is written without
    // decimals, 4 rather than 4.0.
    EXPECT_EQ(meldungsText(wegfallMeldung(zeit, 1, '.'), Sprache::englisch), "Run time \xE2\x89\xA5 4: 1 drops out");
    EXPECT_EQ(meldungsText(wegfallMeldung(zeit, 1, ','), Sprache::deutsch), "Entladezeit \xE2\x89\xA5 4: 1 f\xC3\xA4llt weg");
}

TEST(Bedingungen, AnsichtMitNullDivisor)
{
    // Pack b has no capacity: its Preis/Ah is empty and meets no condition
    // on it, while every other field of it still counts.
    PackAnsicht a;
    // Capacity 0 is harmless as a numerator, so b has a run time of 0.0, but as the divisor of the
    // price per Ah it leaves that field empty.
    a.packs = {pack("a", 1000, 100.0F), pack("b", 0, 100.0F), pack("c", 1000, 100.0F), pack("d", 1000, 300.0F)};
    a.maxStrom = 10;
    const std::vector<Bedingung> gewicht = {{spalteGewicht, Vergleich::hoechstens, 100.0}};
    PackAnsicht g = nurErfuellende(a, gewicht);
    EXPECT_EQ(namen(g), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(g.text(1, 8, '.'), "0.0");
    EXPECT_EQ(g.text(1, 10, '.'), "");
    // The note survives the filter because b is still in the view, and it names the zero field
    // together with the column it empties.
    EXPECT_EQ(g.leer, Meldung::nullWert(MeldungsArt::feldLeer, "b", NullFeld::kapazitaet, {spaltePreisProAh}));

    // The row whose field is empty drops out of a condition on that field,
    // and the note goes with it.
    const std::vector<Bedingung> preisAh = {{spaltePreisProAh, Vergleich::hoechstens, 1000.0}};
    g = nurErfuellende(a, preisAh);
    EXPECT_EQ(namen(g), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_FALSE(g.leer);
}

TEST(Bedingungen, LesenGueltig)
{
    struct Fall {
        const char* text;
        Bedingung erwartet;
    };
    // A column may be given by its heading with or without the unit, in either language whatever
    // the language argument is, in any of the letter cases shown, or by number: "8>=10" means
    // column 8 with limit 10. The limit takes a comma or a point. One literal is split after \xA4
    // because a hex escape swallows every hex digit that follows, here the 0.
    const std::vector<Fall> faelle = {
        {"Entladezeit>=4", {spalteEntladezeit, Vergleich::mindestens, 4.0}},
        {"Gewicht<=200", {spalteGewicht, Vergleich::hoechstens, 200.0}},
        {" Entladezeit[min] >= 4,5 ", {spalteEntladezeit, Vergleich::mindestens, 4.5}},
        {"Run time>=4.5", {spalteEntladezeit, Vergleich::mindestens, 4.5}},
        {"8>=10", {spalteEntladezeit, Vergleich::mindestens, 10.0}},
        {"Erw\xC3\xA4rmung<=30", {spalteErwaermung, Vergleich::hoechstens, 30.0}},
        {"temperature rise[K]<=-1,25", {spalteErwaermung, Vergleich::hoechstens, -1.25}},
        {"U>=11", {spalteSpannung, Vergleich::mindestens, 11.0}},
        {"Reserve \xE2\x89\xA5 20", {spalteReserve, Vergleich::mindestens, 20.0}},
        {"Preis/Ah\xE2\x89\xA4" "0.5", {spaltePreisProAh, Vergleich::hoechstens, 0.5}},
        {"Energiedichte>=1e2", {spalteEnergiedichte, Vergleich::mindestens, 100.0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        // Starts with old text so that the check below proves a successful read clears it.
        std::string fehler = "alt";
        const auto b = bedingungLesen(f.text, Sprache::deutsch, fehler);
        ASSERT_TRUE(b.has_value()) << fehler;
        EXPECT_EQ(*b, f.erwartet);
        EXPECT_EQ(fehler, "");
    }
}

TEST(Bedingungen, LesenMitKlaremFehler)
{
    struct Fall {
        const char* text;
        const char* deutsch;
        const char* englisch;
    };
    // Covers each stage of reading: a bad number, including one mixing point and comma or
    // exceeding the range of double, a missing or doubled comparison, an unknown or empty column,
    // and a known column that holds text. In the last case the message shows the heading in the
    // chosen language, even if the user typed the number 1.
    const std::vector<Fall> faelle = {
        {"Entladezeit>=vier", "Bedingung 'Entladezeit>=vier': 'vier' ist keine g\xFCltige Zahl",
         "Condition 'Entladezeit>=vier': 'vier' is not a valid number"},
        {"Entladezeit>=", "Bedingung 'Entladezeit>=': '' ist keine g\xFCltige Zahl",
         "Condition 'Entladezeit>=': '' is not a valid number"},
        {"Gewicht<=1.000,5", "Bedingung 'Gewicht<=1.000,5': '1.000,5' ist keine g\xFCltige Zahl",
         "Condition 'Gewicht<=1.000,5': '1.000,5' is not a valid number"},
        {"Gewicht<=1e999", "Bedingung 'Gewicht<=1e999': '1e999' ist keine g\xFCltige Zahl",
         "Condition 'Gewicht<=1e999': '1e999' is not a valid number"},
        {"Entladezeit=4",
         "Bedingung 'Entladezeit=4': erwartet wird SPALTE>=ZAHL oder SPALTE<=ZAHL, etwa 'Entladezeit>=4'",
         "Condition 'Entladezeit=4': expected COLUMN>=NUMBER or COLUMN<=NUMBER, for example 'Run time>=4'"},
        {"4<=Entladezeit<=6",
         "Bedingung '4<=Entladezeit<=6': erwartet wird SPALTE>=ZAHL oder SPALTE<=ZAHL, etwa 'Entladezeit>=4'",
         "Condition '4<=Entladezeit<=6': expected COLUMN>=NUMBER or COLUMN<=NUMBER, for example 'Run time>=4'"},
        {"Laufzeit>=4", "Bedingung 'Laufzeit>=4': unbekannte Spalte 'Laufzeit'",
         "Condition 'Laufzeit>=4': unknown column 'Laufzeit'"},
        {">=4", "Bedingung '>=4': unbekannte Spalte ''", "Condition '>=4': unknown column ''"},
        {"Name>=4", "Bedingung 'Name>=4': die Spalte 'Name' ist keine Gr\xF6\xDF" "e zum Vergleichen",
         "Condition 'Name>=4': column 'Name' is not a quantity to compare"},
        {"1>=4", "Bedingung '1>=4': die Spalte 'Schaltung' ist keine Gr\xF6\xDF" "e zum Vergleichen",
         "Condition '1>=4': column 'Configuration' is not a quantity to compare"},
        // The user's UTF-8 comes back in code page 1252, as every message.
        {"W\xC3\xA4rme>=4", "Bedingung 'W\xE4rme>=4': unbekannte Spalte 'W\xE4rme'",
         "Condition 'W\xE4rme>=4': unknown column 'W\xE4rme'"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        std::string fehler;
        EXPECT_EQ(bedingungLesen(f.text, Sprache::deutsch, fehler), std::nullopt);
        EXPECT_EQ(fehler, f.deutsch);
        // Reuses the string that still holds the German message, so the error has to replace the
        // old text, not be appended to it.
        EXPECT_EQ(bedingungLesen(f.text, Sprache::englisch, fehler), std::nullopt);
        EXPECT_EQ(fehler, f.englisch);
    }
}

TEST(Bedingungen, SpaltenUndTexte)
{
    // Name, Schaltung and Anbieter, columns 0, 1 and 11, are text and therefore missing; column 20
    // is not offered either.
    EXPECT_EQ(bedingungsSpalten(),
              (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23}));
    EXPECT_EQ(bedingungText({spalteEntladezeit, Vergleich::mindestens, 4.0}, Sprache::deutsch, ','),
              "Entladezeit mindestens 4 min");
    // These texts are in code page 1252, where \xF6 is one byte. The literal is split because the
    // c after it would otherwise count as part of the hex escape.
    EXPECT_EQ(bedingungText({spalteErwaermung, Vergleich::hoechstens, 30.5}, Sprache::deutsch, ','),
              "Erw\xE4rmung h\xF6" "chstens 30,5 K");
    EXPECT_EQ(bedingungText({spalteErwaermung, Vergleich::hoechstens, 30.5}, Sprache::englisch, '.'),
              "Temperature rise at most 30.5 K");
    // The decimal separator is an argument of its own and does not follow from the language:
    // German text with a point is valid.
    EXPECT_EQ(bedingungText({spaltePreisProAh, Vergleich::hoechstens, 0.5}, Sprache::deutsch, '.'),
              "Preis/Ah h\xF6" "chstens 0.5 \x80/Ah");
    EXPECT_EQ(bedingungText({spalteKapazitaet, Vergleich::mindestens, 2200}, Sprache::englisch, '.'),
              "Capacity at least 2200 mAh");
}
