/*
 * Checks how flight profiles are read from one line of text and from a table, and that written
 * profiles read back unchanged. Both readers return an optional profile and report a problem
 * through a Meldung, which the tests render in German and English. The parameterised tests share
 * one check, which takes an empty expected profile to mean that reading must fail. The last test
 * runs the writers' output through the same readers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/flug/flugprofil.h"

namespace {

// Either profil is filled and both messages are empty, or profil is empty and both messages are
// given; a reader that returned an empty profile could not be described here.
struct LeseFall {
    const char* name;
    std::string text;
    std::vector<FlugAbschnitt> profil;  // empty: an error
    std::string deutsch;                // the error, German
    std::string englisch;               // the error, English
};

class ProfilText : public ::testing::TestWithParam<LeseFall> {};

// A profile read, or its error in both languages when none is expected.
void pruefe(const std::optional<std::vector<FlugAbschnitt>>& profil, const Meldung& fehler,
            const std::vector<FlugAbschnitt>& soll, const std::string& deutsch, const std::string& englisch)
{
    // The expected profile picks the branch. On an unexpected failure the reader's own message is
    // printed, so the log shows why the text was refused.
    if (soll.empty()) {
        ASSERT_FALSE(profil.has_value());
        EXPECT_EQ(meldungsText(fehler, Sprache::deutsch), deutsch);
        EXPECT_EQ(meldungsText(fehler, Sprache::englisch), englisch);
    } else {
        ASSERT_TRUE(profil.has_value()) << meldungsText(fehler, Sprache::deutsch);
        EXPECT_EQ(*profil, soll);
    }
}

TEST_P(ProfilText, Liest)
{
    const LeseFall& f = GetParam();
    Meldung fehler;
    const auto profil = profilLesen(f.text, fehler);
    pruefe(profil, fehler, f.profil, f.deutsch, f.englisch);
}

// Common tails of the invalid-segment message. The German closing quote is left to the cases,
// while the English tail begins with its own.
const std::string ungueltig = " ist ung\xC3\xBCltig (erwartet: Dauer in s, @, Last mit A, W oder %, etwa 10s@35A)";
const std::string invalid = "\" is invalid (expected duration in s, @, load with A, W or %, as in 10s@35A)";

// A comma always separates segments, so 10s@2,5A is read as 10s@2 and 5A, and the first is refused
// for its missing unit. The unit s may be left out, and a 0 s segment is fine as long as the whole
// profile lasts longer. String literals are split after a byte escape because a following digit or
// a letter such as D would be read as part of it.
INSTANTIATE_TEST_SUITE_P(
    Flug, ProfilText,
    ::testing::Values(
        LeseFall{"DreiArten",
                 "10s@100A,120s@35%,60s@250W",
                 {{10, LastArt::strom, 100}, {120, LastArt::prozent, 35}, {60, LastArt::leistung, 250}},
                 "",
                 ""},
        LeseFall{"BlankUndDezimalpunkt", " 2.5 s @ 12.5 A , 0s@1W,3@4%",
                 {{2.5, LastArt::strom, 12.5}, {0, LastArt::leistung, 1}, {3, LastArt::prozent, 4}}, "", ""},
        LeseFall{"DezimalkommaTrenntAbschnitte", "10s@2,5A", {},
                 "Profilabschnitt \xE2\x80\x9E" "10s@2\xE2\x80\x9C" + ungueltig, "profile segment \"10s@2" + invalid},
        LeseFall{"OhneEinheit", "10s@5", {}, "Profilabschnitt \xE2\x80\x9E" "10s@5\xE2\x80\x9C" + ungueltig,
                 "profile segment \"10s@5" + invalid},
        LeseFall{"OhneAt", "10s", {}, "Profilabschnitt \xE2\x80\x9E" "10s\xE2\x80\x9C" + ungueltig,
                 "profile segment \"10s" + invalid},
        LeseFall{"Leer", "", {}, "Profilabschnitt \xE2\x80\x9E\xE2\x80\x9C" + ungueltig, "profile segment \"" + invalid},
        LeseFall{"Unendlich", "inf@5A", {}, "Profilabschnitt \xE2\x80\x9E" "inf@5A\xE2\x80\x9C" + ungueltig,
                 "profile segment \"inf@5A" + invalid},
        LeseFall{"NegativeLast", "10s@-5A", {},
                 "Profilabschnitt \xE2\x80\x9E" "10s@-5A\xE2\x80\x9C hat einen negativen Wert",
                 "profile segment \"10s@-5A\" has a negative value"},
        LeseFall{"NegativeDauer", "5s@1A,-3s@5A", {},
                 "Profilabschnitt \xE2\x80\x9E-3s@5A\xE2\x80\x9C hat einen negativen Wert",
                 "profile segment \"-3s@5A\" has a negative value"},
        LeseFall{"NullSekunden", "0s@5A,0@3W", {}, "das Profil dauert 0 s", "the profile lasts 0 s"}),
    [](const auto& info) { return std::string(info.param.name); });

// As LeseFall, with the content of a table in datei, not a file name.
struct DateiFall {
    const char* name;
    std::string datei;
    std::vector<FlugAbschnitt> profil;
    std::string deutsch;
    std::string englisch;
};

class ProfilDatei : public ::testing::TestWithParam<DateiFall> {};

TEST_P(ProfilDatei, Liest)
{
    const DateiFall& f = GetParam();
    Meldung fehler;
    const auto profil = profilDateiLesen(f.datei, fehler);
    pruefe(profil, fehler, f.profil, f.deutsch, f.englisch);
}

// Three differently laid out tables must all give this profile.
const std::vector<FlugAbschnitt> zwei = {{10, LastArt::strom, 35.5}, {60, LastArt::leistung, 250}};

INSTANTIATE_TEST_SUITE_P(
    Flug, ProfilDatei,
    ::testing::Values(
        DateiFall{"DeutschSemikolon", "\xEF\xBB\xBF\"Dauer[s]\";\"Last\"\r\n10;35,5A\r\n60;250W\r\n", zwei, "", ""},
        DateiFall{"EnglischKomma", "Duration[s],Load\n10,35.5A\n60,250 W\n", zwei, "", ""},
        DateiFall{"SpaltenVertauscht", "Last\tDauer\n35.5A\t10\n250W\t60\n", zwei, "", ""},
        DateiFall{"OhneKopf", "10;35A\n", {},
                  "die Profiltabelle braucht die Spalten \xE2\x80\x9E" "Dauer[s]\xE2\x80\x9C und \xE2\x80\x9E" "Last\xE2\x80\x9C",
                  "the profile table needs the columns \"Duration[s]\" and \"Load\""},
        DateiFall{"FalscheZeile", "Dauer[s];Last\n10;35A\n20;viel\n", {},
                  "Zeile 3: Profilabschnitt \xE2\x80\x9E" "20@viel\xE2\x80\x9C" + ungueltig,
                  "Line 3: profile segment \"20@viel" + invalid}),
    [](const auto& info) { return std::string(info.param.name); });

// What the window writes reads back to the same segments, as text (the
// settings) and as a table in either language (--profil-datei).
TEST(ProfilSchreiben, LiestZurueck)
{
    // Chosen to be hard to write exactly: 17 significant digits, a third, and the smallest and
    // largest positive doubles. The 0 s segment must survive as well, not be dropped as having no
    // effect.
    const std::vector<std::vector<FlugAbschnitt>> profile = {
        {{60, LastArt::prozent, 100}},
        {{10, LastArt::prozent, 100}, {20, LastArt::prozent, 60}, {10, LastArt::prozent, 90}, {20, LastArt::prozent, 40}},
        {{0.1, LastArt::strom, 12.345678901234567}, {0, LastArt::leistung, 250}, {1e-7, LastArt::leistung, 0.3}},
        {{86400, LastArt::strom, 0}, {1.0 / 3, LastArt::leistung, 1234567.25}},
        // Beyond 32 digits before and after the point.
        {{1, LastArt::strom, 2.2222222222222223e57}, {4.9e-324, LastArt::leistung, 1.7976931348623157e308}},
    };
    for (const auto& profil : profile) {
        SCOPED_TRACE(profilText(profil));
        Meldung fehler;
        const auto text = profilLesen(profilText(profil), fehler);
        ASSERT_TRUE(text.has_value()) << meldungsText(fehler, Sprache::deutsch);
        // Compares the numbers exactly, so a writer that rounds to fewer digits than a double
        // needs fails here.
        EXPECT_EQ(*text, profil);
        for (const Sprache sprache : {Sprache::deutsch, Sprache::englisch}) {
            const auto datei = profilDateiLesen(profilDateiText(profil, sprache), fehler);
            ASSERT_TRUE(datei.has_value()) << meldungsText(fehler, Sprache::deutsch);
            EXPECT_EQ(*datei, profil);
        }
    }
    // Reading back would accept other spellings too, so these lines pin the written form: no
    // trailing zeros, and quoted headings with a semicolon in German and a comma in English.
    EXPECT_EQ(profilText({{10, LastArt::strom, 35.5}, {2.5, LastArt::leistung, 250}}), "10s@35.5A,2.5s@250W");
    EXPECT_EQ(profilDateiText({{10, LastArt::prozent, 100}}, Sprache::deutsch), "\"Dauer[s]\";\"Last\"\r\n10;100%\r\n");
    EXPECT_EQ(profilDateiText({{10, LastArt::prozent, 100}}, Sprache::englisch),
              "\"Duration[s]\",\"Load\"\r\n10,100%\r\n");
}

}  // namespace
