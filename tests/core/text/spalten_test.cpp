/*
 * Holds the column table to three things: header texts by index in German and English, the better
 * direction of each column, and the way back from a name or number to the index. The tests walk
 * the indices 0 to spaltenGesamt - 1, so adding or moving a column means changing the expected
 * lists here as well. Headers are code page 1252 bytes, while the lookup also takes UTF-8 input.
 * An unknown index gives an empty header, and an unknown name gives an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/tabelle/ergebnis.h"
#include "core/text/spalten.h"

namespace {

// Cuts from the first '[' to the end, brackets included: "Preis[\x80]" gives "[\x80]". A header
// without a unit gives an empty string, so two headers without units compare equal.
std::string einheit(std::string_view kopf)
{
    const auto klammer = kopf.find('[');
    return klammer == std::string_view::npos ? std::string() : std::string(kopf.substr(klammer));
}

}  // namespace

TEST(Spalten, DeutscheKoepfeAlsCp1252)
{
    // The position in the list is the column index. "\xB0" and "C" stay separate literals because
    // C is a hex digit and would otherwise be read as part of the escape.
    const std::vector<std::string> erwartet = {
        "Name",        "Schaltung",       "Kapazit\xE4t[mAh]", "Gewicht[g]",
        "U[V]",        "Ulast[V]",        "Idauer[A]",         "Ikurz[A]",
        "Entladezeit[min]", "Preis[\x80]", "Preis/Ah[\x80/Ah]", "Anbieter",
        "Energie[Wh]", "Energiedichte[Wh/kg]", "Leistung[W]",  "Verlust[W]",
        "Wirkungsgrad[%]", "Erw\xE4rmung[K]", "Reserve[%]",
        "Flugzeit[min]", "Grenze", "Rest[%]", "Umin[V]", "Tmax[\xB0" "C]"};
    // Must stop the test on a mismatch, since the loop below indexes erwartet up to spaltenGesamt
    // - 1.
    ASSERT_EQ(erwartet.size(), static_cast<std::size_t>(spaltenGesamt));
    for (int s = 0; s < spaltenGesamt; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(spaltenKopf(s), erwartet[static_cast<std::size_t>(s)]);
        EXPECT_EQ(spaltenKopf(s, Sprache::deutsch), erwartet[static_cast<std::size_t>(s)]);
    }
    // The grid's own array is the first part of the table.
    for (int s = 0; s < spaltenAnzahl; ++s) EXPECT_EQ(spaltenKoepfe[static_cast<std::size_t>(s)], spaltenKopf(s));
    // One index below the range and one just past it, both giving an empty text.
    EXPECT_EQ(spaltenKopf(-1), "");
    EXPECT_EQ(spaltenKopf(spaltenGesamt, Sprache::englisch), "");
}

TEST(Spalten, EnglischeKoepfeBehaltenDieEinheit)
{
    EXPECT_EQ(spaltenKopf(spalteSchaltung, Sprache::englisch), "Configuration");
    EXPECT_EQ(spaltenKopf(spalteUlast, Sprache::englisch), "V under load[V]");
    EXPECT_EQ(spaltenKopf(spalteIdauer, Sprache::englisch), "I cont.[A]");
    EXPECT_EQ(spaltenKopf(spaltePreis, Sprache::englisch), "Price[\x80]");
    for (int s = 0; s < spaltenGesamt; ++s) {
        SCOPED_TRACE(s);
        const std::string& de = spaltenKopf(s, Sprache::deutsch);
        const std::string& en = spaltenKopf(s, Sprache::englisch);
        // For a column without a unit, such as Name, the unit comparison alone would also pass
        // with an empty header.
        EXPECT_FALSE(en.empty());
        EXPECT_EQ(einheit(en), einheit(de));
        // No German letter slips into an English header.
        for (const char c : en) EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80 || c == '\x80' || c == '\xB0') << en;
    }
}

TEST(Spalten, Richtungen)
{
    // Every index must turn up in exactly one list: 13 + 6 + 5 makes the 24 columns.
    std::vector<int> mehr, weniger, keins;
    for (int s = 0; s < spaltenGesamt; ++s) {
        switch (besserRichtung(s)) {
        case Besser::mehr: mehr.push_back(s); break;
        case Besser::weniger: weniger.push_back(s); break;
        case Besser::keins: keins.push_back(s); break;
        }
    }
    EXPECT_EQ(mehr, (std::vector<int>{2, 5, 6, 7, 8, 12, 13, 14, 16, 18, 19, 21, 22}));
    EXPECT_EQ(weniger, (std::vector<int>{3, 9, 10, 15, 17, 23}));
    EXPECT_EQ(keins, (std::vector<int>{0, 1, 4, 11, 20}));
    EXPECT_EQ(besserRichtung(spaltenGesamt), Besser::keins);
}

TEST(Spalten, JederKopfFindetSeineSpalte)
{
    // Also proves that no two columns share a name in the compared form.
    for (int s = 0; s < spaltenGesamt; ++s) {
        for (const Sprache sprache : {Sprache::deutsch, Sprache::englisch}) {
            const std::string& kopf = spaltenKopf(s, sprache);
            SCOPED_TRACE(kopf);
            EXPECT_EQ(spalteNachName(kopf), s);
            // The name without its unit must do as well. For a header without '[' find returns
            // npos, and substr then keeps the whole text.
            EXPECT_EQ(spalteNachName(kopf.substr(0, kopf.find('['))), s);
            EXPECT_EQ(spalteNachName(std::to_string(s)), s);
        }
    }
}

TEST(Spalten, NameVomBenutzer)
{
    struct Fall {
        const char* eingabe;
        std::optional<int> spalte;
    };
    // Case, outer spaces and the spelling of umlauts do not matter, but a unit that is given must
    // be the column's own: "entladezeit[min]" is 8, "Entladezeit[h]" is nothing. A part of a name
    // such as "Entlade" is not enough. Numbers count as indices, with leading zeros allowed, up to
    // 23.
    const std::vector<Fall> faelle = {
        {"Entladezeit", 8},
        {"entladezeit[min]", 8},
        {"ENTLADEZEIT [min]", 8},
        {"  Entladezeit  ", 8},
        {"Run time", 8},
        {"runtime[MIN]", 8},
        {"Kapazit\xC3\xA4t", 2},          // UTF-8, as typed in a terminal
        {"Kapazit\xE4t[mAh]", 2},         // code page 1252
        {"KAPAZIT\xC3\x84T", 2},          // upper-case umlaut
        {"Kapazitaet", 2},
        {"Erw\xC3\xA4rmung[K]", 17},
        {"erwaermung", 17},
        {"Temperature rise", 17},
        {"I cont", 6},
        {"Icont", 6},
        {"idauer", 6},
        {"Preis[\xE2\x82\xAC]", 9},       // the euro sign in UTF-8
        {"Preis", 9},
        {"Preis/Ah", 10},
        {"price/ah[\xE2\x82\xAC/ah]", 10},
        {"Configuration", 1},
        {"U", 4},
        {"Voltage", 4},
        {"V under load", 5},
        {"Energie", 12},
        {"Energy density", 13},
        {"Leistung[W]", 14},
        {"loss", 15},
        {"Wirkungsgrad", 16},
        {"Headroom[%]", 18},
        {"0", 0},
        {"08", 8},
        {"18", 18},
        // Not a column.
        {"23", 23},
        {"24", std::nullopt},
        {"Flugzeit", spalteFlugzeit},
        {"flight time[min]", spalteFlugzeit},
        {"Limit", spalteGrenze},
        {"Tmax", spalteTmax},
        {"-1", std::nullopt},
        {"100", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"Entlade", std::nullopt},
        {"Entladezeit[h]", std::nullopt},
        {"Gewicht[kg]", std::nullopt},
        {"Zeit", std::nullopt},
        {"[min]", std::nullopt},
        {"8x", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        // Compares optionals, so "no column" cannot be mistaken for column 0.
        EXPECT_EQ(spalteNachName(f.eingabe), f.spalte);
    }
}
