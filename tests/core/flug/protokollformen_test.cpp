// Flight logs in the shapes that radios, speed controllers and flight
// controllers write: the header found among comments and unit rows, the
// columns by their spellings, the flights, the checks and the profile.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/flug/flugprotokoll.h"
#include "core/flug/flugprofil.h"

namespace {

using F = ProtokollFeld;

// zuordnung has one role per header cell in file order. An empty zweifel expects that no voltage
// column is reported as doubtful.
struct KopfFall {
    const char* name;
    std::string datei;
    std::vector<ProtokollFeld> zuordnung;
    std::string zweifel;  // the doubtful voltage column's header, if any
};

void PrintTo(const KopfFall& f, std::ostream* os) { *os << f.name; }

class ProtokollSchreibweise : public ::testing::TestWithParam<KopfFall> {};

// The header passes through protokollZerlegen here, the same entry the full reading uses, and the
// doubt is then judged from the mapping that was just derived, not from the header alone.
TEST_P(ProtokollSchreibweise, OrdnetZu)
{
    const KopfFall& f = GetParam();
    const ProtokollDatei d = protokollZerlegen(f.datei);
    const auto z = protokollZuordnung(d.csv);
    EXPECT_EQ(z, f.zuordnung);
    // value_or turns "no doubt" into an empty string so that one comparison covers both outcomes.
    // The reported name comes without its unit: RxBt(V) is expected as RxBt.
    EXPECT_EQ(protokollSpannungZweifel(d.csv, z).value_or(""), f.zweifel);
}

// Several cases belong together because a column's role depends on its neighbours. RxBt is ignored
// beside VFAS, but taken with a doubt when it is the only voltage; Voltage likewise gives way to
// VFAS. Date gets its role only if there is a time column to go with it.
INSTANTIATE_TEST_SUITE_P(
    Flug, ProtokollSchreibweise,
    ::testing::Values(
        // A radio's SD card: date and clock time apart, the pack's voltage
        // as VFAS beside the receiver's and the cells'.
        KopfFall{"Funke", "Date,Time,1RSS(dB),RxBt(V),Curr(A),Capa(mAh),VFAS(V),Cels(V),Thr\n",
                 {F::datum, F::zeitS, F::keines, F::keines, F::stromA, F::keines, F::spannungV, F::keines, F::keines},
                 ""},
        KopfFall{"FunkeNurRxBt", "Date,Time,RxBt(V),Curr(A)\n", {F::datum, F::zeitS, F::spannungV, F::stromA}, "RxBt"},
        KopfFall{"FunkeNurCels", "Time,Cels(V),Curr(A)\n", {F::zeitS, F::spannungV, F::stromA}, "Cels"},
        KopfFall{"DatumOhneZeitZaehltNicht", "Date,Curr\n", {F::keines, F::stromA}, ""},
        KopfFall{"Flugregler", "loopIteration,time (us),vbatLatest (V),amperageLatest (A)\n",
                 {F::keines, F::zeitUs, F::spannungV, F::stromA}, ""},
        KopfFall{"FlugreglerMikro", "time (\xC2\xB5s),vbat,amperage\n", {F::zeitUs, F::spannungV, F::stromA}, ""},
        KopfFall{"Batterienachricht", "TimeUS,Instance,Volt,VoltR,Curr,CurrTot\n",
                 {F::zeitUs, F::keines, F::spannungV, F::keines, F::stromA, F::keines}, ""},
        KopfFall{"TimeMsUndTimestamp", "TimeMS,Amps,Voltage\n", {F::zeitMs, F::stromA, F::spannungV}, ""},
        KopfFall{"Timestamp", "Timestamp,Current,Voltage\n", {F::zeitMs, F::stromA, F::spannungV}, ""},
        // A speed controller's own BEC is never the pack's.
        KopfFall{"ReglerMitBec", "Time,BEC Voltage,BEC Current,Voltage,Current\n",
                 {F::zeitS, F::keines, F::keines, F::spannungV, F::stromA}, ""},
        KopfFall{"EinheitNachLeerzeichen", "Zeit ms;Strom mA;Spannung V\n", {F::zeitMs, F::stromMa, F::spannungV}, ""},
        KopfFall{"GrossUndKlein", "TIME [S];CURR [A];VOLT [MV]\n", {F::zeitS, F::stromA, F::spannungMv}, ""},
        KopfFall{"VfasVorVoltage", "t;I;Voltage;VFAS\n", {F::zeitS, F::stromA, F::keines, F::spannungV}, ""},
        KopfFall{"AlteKurzformen", "t;I(A);U(V)\n", {F::zeitS, F::stromA, F::spannungV}, ""},
        KopfFall{"UnbekannteEinheit", "Time [h];Time [s];Current [A]\n", {F::keines, F::zeitS, F::stromA}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// kopfZeile and kopfWiederholt are line numbers of the file, counted from 1 and including comment
// lines. takt is the sampling interval in seconds, or empty if the comments give none that can be
// read.
struct ZerlegFall {
    const char* name;
    std::string datei;
    int kopfZeile;
    std::optional<double> takt;
    std::vector<int> kopfWiederholt;
};

void PrintTo(const ZerlegFall& f, std::ostream* os) { *os << f.name; }

class ProtokollZerlegen : public ::testing::TestWithParam<ZerlegFall> {};

TEST_P(ProtokollZerlegen, FindetKopf)
{
    const ZerlegFall& f = GetParam();
    const ProtokollDatei d = protokollZerlegen(f.datei);
    EXPECT_EQ(d.csv.kopfZeile, f.kopfZeile);
    // The ASSERT makes sure that both optionals agree, so the check of f.takt below is enough
    // before dereferencing d.takt as well.
    ASSERT_EQ(d.takt.has_value(), f.takt.has_value());
    if (f.takt) {
        EXPECT_DOUBLE_EQ(*d.takt, *f.takt);
    }
    EXPECT_EQ(d.kopfWiederholt, f.kopfWiederholt);
}

// The interval is normalised to seconds whatever form the comment uses: 100 ms becomes 0.1, and a
// rate of 4 Hz becomes 1 / 4 = 0.25. A comment with the right words but no number, as in
// KommentarOhneTakt, leaves it empty without spoiling the search for the header.
INSTANTIATE_TEST_SUITE_P(
    Flug, ProtokollZerlegen,
    ::testing::Values(
        ZerlegFall{"KommentareUndTakt", "# Log\n# Sample Time: 0.500\n  Voltage  ,  Current  \nTrue,True\n12,3\n", 3, 0.5,
                   {}},
        ZerlegFall{"TaktInMs", "// Interval = 100 ms\nCurrent;Voltage\n1;2\n", 2, 0.1, {}},
        ZerlegFall{"TaktAlsRate", "# Sample rate: 4 Hz\nCurrent\n1\n", 2, 0.25, {}},
        ZerlegFall{"KommentarOhneTakt", "# Sample Time: bald\nCurrent\n1\n", 2, std::nullopt, {}},
        // The row with the most names is the header, not the slot numbers
        // above it.
        ZerlegFall{"KopfUeberDreiZeilen", "Slot;0;1;2\nZeit;Empfaenger;Strom;Spannung\n[s];[V];[A];[V]\n0,0;5,1;12,5;22,1\n",
                   2, std::nullopt, {}},
        ZerlegFall{"KopfWiederholt", "Time,Current\n0,1\n1,1\nTime,Current\n0,2\n", 1, std::nullopt, {4}},
        ZerlegFall{"BomUndCrLf", "\xEF\xBB\xBFTimestamp,Current\r\n0,1\r\n", 1, std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs the whole path from text to result with the automatic mapping. It uses EXPECT because an
// ASSERT cannot be used in a function that returns a value; after an error the caller goes on with
// a default result, and the message is in the test output.
ProtokollErgebnis lesen(const std::string& datei, ProtokollOptionen o = {})
{
    const ProtokollDatei d = protokollZerlegen(datei);
    Meldung fehler;
    const auto e = protokollLesen(d, protokollZuordnung(d.csv), o, fehler);
    EXPECT_TRUE(e.has_value()) << meldungsText(fehler, Sprache::deutsch);
    return e.value_or(ProtokollErgebnis{});
}

// Keeps the order of the messages, so comparing the returned list checks their wording, number and
// sequence at once.
std::vector<std::string> texte(const std::vector<Meldung>& m, Sprache s)
{
    std::vector<std::string> aus;
    for (const Meldung& x : m) aus.push_back(meldungsText(x, s));
    return aus;
}

// A speed controller's export: comments, a padded header, a flag row, no
// time column, two sessions. Each record counts one interval, the flag
// rows too, since the logger wrote them in its beat.
const std::string regler =
    "# Log file\n# Sample Time: 0.500\n"
    "  Voltage  ,  Ripple  ,  Current  ,  BEC Voltage  ,  BEC Current  \n"
    "True,True,True,True,True\n"
    "12.0,0.1,10.0,5.5,0.4\n12.0,0.1,10.0,5.5,0.4\n12.0,0.1,10.0,5.5,0.4\n"
    "# Session 2\n"
    "  Voltage  ,  Ripple  ,  Current  ,  BEC Voltage  ,  BEC Current  \n"
    "True,True,True,True,True\n"
    "11.5,0.1,20.0,5.5,0.4\n11.5,0.1,20.0,5.5,0.4\n11.5,0.1,20.0,5.5,0.4\n11.5,0.1,20.0,5.5,0.4\n";

// At 0.5 s per record the flag row takes t = 0 and the first flight runs from 0.5 to 1.5 s. The
// second flag row takes 2.0, so the second flight runs from 2.5 to 4.0 s. The charges are 1.0 s *
// 10 A = 10 As against 1.5 s * 20 A = 30 As, which decides the default choice.
TEST(ProtokollFluege, ReglerMitTaktUndZweiSitzungen)
{
    const ProtokollErgebnis e = lesen(regler, {ProtokollLast::leistung});
    ASSERT_EQ(e.fluege.size(), 2U);
    // The second session draws more charge: 1.5 s at 20 A.
    EXPECT_EQ(e.flug, 1U);
    // e.flug is an index from 0, while the texts number the flights from 1. Times are shown in
    // whole seconds with halves rounded up: the starts at 0.5 and 2.5 s read 0:00:01 and 0:00:03,
    // and the 1.5 s duration reads 0:02.
    EXPECT_EQ(texte(e.fluege, Sprache::deutsch),
              (std::vector<std::string>{"Flug 1: ab 0:00:01, 0:01 min, Strom \xC3\x98 10,0 A",
                                        "Flug 2: ab 0:00:03, 0:02 min, Strom \xC3\x98 20,0 A (gew\xC3\xA4hlt)"}));
    // A flag row yields a single message, although its voltage cell holds True as well. The line
    // numbers include the comments and the repeated header, hence 4 and 10.
    EXPECT_EQ(texte(e.zeilen, Sprache::deutsch),
              (std::vector<std::string>{"Zeile 4: Strom \xE2\x80\x9ETrue\xE2\x80\x9C ist keine Zahl",
                                        "Zeile 10: Strom \xE2\x80\x9ETrue\xE2\x80\x9C ist keine Zahl"}));
    EXPECT_EQ(texte(e.zeilen, Sprache::englisch)[0], "Line 4: current \xE2\x80\x9CTrue\xE2\x80\x9D is not a number");
    // Only the chosen flight enters the profile. Its four rows enclose three intervals of 0.5 s,
    // all at 11.5 V * 20 A = 230 W, and equal neighbours merge into one segment.
    EXPECT_EQ(e.profil, (std::vector<FlugAbschnitt>{{1.5, LastArt::leistung, 230}}));
}

// Rows of a 10 Hz log at 10 A with this ground around it.
std::string mitBoden(int vorn, int hinten, double bodenStrom)
{
    std::string s = "Time [ms];Current;Voltage\n";
    int t = 0;
    // Writes one row and moves the clock on by 100 ms, so the rows stay evenly spaced across the
    // change from ground to flight and back.
    const auto zeile = [&](double a) {
        s += std::to_string(t) + ";" + std::to_string(a) + ";12\n";
        t += 100;
    };
    for (int i = 0; i < vorn; ++i) zeile(bodenStrom);
    // The current cycles through 10, 11 and 12 A. That fixes the peak at 12 A and with it the
    // ground threshold at 5 % of 12 A = 0.6 A, which the cases below sit on either side of.
    for (int i = 0; i < 30; ++i) zeile(10 + (i % 3));
    for (int i = 0; i < hinten; ++i) zeile(bodenStrom);
    return s;
}

// dauer is the length of the flight that remains and boden the ground time that was cut off, both
// in seconds.
struct BodenFall {
    const char* name;
    std::string datei;
    bool behalten;
    double dauer;
    double boden;
};

void PrintTo(const BodenFall& f, std::ostream* os) { *os << f.name; }

class ProtokollBoden : public ::testing::TestWithParam<BodenFall> {};

TEST_P(ProtokollBoden, SchneidetAb)
{
    const BodenFall& f = GetParam();
    ProtokollOptionen o;
    o.bodenBehalten = f.behalten;
    const ProtokollErgebnis e = lesen(f.datei, o);
    EXPECT_NEAR(e.dauer, f.dauer, 1e-9);
    EXPECT_NEAR(e.boden, f.boden, 1e-9);
}

// With 20 + 30 + 10 rows the log spans 59 intervals, or 5.9 s, and dauer and boden must add up to
// that: 3.0 + 2.9 when ground is cut, 5.9 + 0 when it is kept or not recognised. Without ground
// rows the last of the 30 flight rows has to close the log itself, which leaves 2.9 s.
INSTANTIATE_TEST_SUITE_P(
    Flug, ProtokollBoden,
    ::testing::Values(
        // 0.4 A is below 5 % of 12 A: 2 s before, 1 s after are cut; the
        // first ground row after the flight closes its last interval.
        BodenFall{"VornUndHinten", mitBoden(20, 10, 0.4), false, 3.0, 2.9},
        BodenFall{"Behalten", mitBoden(20, 10, 0.4), true, 5.9, 0},
        // 0.7 A is above 5 % of the peak: no ground.
        BodenFall{"UeberDerSchwelle", mitBoden(20, 10, 0.7), false, 5.9, 0},
        BodenFall{"OhneBoden", mitBoden(0, 0, 0), false, 2.9, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct FlugFall {
    const char* name;
    std::string datei;
    // Counts from 1, whereas gewaehlt below is an index from 0: asking for flight 2 is expected to
    // select index 1.
    int flug;            // asked for; 0: the default
    std::size_t gewaehlt;
    std::size_t fluege;
};

void PrintTo(const FlugFall& f, std::ostream* os) { *os << f.name; }

class ProtokollFlugwahl : public ::testing::TestWithParam<FlugFall> {};

TEST_P(ProtokollFlugwahl, Waehlt)
{
    const FlugFall& f = GetParam();
    ProtokollOptionen o;
    o.flug = f.flug;
    const ProtokollErgebnis e = lesen(f.datei, o);
    EXPECT_EQ(e.fluege.size(), f.fluege);
    EXPECT_EQ(e.flug, f.gewaehlt);
}

// The default is the flight with the most charge, and the first one on a tie. In Luecke the gap is
// 10.5 s and the charges are 2 s * 5 A = 10 As and 1.5 s * 9 A = 13.5 As, so index 1 wins. In
// Rueckwaerts the step back in time starts a new flight, and 4 s * 5 A = 20 As beats 9 As. VonHand
// picks the flight with less charge, which shows that the request overrides the default.
INSTANTIATE_TEST_SUITE_P(
    Flug, ProtokollFlugwahl,
    ::testing::Values(
        // A gap of more than 10 s splits; exactly 10 s does not.
        FlugFall{"Luecke", "t;I\n0;5\n2;5\n12.5;9\n14;9\n", 0, 1, 2},
        FlugFall{"ZehnSekundenTrennenNicht", "t;I\n0;5\n2;5\n12;9\n14;9\n", 0, 0, 1},
        FlugFall{"Rueckwaerts", "t;I\n10;5\n14;5\n1;9\n2;9\n", 0, 0, 2},
        FlugFall{"GleichstandDerErste", "t;I\n0;5\n2;5\n100;5\n102;5\n", 0, 0, 2},
        FlugFall{"VonHand", "t;I\n0;5\n2;5\n100;1\n102;1\n", 2, 1, 2},
        // A date carries a clock time over midnight.
        FlugFall{"Mitternacht", "Date,Time,Curr\n2024-05-17,23:59:59.0,5\n2024-05-18,00:00:01.0,5\n2024-05-18,00:00:02.0,5\n",
                 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProtokollFluege, FlugGibtEsNicht)
{
    const ProtokollDatei d = protokollZerlegen("t;I\n0;5\n2;5\n");
    Meldung fehler;
    ProtokollOptionen o;
    // One more than a neighbouring number would do as well, but the point is that a request beyond
    // the last flight is an error and does not fall back to the default choice.
    o.flug = 3;
    EXPECT_FALSE(protokollLesen(d, protokollZuordnung(d.csv), o, fehler).has_value());
    EXPECT_EQ(meldungsText(fehler, Sprache::deutsch), "das Protokoll hat keinen Flug 3 (Fl\xC3\xBCge: 1)");
    EXPECT_EQ(meldungsText(fehler, Sprache::englisch), "the log has no flight 3 (flights: 1)");
}

// zeilen are the messages about single rows, hinweise those about the log as a whole. last matters
// because a row without a usable voltage is a problem only when the load is a power.
struct PruefFall {
    const char* name;
    std::string datei;
    ProtokollLast last;
    std::vector<std::string> zeilen;   // German
    std::vector<std::string> hinweise; // German
};

void PrintTo(const PruefFall& f, std::ostream* os) { *os << f.name; }

class ProtokollPruefung : public ::testing::TestWithParam<PruefFall> {};

TEST_P(ProtokollPruefung, NenntZeilen)
{
    const PruefFall& f = GetParam();
    ProtokollOptionen o;
    o.last = f.last;
    const ProtokollErgebnis e = lesen(f.datei, o);
    // Both lists are compared in full, so an unexpected extra message fails a case just as a
    // missing one does.
    EXPECT_EQ(texte(e.zeilen, Sprache::deutsch), f.zeilen);
    EXPECT_EQ(texte(e.hinweise, Sprache::deutsch), f.hinweise);
}

std::string glitchProtokoll()
{
    std::string s = "Time,Curr(A),VFAS(V)\n";
    for (int i = 0; i <= 200; ++i) {
        // Without the value above 1000 A there remain 100 rows of 12 A, 99 of 13 A and the one of
        // 800 A. The middle two of these 200 are 12 and 13, which gives the median of 12.5 A and a
        // limit of 20 * 12.5 = 250 A. Changing the row count or the outliers' positions can shift
        // the median and so the expected text.
        const std::string a = i == 3 ? "130000000" : i == 98 ? "800" : i % 2 == 0 ? "12" : "13";
        s += std::to_string(i) + "," + a + ",16\n";
    }
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Flug, ProtokollPruefung,
    ::testing::Values(
        // The median of the 200 rows up to 1000 A is 12.5 A: 800 A is above 20 times it.
        PruefFall{"Glitch", glitchProtokoll(), ProtokollLast::strom,
                  {"Zeile 5: Strom 130000000 A \xC3\xBC" "ber 1000 A",
                   "Zeile 100: Strom 800 A \xC3\xBC" "ber dem 20-Fachen des Medians des Flugs (12,5 A)"},
                  {}},
        // A voltage outside 0.5-1000 V is missing: kept as current, skipped as power.
        PruefFall{"SpannungFehltAlsStrom", "t;I;U\n0;10;12\n1;10;0,1\n2;10;12\n3;0;12\n", ProtokollLast::strom, {}, {}},
        PruefFall{"SpannungFehltAlsLeistung", "t;I;U\n0;10;12\n1;10;0,1\n2;10;\n3;0;12\n", ProtokollLast::leistung,
                  {"Zeile 3: keine Spannung zwischen 0,5 und 1000 V (\xE2\x80\x9E" "0,1\xE2\x80\x9C)",
                   "Zeile 4: keine Spannung zwischen 0,5 und 1000 V"},
                  {}},
        PruefFall{"ZehnfacheSpannung", "t;I;U\n0;10;248\n1;10;248\n2;10;248\n", ProtokollLast::strom, {},
                  {"Spannung \xC3\x98 248,0 V passt zu keinem Pack aus 1 bis 24 Zellen \xE2\x80\x93 Spannung 10-mal zu hoch?"}},
        PruefFall{"SpannungAusRxBt", "Time,RxBt(V),Curr(A)\n0,5.0,10\n1,5.0,10\n", ProtokollLast::strom, {},
                  {"Spannung aus RxBt \xE2\x80\x93 bitte pr\xC3\xBC" "fen"}},
        PruefFall{"LeereUndUnlesbareWerte", "t;I\n0;10\n1;\n;5\nx;5\n2;10\n3;0\n", ProtokollLast::strom,
                  {"Zeile 3: kein Wert f\xC3\xBCr Strom", "Zeile 4: kein Wert f\xC3\xBCr Zeit",
                   "Zeile 5: Zeit \xE2\x80\x9Ex\xE2\x80\x9C ist keine Zahl"},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProtokollKennzahlen, Zusammenfassung)
{
    // 822 s at 6.5 A mean (5 A and 8 A alternating per 10 s... here per
    // half), peak 12.2 A in one second, 12 V.
    std::string s = "Time;Current;Voltage\n";
    // The sum is 410 s * 5 A + 1 s * 12.2 A + 411 s * 8 A = 5350.2 As. Divided by 3600 that is
    // 1486 mAh, divided by 822 s it is 6.5 A, and times 7.4 V the mean power is 48 W.
    for (int t = 0; t < 822; ++t) {
        const double a = t == 400 ? 12.2 : t < 411 ? 5.0 : 8.0;
        s += std::to_string(t) + ";" + std::to_string(a) + ";7.4\n";
    }
    // The closing row gives the sample at 821 s its full second; without it the log would last 821
    // s and lose 8 As.
    s += "822;0;7.4\n";
    const ProtokollErgebnis e = lesen(s);
    const Meldung& m = e.zusammenfassung;
    EXPECT_EQ(meldungsText(m, Sprache::deutsch),
              "13:42 min, Strom \xC3\x98 6,5 A (Spitze 12,2 A), Leistung \xC3\x98 48 W, 1.486 mAh");
    EXPECT_EQ(meldungsText(m, Sprache::englisch), "13:42 min, current avg 6.5 A (peak 12.2 A), power avg 48 W, 1,486 mAh");
    // Without a voltage column there is no power.
    const ProtokollErgebnis ohneSpannung = lesen("t;I\n0;2\n10;2\n20;2\n30;2\n40;2\n50;2\n60;0\n");
    // 2 A over 60 s are 120 As, or 33 mAh. The power part is left out of the text altogether, not
    // shown as zero.
    EXPECT_EQ(meldungsText(ohneSpannung.zusammenfassung, Sprache::deutsch),
              "1:00 min, Strom \xC3\x98 2,0 A (Spitze 2,0 A), 33 mAh");
}

// A 14-minute 10 Hz log with a current that never repeats for long.
std::string langesProtokoll()
{
    std::string s = "Time [ms];Current [A];Voltage [V]\n";
    // The inclusive bound gives 8401 rows and thus 8400 intervals of 100 ms, exactly 840 s.
    for (int i = 0; i <= 8400; ++i) {
        // The sine keeps the current between 1.5 and about 11.8 A, well above 5 % of the peak, so
        // no row counts as ground and the whole log stays in the flight. The small term makes
        // neighbouring rows differ even where the sine is flat.
        const double a = 6.5 + 5 * std::sin(i * 0.0137) + 0.3 * ((i * 7919) % 13) / 13.0;
        const double u = 16.4 - 2.0 * i / 8400;
        s += std::to_string(i * 100) + ";" + std::to_string(std::round(a * 100) / 100) + ";" +
             std::to_string(std::round(u * 100) / 100) + "\n";
    }
    return s;
}

// The charge (A) or energy (W) of a profile and of the log's rows.
double summe(const std::vector<FlugAbschnitt>& p)
{
    double s = 0;
    for (const FlugAbschnitt& a : p) s += a.dauer * a.wert;
    return s;
}

// min and max bound the number of segments and are both inclusive.
struct RasterFall {
    const char* name;
    ProtokollLast last;
    bool wieGeloggt;
    std::size_t min, max;  // segments
};

void PrintTo(const RasterFall& f, std::ostream* os) { *os << f.name; }

class ProtokollRaster : public ::testing::TestWithParam<RasterFall> {};

// The reference sum comes from the evaluated rows and the profile from protokollLesen with the
// same log, mapping and options. Condensing rows into segments may thus change their number, but
// not the charge or energy they carry.
TEST_P(ProtokollRaster, BehaeltLadungUndEnergie)
{
    const RasterFall& f = GetParam();
    const ProtokollDatei d = protokollZerlegen(langesProtokoll());
    ProtokollOptionen o;
    o.last = f.last;
    o.wieGeloggt = f.wieGeloggt;
    Meldung fehler;
    const auto a = protokollAuswerten(d, protokollZuordnung(d.csv), o, fehler);
    ASSERT_TRUE(a.has_value());
    const auto zeilen = protokollGeflogen(*a, false);
    double log = 0;
    // A row's load holds until the next row, so the last one contributes nothing. Writing i + 1 <
    // size instead of subtracting also keeps the unsigned bound from wrapping when there are no
    // rows.
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) {
        // The voltage is dereferenced only for a power. That relies on langesProtokoll giving each
        // row a voltage, here between 14.4 and 16.4 V.
        const double last = f.last == ProtokollLast::strom ? zeilen[i].strom : zeilen[i].strom * *zeilen[i].spannung;
        log += last * (zeilen[i + 1].t - zeilen[i].t);
    }
    const auto e = protokollLesen(d, protokollZuordnung(d.csv), o, fehler);
    ASSERT_TRUE(e.has_value());
    // The relative tolerance leaves room for rounded values: half a milliampere over 840 s is at
    // most 0.42 As, while 1e-4 of a charge of roughly 5600 As allows about 0.56 As.
    EXPECT_NEAR(summe(e->profil), log, log * 1e-4);
    EXPECT_GE(e->profil.size(), f.min);
    EXPECT_LE(e->profil.size(), f.max);
    // No float noise: whole milliseconds, whole mA or 10 mW, short texts.
    for (const FlugAbschnitt& s : e->profil) {
        EXPECT_NEAR(s.dauer * 1000, std::round(s.dauer * 1000), 1e-6);
        // Steps per unit: 1000 per ampere are whole milliamperes, 100 per watt are steps of 10 mW.
        // A value on that grid becomes a whole number when multiplied.
        const double schritte = f.last == ProtokollLast::strom ? 1000 : 100;
        EXPECT_NEAR(s.wert * schritte, std::round(s.wert * schritte), 1e-6);
    }
    const std::string text = profilText(e->profil);
    // An e would reveal exponent notation, and a run of four zeros the tail of an unrounded
    // number.
    EXPECT_EQ(text.find('e'), std::string::npos);
    EXPECT_EQ(text.find("0000"), std::string::npos);
}

// Condensed to seconds, 840 s give at most about 840 segments, fewer where equal neighbours merge.
// As logged, the ceiling is the 8400 intervals; the lower bound leaves room for merging, since
// currents rounded to 0.01 A can repeat from one row to the next.
INSTANTIATE_TEST_SUITE_P(Flug, ProtokollRaster,
                         ::testing::Values(RasterFall{"StromJeSekunde", ProtokollLast::strom, false, 800, 841},
                                           RasterFall{"LeistungJeSekunde", ProtokollLast::leistung, false, 800, 841},
                                           RasterFall{"WieGeloggt", ProtokollLast::strom, true, 6000, 8400}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows are written by hand as line number, time in seconds, current and voltage. The voltage
// stays empty because these cases ask for a current load.
struct AbschnittFall {
    const char* name;
    std::vector<ProtokollZeile> zeilen;
    bool wieGeloggt;
    std::vector<FlugAbschnitt> profil;
};

void PrintTo(const AbschnittFall& f, std::ostream* os) { *os << f.name; }

class ProtokollAbschnitte : public ::testing::TestWithParam<AbschnittFall> {};

TEST_P(ProtokollAbschnitte, JeSekunde)
{
    const AbschnittFall& f = GetParam();
    EXPECT_EQ(protokollAbschnitte(f.zeilen, ProtokollLast::strom, f.wieGeloggt), f.profil);
}

constexpr LastArt A = LastArt::strom;

// In Mittel the first second holds 0.5 s of 10 A and 0.5 s of 20 A, so 15 A; the next full second
// and the remaining 0.25 s are both 20 A and merge into 1.25 s. In GleicheNachbarnVerschmelzen
// three seconds at 4 A merge, and the fourth averages 4 and 6 A to 5 A. WieGeloggt does no
// averaging, yet 0.2 s and 0.05 s at 6 A still become one segment.
INSTANTIATE_TEST_SUITE_P(
    Flug, ProtokollAbschnitte,
    ::testing::Values(
        // Seconds from the first row; the time-weighted mean of each.
        AbschnittFall{"Mittel", {{1, 5.0, 10, std::nullopt}, {2, 5.5, 20, std::nullopt}, {3, 7.25, 0, std::nullopt}}, false, {{1, A, 15}, {1.25, A, 20}}},
        AbschnittFall{"GleicheNachbarnVerschmelzen", {{1, 0, 4, std::nullopt}, {2, 3.5, 6, std::nullopt}, {3, 4, 0, std::nullopt}}, false, {{3, A, 4}, {1, A, 5}}},
        AbschnittFall{"MilliampereGerundet", {{1, 0, 1.00049, std::nullopt}, {2, 1, 0, std::nullopt}}, false, {{1, A, 1}}},
        AbschnittFall{"WieGeloggt", {{1, 0, 4, std::nullopt}, {2, 0.1, 6, std::nullopt}, {3, 0.3, 6, std::nullopt}, {4, 0.35, 0, std::nullopt}}, true, {{0.1, A, 4}, {0.25, A, 6}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProtokollZeilen, FlugAnDieAnpassung)
{
    // The rows of the chosen flight from t = 0, ground kept on request,
    // voltages outside 0.5-1000 V missing.
    const ProtokollDatei d = protokollZerlegen("t;I;U\n5;0.1;12\n6;10;12\n7;10;2000\n8;0.1;12\n9;0.1;12\n");
    ProtokollOptionen o;
    o.bodenBehalten = true;
    Meldung fehler;
    const auto mit = protokollFlugZeilen(d, protokollZuordnung(d.csv), o, fehler);
    ASSERT_TRUE(mit.has_value());
    // The times 5 to 9 s are shifted to 0 to 4, while the first field keeps the file's line
    // number, so a row can still be traced back. The row with 2000 V stays in the list, just
    // without its voltage.
    EXPECT_EQ(*mit, (std::vector<ProtokollZeile>{{2, 0, 0.1, 12}, {3, 1, 10, 12}, {4, 2, 10, std::nullopt},
                                                 {5, 3, 0.1, 12}, {6, 4, 0.1, 12}}));
    o.bodenBehalten = false;
    const auto ohneBoden = protokollFlugZeilen(d, protokollZuordnung(d.csv), o, fehler);
    ASSERT_TRUE(ohneBoden.has_value());
    EXPECT_EQ(*ohneBoden, (std::vector<ProtokollZeile>{{3, 0, 10, 12}, {4, 1, 10, std::nullopt}, {5, 2, 0.1, 12}}));
}

}  // namespace
