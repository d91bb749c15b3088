/*
 * Checks how a CSV flight log becomes a load profile: header cells turn into column roles, rows
 * into segments of duration and load, and a time text into seconds. Text goes through
 * zellCsvZerlegen, protokollZuordnung derives one role per column from the result, and
 * protokollLesen takes both with the load kind and yields either a profile or a Meldung. The
 * parameterised tests draw their inputs from the list below each fixture and share no state
 * between cases. A time that runs backwards is an error for the protokollLesen overload called
 * here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/flug/flugprotokoll.h"

namespace {

using F = ProtokollFeld;

// zuordnung holds one role per header cell in file order, with F::keines for a column that is not
// used. The files consist of the header line alone, since the mapping needs no data rows.
struct KopfFall {
    const char* name;
    std::string datei;
    std::vector<ProtokollFeld> zuordnung;
};

// CTest names a case by its name, not by the bytes of its parameter.
void PrintTo(const KopfFall& f, std::ostream* os) { *os << f.name; }

class ProtokollKopf : public ::testing::TestWithParam<KopfFall> {};

TEST_P(ProtokollKopf, OrdnetZu)
{
    const KopfFall& f = GetParam();
    // Comparing whole vectors also checks the number of columns, so an ignored column must still
    // show up as F::keines and may not be dropped.
    EXPECT_EQ(protokollZuordnung(zellCsvZerlegen(f.datei)), f.zuordnung);
}

INSTANTIATE_TEST_SUITE_P(
    Flug, ProtokollKopf,
    ::testing::Values(
        KopfFall{"Englisch", "Time,Current,Voltage\n", {F::zeitS, F::stromA, F::spannungV}},
        KopfFall{"Deutsch", "Zeit;Strom;Spannung\n", {F::zeitS, F::stromA, F::spannungV}},
        KopfFall{"Kurzformen", "t;I(A);U(V)\n", {F::zeitS, F::stromA, F::spannungV}},
        KopfFall{"Milli", "Time [ms]\tCurrent (mA)\tVoltage[mV]\n", {F::zeitMs, F::stromMa, F::spannungMv}},
        KopfFall{"EinheitenGross", "ZEIT [S];STROM [A];SPANNUNG [V]\n", {F::zeitS, F::stromA, F::spannungV}},
        KopfFall{"AndereSpaltenUndReihenfolge", "RPM;Spannung (V);Temp;Strom [A];Zeit (s)\n",
                 {F::keines, F::spannungV, F::keines, F::stromA, F::zeitS}},
        // A unit this program does not read, and a second current column,
        // are left to the user.
        KopfFall{"UnbekannteEinheitUndDoppelt", "Time [h];Time [s];Current [A];I [mA]\n",
                 {F::keines, F::zeitS, F::stromA, F::keines}},
        KopfFall{"OhneSpannung", "time,current\n", {F::zeitS, F::stromA}}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty profil selects the error path: only the two texts are compared then, and the counts are
// not looked at. With a profile it is the other way round, which is why those cases leave the
// texts empty.
struct LeseFall {
    const char* name;
    std::string datei;
    ProtokollLast last = ProtokollLast::strom;
    std::vector<FlugAbschnitt> profil;  // empty: an error
    int uebernommen = 0;
    int uebersprungen = 0;
    std::string deutsch;   // the error, German
    std::string englisch;  // the error, English
};

void PrintTo(const LeseFall& f, std::ostream* os) { *os << f.name; }

class ProtokollLesen : public ::testing::TestWithParam<LeseFall> {};

TEST_P(ProtokollLesen, Liest)
{
    const LeseFall& f = GetParam();
    // The same csv feeds both the mapping and the reading, because the roles are matched to cells
    // by column position.
    const ZellCsv csv = zellCsvZerlegen(f.datei);
    Meldung fehler;
    const auto e = protokollLesen(csv, protokollZuordnung(csv), f.last, fehler);
    // The early return keeps the error cases away from the code below, which dereferences e.
    if (f.profil.empty()) {
        ASSERT_FALSE(e.has_value());
        EXPECT_EQ(meldungsText(fehler, Sprache::deutsch), f.deutsch);
        EXPECT_EQ(meldungsText(fehler, Sprache::englisch), f.englisch);
        return;
    }
    ASSERT_TRUE(e.has_value()) << meldungsText(fehler, Sprache::deutsch);
    // The sizes must agree before the loop, since it indexes both vectors with the same i; a
    // failed ASSERT ends the case here.
    ASSERT_EQ(e->profil.size(), f.profil.size());
    for (std::size_t i = 0; i < f.profil.size(); ++i) {
        SCOPED_TRACE(i);
        // Durations are differences of parsed times, such as 61 - 60.25 = 0.75 s, so they are
        // compared with the tolerance of EXPECT_DOUBLE_EQ and not bit by bit.
        EXPECT_DOUBLE_EQ(e->profil[i].dauer, f.profil[i].dauer);
        EXPECT_EQ(e->profil[i].art, f.profil[i].art);
        EXPECT_DOUBLE_EQ(e->profil[i].wert, f.profil[i].wert);
    }
    // Counts are of rows, not of segments. In GleicheZeiten four rows are taken, but the row 1;20
    // spans no time before 1;30 replaces it, so only two segments result.
    EXPECT_EQ(e->uebernommen, f.uebernommen);
    EXPECT_EQ(e->uebersprungen, f.uebersprungen);
}

// Short names keep the expected segments readable in the table: A marks a load in amperes, W one
// in watts.
constexpr LastArt A = LastArt::strom;
constexpr LastArt W = LastArt::leistung;

INSTANTIATE_TEST_SUITE_P(
    Flug, ProtokollLesen,
    ::testing::Values(
        // Each interval carries the load of the sample that opens it; the
        // last sample closes the log.
        LeseFall{"SekundenAmpere", "Time,Current\n0,10\n1.5,20\n2,5\n", ProtokollLast::strom,
                 {{1.5, A, 10}, {0.5, A, 20}}, 3, 0, "", ""},
        LeseFall{"MillisekundenMilliampere", "Zeit [ms];Strom [mA]\n1000;12500\n1250;0\n", ProtokollLast::strom,
                 {{0.25, A, 12.5}}, 2, 0, "", ""},
        LeseFall{"DezimalkommaUndUtf8Bom", "\xEF\xBB\xBFZeit;Strom\n0,0;1,5\n0,5;2,5\n", ProtokollLast::strom,
                 {{0.5, A, 1.5}}, 2, 0, "", ""},
        LeseFall{"MinutenSekunden", "Time;Current\n00:59.5;10\n01:00.25;20\n01:01;30\n", ProtokollLast::strom,
                 {{0.75, A, 10}, {0.75, A, 20}}, 3, 0, "", ""},
        LeseFall{"StundenMinutenSekunden", "Time;Current\n0:59:59.5;10\n1:00:00,5;20\n", ProtokollLast::strom,
                 {{1.0, A, 10}}, 2, 0, "", ""},
        // A clock time is in seconds whatever the header's unit.
        LeseFall{"UhrzeitTrotzMs", "Time [ms];Current\n00:01;10\n00:03;20\n", ProtokollLast::strom,
                 {{2.0, A, 10}}, 2, 0, "", ""},
        LeseFall{"Leistung", "Time,Current [A],Voltage [mV]\n0,10,12000\n2,20,11000\n3,0,12000\n",
                 ProtokollLast::leistung, {{2, W, 120}, {1, W, 220}}, 3, 0, "", ""},
        LeseFall{"StromOhneSpannungsspalte", "Time,Current\n0,10\n1,0\n", ProtokollLast::strom, {{1, A, 10}}, 2, 0,
                 "", ""},
        LeseFall{"NegativerStromIstKeineLast", "Time,Current\n0,-0.3\n1,4\n2,0\n", ProtokollLast::strom,
                 {{1, A, 0}, {1, A, 4}}, 3, 0, "", ""},
        // Skipped rows leave their interval to the sample before them.
        LeseFall{"ZeilenUebersprungen", "Time;Current;Voltage\n0;10;12\n1;;12\n2;x;12\n3;20;\n4;30;12\n:5;1;1\n",
                 ProtokollLast::strom, {{3, A, 10}, {1, A, 20}}, 3, 3, "", ""},
        LeseFall{"LeistungUeberspringtOhneSpannung", "Time;Current;Voltage\n0;10;12\n1;20;\n2;0;12\n",
                 ProtokollLast::leistung, {{2, W, 120}}, 2, 1, "", ""},
        LeseFall{"GleicheZeiten", "Time;Current\n0;10\n1;20\n1;30\n2;0\n", ProtokollLast::strom,
                 {{1, A, 10}, {1, A, 30}}, 4, 0, "", ""},
        LeseFall{"ZeitRueckwaerts", "Time;Current\n0;10\n2;20\n1.5;30\n", ProtokollLast::strom, {}, 0, 0,
                 "Zeile 4: die Zeit l\xC3\xA4uft r\xC3\xBC" "ckw\xC3\xA4rts (1.5 nach 2)",
                 "Line 4: the time runs backwards (1.5 after 2)"},
        LeseFall{"ZeitRueckwaertsNachLeerzeile", "\nTime;Current\n0;10\n\n00:02;20\n00:01.5;30\n",
                 ProtokollLast::strom, {}, 0, 0,
                 "Zeile 6: die Zeit l\xC3\xA4uft r\xC3\xBC" "ckw\xC3\xA4rts (00:01.5 nach 00:02)",
                 "Line 6: the time runs backwards (00:01.5 after 00:02)"},
        LeseFall{"OhneZeitspalte", "Current;Voltage\n10;12\n", ProtokollLast::strom, {}, 0, 0,
                 "Zeile 1: keine Spalte f\xC3\xBCr die Zeit", "Line 1: no column for the time"},
        LeseFall{"OhneStromspalte", "\n\nZeit;Spannung\n0;12\n", ProtokollLast::strom, {}, 0, 0,
                 "Zeile 3: keine Spalte f\xC3\xBCr den Strom", "Line 3: no column for the current"},
        LeseFall{"LeistungOhneSpannungsspalte", "Time;Current\n0;10\n1;0\n", ProtokollLast::leistung, {}, 0, 0,
                 "Zeile 1: keine Spalte f\xC3\xBCr die Spannung", "Line 1: no column for the voltage"},
        LeseFall{"NurGleicheZeiten", "Time;Current\n5;10\n5;20\n", ProtokollLast::strom, {}, 0, 0,
                 "das Profil dauert 0 s", "the profile lasts 0 s"}),
    [](const auto& info) { return std::string(info.param.name); });

// The mapping is the caller's: a column taken by hand reads with the unit
// chosen for it.
TEST(ProtokollLesen, ZuordnungVonHand)
{
    const ZellCsv csv = zellCsvZerlegen("Stempel;Ampere;Volt\n100;1;10\n300;2;10\n");
    Meldung fehler;
    // The roles are passed in directly instead of coming from protokollZuordnung. The stamps 100
    // and 300 are read as milliseconds, which gives 0.2 s, and the first row's 1 A times 10 V
    // gives 10 W. The second row only closes the interval, so its 2 A appear nowhere.
    const auto e = protokollLesen(csv, {F::zeitMs, F::stromA, F::spannungV}, ProtokollLast::leistung, fehler);
    ASSERT_TRUE(e.has_value()) << meldungsText(fehler, Sprache::deutsch);
    ASSERT_EQ(e->profil.size(), 1U);
    EXPECT_DOUBLE_EQ(e->profil[0].dauer, 0.2);
    EXPECT_DOUBLE_EQ(e->profil[0].wert, 10);
}

// std::nullopt in sekunden means that the text must be rejected.
struct ZeitFall {
    const char* text;
    std::optional<double> sekunden;
};

TEST(ProtokollZeit, Formate)
{
    // The leading field may exceed 59, the fields after it may not: 75:10 is 75 * 60 + 10 = 4510
    // s, while 0:60:00 and 1:60 are refused. With three fields, 1:01:02,5 is 3600 + 60 + 2.5 =
    // 3662.5 s.
    const std::vector<ZeitFall> faelle = {
        {"12.5", 12.5},       {" 7 ", 7.0},          {"01:02.5", 62.5},    {"75:10", 4510.0},
        {"1:01:02,5", 3662.5}, {"0:60:00", std::nullopt}, {"1:60", std::nullopt}, {"1:2:3:4", std::nullopt},
        {"", std::nullopt},   {"1:-2", std::nullopt}, {"a:10", std::nullopt}, {"12s", std::nullopt},
    };
    for (const ZeitFall& f : faelle) {
        // All formats run inside one test, so the trace is what tells which text failed.
        SCOPED_TRACE(f.text);
        const auto t = protokollZeit(f.text);
        // Once both sides agree on having a value, testing t alone is enough to dereference both.
        // A mismatch ends the test, and the remaining formats are not tried.
        ASSERT_EQ(t.has_value(), f.sekunden.has_value());
        if (t) {
            EXPECT_DOUBLE_EQ(*t, *f.sekunden);
        }
    }
}

}  // namespace
