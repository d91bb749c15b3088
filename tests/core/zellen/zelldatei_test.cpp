/*
 * Checks reading and writing of a line-based battery cell file as raw code page 1252 bytes, in a
 * point variant and an older comma variant. Expected values become zelle objects through aus() and
 * are compared with what the readers return, while warnings and errors are compared word for word.
 * zelldateiLesen picks the variant by itself, so tests that need a certain one whatever the commas
 * say call ladenPunktFormat or ladenKommaFormat directly. The locale test changes the C locale of
 * the whole process and has to put it back.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include <clocale>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/fehler.h"
#include "core/text/zahlen_lesen.h"
#include "core/text/zahlen_schreiben.h"
#include "core/zellen/zelldatei.h"
#include "core/zellen/zelle.h"
#include "tests/core/kernhilfe.h"

namespace {

// Opens in binary mode so that CRLF, NUL and Ctrl-Z reach the readers as stored. A missing file
// fails the expectation but does not stop the test: the caller goes on with an empty string.
std::string fixture(const std::string& name)
{
    const std::string pfad = std::string(ZELLOMAT_TESTDATEN) + "/" + name;
    std::ifstream datei(pfad, std::ios::binary);
    EXPECT_TRUE(datei.good()) << pfad;
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// Holds the fields in the order of the lines in a point record. The initialisers are positional,
// so a changed member order would silently swap neighbouring floats such as dauer and kurz.
struct Werte {
    std::string name;
    float gewicht, spannung;
    std::int32_t kapazitaet;
    float ri, dauer, kurz, preis;
    std::string anbieter, akkutyp;
};

// Schaltung is left unset because the file does not store it, so a loaded cell compares equal with
// ==.
zelle aus(const Werte& w)
{
    zelle z;
    z.setName(w.name);
    z.setGewicht(w.gewicht);
    z.setSpannung(w.spannung);
    z.setKapazitaet(w.kapazitaet);
    z.setRi(w.ri);
    z.setMaxStromDauer(w.dauer);
    z.setMaxStromKurz(w.kurz);
    z.setPreis(w.preis);
    z.setAnbieter(w.anbieter);
    z.setAkkutyp(w.akkutyp);
    return z;
}

// Must change together with testzelleBytes below: SchreibenBytes expects exactly those bytes from
// these values.
const Werte testzelle{"Testzelle 3000", 52.0F, 1.2F, 3000, 0.0045F, 30.0F, 60.0F, 5.5F, "Modellbau-Versand", "NiMH"};

// The record of the example, as the save command writes it.
const std::string testzelleBytes =
    "{\r\nTestzelle 3000\r\n52.0\r\n1.2\r\n3000\r\n0.0045\r\n30.0\r\n60.0\r\n5.5\r\nModellbau-Versand\r\nNiMH\r\n\r\n";


// A complete point record of twelve lines: marker, name, seven numbers, supplier, type and an
// empty line. Line numbers expected in a second record build on the twelve, for example 12 + 5 =
// 17 for its capacity.
std::string punktDatensatz(const std::string& name)
{
    return "{\r\n" + name + "\r\n10.0\r\n1.2\r\n1000\r\n0.0100\r\n5.0\r\n10.0\r\n2.0\r\nLaden\r\nNiCd\r\n\r\n";
}

TEST(Zelldatei, VariantenTest)
{
    struct Fall {
        const char* was;
        std::string datei;
        bool komma;
    };
    // One comma before the first Ctrl-Z is enough for the comma variant, even in a name or behind
    // a NUL. The NUL case passes its length, 8 bytes, because a plain C string would end at the
    // NUL and lose the comma.
    const std::vector<Fall> faelle = {
        {"empty file", "", false},
        {"point file", testzelleBytes, false},
        {"comma in a value", "{\r\nA\r\n1,5\r\n", true},
        {"comma in a name", "{\r\nA,B\r\n1.5\r\n", true},
        {"comma between records", testzelleBytes + "Notiz, sonst nichts\r\n", true},
        {"comma as the last byte", "abc,", true},
        {"comma after Ctrl-Z", testzelleBytes + "\x1a,", false},
        {"comma before Ctrl-Z", "," + testzelleBytes + "\x1a", true},
        {"comma after NUL", std::string("{\r\nA\0,\r\n", 8), true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(istKommaFormat(f.datei), f.komma);
    }
}

struct FixtureFall {
    const char* datei;
    bool komma;
    std::vector<Werte> zellen;
    std::vector<std::string> warnungen;
};

TEST(Zelldatei, FixturesLesen)
{
    const Werte lipo{"Lipo 2200 3S", 180.5F, 11.1F, 2200, 0.012F, 25.0F, 50.0F, 29.9F, "H\xE4ndler \x80", "LiPo"};
    // A comma record is shorter and has a single current and no Ri, supplier or type. The expected
    // cells therefore carry the same value in both currents, 0 for Ri and "-" for the two texts. A
    // cut last record is dropped with a warning, while the complete one before it stays.
    const std::vector<FixtureFall> faelle = {
        {"punkt_crlf.txt", false, {testzelle, lipo}, {}},
        {"punkt_lf.txt", false, {testzelle, lipo}, {}},
        {"komma_crlf.txt",
         true,
         {{"Mignon 1,2", 25.5F, 1.2F, 1999, 0.0F, 10.0F, 10.0F, 2.5F, "-", "-"},
          {"Sub-C", 50.0F, 1.2F, 3000, 0.0F, 30.0F, 30.0F, 4.95F, "-", "-"}},
         {}},
        {"ctrlz.txt", false, {testzelle}, {}},
        {"nul.txt", false, {{"Vor", 5.0F, 1.2F, 1000, 0.01F, 10.0F, 20.0F, 1.0F, "An", "NiCd"}}, {}},
        {"zwischentext.txt",
         false,
         {testzelle, {"Zwei", 10.0F, 3.7F, 500, 0.05F, 5.0F, 10.0F, 4.0F, "Laden", "LiPo"}},
         {}},
        // The blank is the byte skipped after "{": the LF behind it ends an
        // empty name, and each field takes the line before its own. The name
        // in the weight's line is reported.
        {"marker_leerzeichen.txt",
         false,
         {{"", 0.0F, 30.0F, 3, 2000.0F, 0.01F, 5.0F, 10.0F, "3.0", "Versand"}},
         {"Zeile 2: \x84Zelle\x93 ist keine Zahl und wurde als 0 gelesen."}},
        {"abgeschnitten.txt", false, {testzelle}, {meldung::unvollstaendig}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const std::string datei = fixture(f.datei);
        // The separator matters for the comma variant alone; point files are read with a point
        // whatever is passed here.
        const Ladeergebnis e = zelldateiLesen(datei, ',');
        EXPECT_EQ(e.kommaFormat, f.komma);
        std::vector<zelle> soll;
        for (const auto& w : f.zellen) soll.push_back(aus(w));
        EXPECT_EQ(e.zellen, soll);
        EXPECT_EQ(deutsch(e.warnungen), f.warnungen);
    }
}

TEST(Zelldatei, LfUndCrLfGleich)
{
    const auto crlf = ladenPunktFormat(fixture("punkt_crlf.txt"));
    const auto lf = ladenPunktFormat(fixture("punkt_lf.txt"));
    // Stops on a wrong count, since two empty results would also compare equal below.
    ASSERT_EQ(crlf.zellen.size(), 2U);
    EXPECT_EQ(crlf.zellen, lf.zellen);
    // A stray CR inside a line vanishes, a lone CR ends no line.
    const auto cr = ladenPunktFormat("{\r\nA\rB\r\n1\r0.5\n1.2\n1000\n0\n1\n2\n3\nX\nY\n");
    // The weight line "1\r0.5" closes up to "10.5", so 10.5 and not 1 is expected.
    ASSERT_EQ(cr.zellen.size(), 1U);
    EXPECT_EQ(cr.zellen[0].getName(), "AB");
    EXPECT_EQ(cr.zellen[0].getGewicht(), 10.5F);
}

// The comma in the first record's name made the file the comma variant.
TEST(Zelldatei, KommaFormatMitPunktTrennerIstFehler)
{
    EXPECT_EQ(meldungVon([] { ladenKommaFormat(fixture("komma_crlf.txt"), '.'); }),
              "Zeile 3: '25,5' ist kein g\xFCltiger Gleitkommawert. Die Datei wird als \xE4ltere Komma-Variante "
              "gelesen, weil Zeile 2 ein Komma enth\xE4lt (\x84Mignon 1,2\x93)");
}

// A value that does not convert stops the load; the message names its line
// and keeps the platform's text apart.
TEST(Zelldatei, Konvertierungsfehler)
{
    // Line numbers start at 1 and run through the whole file. kommaZeile is 0 when no comma
    // selected the variant.
    struct Fall {
        const char* was;
        std::string datei;
        std::size_t zeile;
        std::string plattform;
        std::size_t kommaZeile;
        std::string kommaText;
        bool nurKomma = false;  // read with the comma reader alone
    };
    const std::string zweiter = punktDatensatz("A");  // lines 1 to 12
    // The point reader wants a pure integer for the capacity, so "3000.0" and "3000 " fail. The
    // comma reader takes it as a float first: "viel" is therefore reported as no float, and 3e10
    // converts but lies above the int32 limit of 2147483647, which gives another message. 1e39
    // exceeds the largest float, about 3.4e38.
    const std::vector<Fall> faelle = {
        {"point capacity 3000.0", "{\nA\n1\n1\n3000.0\n", 5, "'3000.0' ist kein g\xFCltiger Integerwert", 0, ""},
        {"point capacity empty", "{\nA\n1\n1\n\n0\n1\n1\n1\nX\nY\n", 5, "'' ist kein g\xFCltiger Integerwert", 0, ""},
        {"point capacity with trailing blank", "{\nA\n1\n1\n3000 \n", 5, "'3000 ' ist kein g\xFCltiger Integerwert", 0,
         ""},
        {"point weight too large for a float", "{\nA\n1e39\n", 3, "'1e39' ist kein g\xFCltiger Gleitkommawert", 0, ""},
        {"point, second record", zweiter + "{\r\nB\r\n1\r\n1\r\nviel\r\n", 17,
         "'viel' ist kein g\xFCltiger Integerwert", 0, ""},
        {"comma reader, no comma", "{\nA\n1.5\n", 3, "'1.5' ist kein g\xFCltiger Gleitkommawert", 0, "", true},
        {"comma capacity text", "{\nA\n1\n1\nviel\n1,5\n", 5, "'viel' ist kein g\xFCltiger Gleitkommawert", 6, "1,5"},
        {"comma capacity too large", "{\nA\n1\n1\n3e10\n1,5\n", 5, "Ung\xFCltige Gleitkommaoperation", 6, "1,5"},
        {"comma price too large for a float", "{\nA\n1\n1\n1\n1\n1e39\n", 7,
         "'1e39' ist kein g\xFCltiger Gleitkommawert", 0, ""},
        // One weight typed with a comma turns a point file into the comma
        // variant: the error names a correct line, the reason the comma.
        {"point file with one comma", zweiter + "{\r\nB\r\n21,5\r\n1.2\r\n", 3,
         "'10.0' ist kein g\xFCltiger Gleitkommawert", 15, "21,5"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // zelldateiLesen would send a file without a comma to the point reader, so nurKomma calls
        // the comma reader directly. ADD_FAILURE is needed because a load that returns would skip
        // the checks in the handler unnoticed.
        try {
            (void)(f.nurKomma ? ladenKommaFormat(f.datei, ',') : zelldateiLesen(f.datei, ','));
            ADD_FAILURE() << "no error";
        } catch (const Zelldateifehler& e) {
            EXPECT_EQ(e.zeile(), f.zeile);
            EXPECT_EQ(e.plattform(), f.plattform);
            EXPECT_EQ(e.kommaZeile(), f.kommaZeile);
            EXPECT_EQ(e.kommaText(), f.kommaText);
            std::string soll = "Zeile " + std::to_string(f.zeile) + ": " + f.plattform;
            if (f.kommaZeile > 0) {
                soll += ". Die Datei wird als \xE4ltere Komma-Variante gelesen, weil Zeile " +
                        std::to_string(f.kommaZeile) + " ein Komma enth\xE4lt (\x84" + f.kommaText + "\x93)";
            }
            EXPECT_EQ(e.what(), soll);
        }
    }
}

// Records that load with a doubt: an empty type line, negative values. One
// warning each per file, naming the first, with the count when there are
// more.
TEST(Zelldatei, ZweifelWarnungen)
{
    const auto datensatz = [](const std::string& name, const std::string& gewicht, const std::string& kapazitaet,
                              const std::string& preis, const std::string& typ) {
        return "{\r\n" + name + "\r\n" + gewicht + "\r\n1.2\r\n" + kapazitaet + "\r\n0.01\r\n5\r\n10\r\n" + preis +
               "\r\nAn\r\n" + typ + "\r\n\r\n";
    };
    // The supplier line is missing: the type moves up, the empty line after
    // the record becomes the type.
    const std::string ohneAnbieter = "{\r\nEneloop-ish 2000\r\n27.0\r\n1.2\r\n2000\r\n0.02\r\n10\r\n20\r\n3.5\r\nNiMH\r\n\r\n";
    const std::string gut = datensatz("Gut", "10", "1000", "2", "NiCd");
    struct Fall {
        const char* was;
        std::string datei;
        char trenner;
        std::vector<std::string> warnungen;
    };
    const std::vector<Fall> faelle = {
        {"clean", gut, ',', {}},
        {"zero is no doubt", datensatz("Null", "0", "0", "-0", "NiCd"), ',', {}},
        {"supplier line missing", gut + ohneAnbieter, '.',
         {"Zeile 23: Zelle \x84" "Eneloop-ish 2000\x93 hat keinen Zellentyp \x96 fehlt eine Zeile?"}},
        {"two without type", ohneAnbieter + gut + ohneAnbieter, '.',
         {"Zeile 11: Zelle \x84" "Eneloop-ish 2000\x93 hat keinen Zellentyp \x96 fehlt eine Zeile? Insgesamt 2 Zellen "
          "ohne Zellentyp."}},
        {"negative price", gut + datensatz("Zwerg 850", "15", "850", "-5", "NiMH"), '.',
         {"Zeile 21: Zelle \x84Zwerg 850\x93 hat einen negativen Wert (\x84-5\x93)."}},
        {"negative capacity and weight", datensatz("Minus", "-1.5", "-850", "1", "NiMH"), '.',
         {"Zeile 3: Zelle \x84Minus\x93 hat einen negativen Wert (\x84-1.5\x93). Insgesamt 2 Zeilen mit negativem "
          "Wert."}},
        {"comma variant", "{\r\nAlt\r\n10\r\n1,2\r\n-700\r\n20\r\n3\r\n\r\n", ',',
         {"Zeile 5: Zelle \x84" "Alt\x93 hat einen negativen Wert (\x84-700\x93)."}},
        {"all kinds, in their order", datensatz("Alles", "12 g", "-1", "1", ""), '.',
         {"Zeile 3: \x84" "12 g\x93 ist keine Zahl und wurde als 12 gelesen.",
          "Zeile 11: Zelle \x84" "Alles\x93 hat keinen Zellentyp \x96 fehlt eine Zeile?",
          "Zeile 5: Zelle \x84" "Alles\x93 hat einen negativen Wert (\x84-1\x93)."}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const Ladeergebnis e = zelldateiLesen(f.datei, f.trenner);
        EXPECT_FALSE(e.zellen.empty());
        EXPECT_EQ(deutsch(e.warnungen), f.warnungen);
    }
}

TEST(Zelldatei, PunktzeilenOhneZahlGebenNull)
{
    // Calls the point reader directly, since the comma in "1,5" would make zelldateiLesen choose
    // the other variant. A float line is read up to the first character that does not fit: "1,5"
    // gives 1, "  2.5e1 Euro" gives 25, and "schwer" gives 0.
    const auto e = ladenPunktFormat("{\nA\nschwer\n1,5\n7\n-\n0x10\ninf\n  2.5e1 Euro\nX\nY\n");
    ASSERT_EQ(e.zellen.size(), 1U);
    const zelle& z = e.zellen[0];
    EXPECT_EQ(z.getGewicht(), 0.0F);
    EXPECT_EQ(z.getSpannung(), 1.0F);
    EXPECT_EQ(z.getKapazitaet(), 7);
    EXPECT_EQ(z.getRi(), 0.0F);
    // C99 strtod would read "0x10" as 16 and "inf" as infinity; this reader accepts neither form
    // and gives 0 for both.
    EXPECT_EQ(z.getMaxStromDauer(), 0.0F);
    EXPECT_EQ(z.getMaxStromKurz(), 0.0F);
    EXPECT_EQ(z.getPreis(), 25.0F);
}

TEST(Zelldatei, KommaKapazitaetWirdAbgeschnitten)
{
    // The cut goes toward zero, so "-2,7" gives -2 and not -3. Blanks around the number are
    // accepted here, unlike in the capacity line of the point format.
    const std::vector<std::pair<const char*, std::int32_t>> faelle = {
        {"1999,9", 1999}, {"-0,5", 0}, {"-2,7", -2}, {"3000", 3000}, {" 12,0 ", 12}};
    for (const auto& [text, soll] : faelle) {
        SCOPED_TRACE(text);
        const auto e = ladenKommaFormat(std::string("{\nA\n1\n1\n") + text + "\n1\n1\n", ',');
        ASSERT_EQ(e.zellen.size(), 1U);
        EXPECT_EQ(e.zellen[0].getKapazitaet(), soll);
    }
}

TEST(Zelldatei, OhneDatensatz)
{
    // In the third text the Ctrl-Z stands before the marker, so the record behind it is not seen.
    // A file without records gives no warning; keineZellen reports it instead.
    for (const char* datei : {"", "nur Text\r\nohne Klammer\r\n", "\x1a{\r\nA\r\n"}) {
        SCOPED_TRACE(datei);
        const auto e = zelldateiLesen(datei, ',');
        EXPECT_TRUE(e.zellen.empty());
        EXPECT_TRUE(e.warnungen.empty());
    }
}

TEST(Zelldatei, UnvollstaendigerLetzterDatensatz)
{
    struct Fall {
        const char* was;
        std::string rest;
        bool komma;
        std::size_t zellen;
        bool warnung;
    };
    const std::string voll = punktDatensatz("A");
    // "NiMH" without LF still completes its record, whereas the LF after "X" leaves nothing for
    // the type. A marker alone already starts a record and so causes the warning. Ctrl-Z ends the
    // data even though enough lines follow it.
    const std::vector<Fall> faelle = {
        {"last line without LF counts", "{\nB\n1\n1\n1\n0\n1\n1\n1\nX\nNiMH", false, 2, false},
        {"a line missing", "{\nB\n1\n1\n1\n0\n1\n1\n1\nX\n", false, 1, true},
        {"marker at the end", "{", false, 1, true},
        {"marker and LF at the end", "{\n", false, 1, true},
        {"Ctrl-Z inside the record", "{\nB\n1\n1\n\x1a" "1\n0\n1\n1\n1\nX\nY\n", false, 1, true},
        {"comma record cut", "{\nB\n1,5\n1,2", true, 0, true},
        {"comma record, last line without LF", "{\nB\n1,5\n1,2\n100\n1\n2,5", true, 1, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // The comma cases stand alone, because point values in voll such as "10.0" would stop the
        // comma reader with an error.
        const auto e = f.komma ? ladenKommaFormat(f.rest, ',') : ladenPunktFormat(voll + f.rest);
        EXPECT_EQ(e.zellen.size(), f.zellen);
        EXPECT_EQ(deutsch(e.warnungen), f.warnung ? std::vector<std::string>{meldung::unvollstaendig}
                                         : std::vector<std::string>{});
    }
}

TEST(Zelldatei, HoechstensHundertZellen)
{
    // Covers both sides of the limit. The first 100 records are kept in file order, so for 101 and
    // 150 the last cell is "Z99", and a single warning covers the rest.
    for (const int n : {99, 100, 101, 150}) {
        SCOPED_TRACE(n);
        std::string datei;
        for (int i = 0; i < n; ++i) datei += punktDatensatz("Z" + std::to_string(i));
        const auto e = ladenPunktFormat(datei);
        ASSERT_EQ(e.zellen.size(), static_cast<std::size_t>(std::min(n, 100)));
        EXPECT_EQ(e.zellen.back().getName(), "Z" + std::to_string(std::min(n, 100) - 1));
        EXPECT_EQ(deutsch(e.warnungen), n > 100 ? std::vector<std::string>{meldung::zuVieleZellen}
                                       : std::vector<std::string>{});
    }
}

TEST(Zelldatei, LangeZeilen)
{
    // The reader keeps 255 bytes of a line and drops the rest up to the line end. Were the rest
    // taken as a new line, the later fields would shift, which the checks of weight, price and the
    // second record would show.
    const std::string lang(300, 'x');
    const std::string datei = "{\r\n" + lang + "\r\n10.0\r\n1.2\r\n1000\r\n0.0100\r\n5.0\r\n10.0\r\n2.0\r\n" +
                              std::string(256, 'y') + "\r\n" + std::string(255, 'z') + "\r\n\r\n" +
                              punktDatensatz("B");
    const auto e = ladenPunktFormat(datei);
    ASSERT_EQ(e.zellen.size(), 2U);
    EXPECT_EQ(e.zellen[0].getName(), std::string(255, 'x'));
    EXPECT_EQ(e.zellen[0].getGewicht(), 10.0F);
    EXPECT_EQ(e.zellen[0].getPreis(), 2.0F);
    EXPECT_EQ(e.zellen[0].getAnbieter(), std::string(255, 'y'));
    EXPECT_EQ(e.zellen[0].getAkkutyp(), std::string(255, 'z'));
    EXPECT_EQ(e.zellen[1].getName(), "B");
    // A "{" beyond the limit of a long line starts nothing.
    const auto klammer = ladenPunktFormat("{\n" + std::string(260, 'a') + "{\n1\n1\n1\n0\n1\n1\n1\nX\nY\n");
    ASSERT_EQ(klammer.zellen.size(), 1U);
    EXPECT_EQ(klammer.zellen[0].getGewicht(), 1.0F);
}

TEST(Zelldatei, SchreibenBytes)
{
    EXPECT_EQ(zelldateiSchreiben(std::vector<zelle>{aus(testzelle)}), testzelleBytes);
    EXPECT_EQ(zelldateiSchreiben(std::vector<zelle>{}), "");

    // Commas in texts must become points, as one comma would turn the file into the comma variant.
    // Numbers have a minimum of decimals and get more when needed: 0.25 is written "0.2500" as Ri
    // but "0.25" as price, and -0.04 is not rounded to one decimal.
    zelle z = aus(testzelle);
    z.setName("A,b");
    z.setAnbieter("x,y,z");
    z.setAkkutyp(",");
    z.setGewicht(12345.6F);
    z.setSpannung(-0.04F);
    z.setRi(0.25F);
    z.setPreis(0.25F);
    z.setKapazitaet(-5);
    z.setSchaltung("7s2p");  // never stored
    // Numbers that four digits would round are written exactly.
    EXPECT_EQ(zelldateiSchreiben(std::vector<zelle>{z}),
              "{\r\nA.b\r\n12345.6\r\n-0.04\r\n-5\r\n0.2500\r\n30.0\r\n60.0\r\n0.25\r\nx.y.z\r\n.\r\n\r\n");
    // The replacement touches the output alone; the cell keeps its comma.
    EXPECT_EQ(z.getName(), "A,b");

    // Writing stops at 254 bytes, one less than the reader accepts. The line ends around the
    // search text prove the exact length: 300 and 255 are cut to 254, and 254 stays.
    zelle lang = aus(testzelle);
    lang.setName(std::string(300, 'n'));
    lang.setAnbieter(std::string(254, 'a'));
    lang.setAkkutyp(std::string(255, 't'));
    const std::string geschrieben = zelldateiSchreiben(std::vector<zelle>{lang});
    EXPECT_NE(geschrieben.find("\r\n" + std::string(254, 'n') + "\r\n"), std::string::npos);
    EXPECT_NE(geschrieben.find("\r\n" + std::string(254, 'a') + "\r\n"), std::string::npos);
    EXPECT_NE(geschrieben.find("\r\n" + std::string(254, 't') + "\r\n"), std::string::npos);
    EXPECT_EQ(geschrieben.find(std::string(255, 'n')), std::string::npos);
    EXPECT_EQ(geschrieben.find(std::string(255, 't')), std::string::npos);
}

TEST(Zelldatei, ZeileSchreiben)
{
    // An empty text still needs its line, since the reader assigns fields by line position. The
    // limit of 254 does not include the CRLF.
    EXPECT_EQ(zeileSchreiben(""), "\r\n");
    EXPECT_EQ(zeileSchreiben("a,b,"), "a.b.\r\n");
    EXPECT_EQ(zeileSchreiben(std::string(256, ',')), std::string(254, '.') + "\r\n");
}

// Cells that are hard to carry through a file: a comma in a name, empty texts, the largest int32,
// a negative zero, and floats such as 1e-9 that need many decimals.
std::vector<zelle> beispielZellen()
{
    std::vector<zelle> zellen = {
        aus(testzelle),
        aus({"Lipo, gross", 12345.6F, 3.7F, 5000, 0.25F, 1234.56F, 99999.9F, 0.25F, "H\xE4ndler \x80", "LiPo"}),
        aus({"", -1.25F, 0.04F, -7, 0.012345F, 23.46F, 20000.0F, 999.96F, "", ""}),
        aus({"\xC4rger", 1.23456F, 1.3F, 2147483647, 1.23456F, 0.0F, -0.0F, 1e-9F, "-", "NiCd"}),
    };
    return zellen;
}

TEST(Zelldatei, RundreiseBehaeltJedeZahl)
{
    const auto zellen = beispielZellen();
    const std::string datei = zelldateiSchreiben(zellen);
    EXPECT_FALSE(istKommaFormat(datei));
    const auto gelesen = zelldateiLesen(datei, ',');
    ASSERT_EQ(gelesen.zellen.size(), zellen.size());
    // The third cell has no type and negative values: they load as written,
    // with their warnings.
    EXPECT_EQ(deutsch(gelesen.warnungen),
              (std::vector<std::string>{
                  "Zeile 35: Zelle \x84\x93 hat keinen Zellentyp \x96 fehlt eine Zeile?",
                  "Zeile 27: Zelle \x84\x93 hat einen negativen Wert (\x84-1.25\x93). Insgesamt 2 Zeilen mit negativem Wert."}));
    // Compares bit patterns, because == takes -0.0 and 0.0 as equal and would miss a lost sign.
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        SCOPED_TRACE(i);
        const zelle& z = zellen[i];
        const zelle& g = gelesen.zellen[i];
        // Texts come back with points for commas, so the expected text is converted too. The type
        // is not compared here; writing the loaded cells again after the loop covers it.
        EXPECT_EQ(g.getName(), kommaZuPunkt(z.getName()));
        EXPECT_EQ(g.getAnbieter(), kommaZuPunkt(z.getAnbieter()));
        EXPECT_EQ(bits(g.getGewicht()), bits(z.getGewicht()));
        EXPECT_EQ(bits(g.getSpannung()), bits(z.getSpannung()));
        EXPECT_EQ(g.getKapazitaet(), z.getKapazitaet());
        EXPECT_EQ(bits(g.getRi()), bits(z.getRi()));
        EXPECT_EQ(bits(g.getMaxStromDauer()), bits(z.getMaxStromDauer()));
        EXPECT_EQ(bits(g.getMaxStromKurz()), bits(z.getMaxStromKurz()));
        EXPECT_EQ(bits(g.getPreis()), bits(z.getPreis()));
    }
    // Written again, nothing changes any more.
    EXPECT_EQ(zelldateiSchreiben(gelesen.zellen), datei);
}

// The reader and writer must not follow the C locale, which a Qt program
// sets to the user's (decimal comma under German).
TEST(Zelldatei, DeutschesGebietsschemaAendertNichts)
{
    const std::vector<std::string> dateien = {fixture("punkt_crlf.txt"), fixture("komma_crlf.txt"),
                                              fixture("zwischentext.txt")};
    // Returns the results as text so that the runs under two locales can be compared as a whole.
    // Inside, aus is the result list and hides the function of that name.
    const auto lauf = [&] {
        std::vector<std::string> aus;
        for (const auto& d : dateien) {
            const auto e = zelldateiLesen(d, ',');
            aus.push_back(zelldateiSchreiben(e.zellen));
        }
        aus.push_back(zelldateiSchreiben(beispielZellen()));
        aus.push_back(FloatToStrF(StrToFloat("1,5e3", ','), 1, '.'));
        aus.push_back(FloatToStrF(strtodC("2.5"), 4, '.'));
        return aus;
    };
    // A null argument only queries the locale. The answer is copied, because a later setlocale
    // call may overwrite the buffer behind the pointer.
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    const auto imC = lauf();
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts/deps generates it)";
    }
    // snprintf does follow the C locale, so its decimal comma proves that the German one is
    // active. Without that proof, equal results would mean nothing.
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%.1f", 2.5);
    const std::string deutsch = puffer;
    const auto imDeutschen = lauf();
    // Put back before the expectations, so that the German locale does not reach later tests in
    // the same process.
    std::setlocale(LC_ALL, vorher.c_str());
    EXPECT_EQ(deutsch, "2,5");  // the locale is really in effect
    EXPECT_EQ(imDeutschen, imC);
}

}  // namespace

namespace {

// Whatever the bytes, a reader returns at most 100 cells whose texts hold
// no line end, no NUL and at most 255 bytes, or it throws Fehler.
TEST(Zelldatei, BeliebigeBytes)
{
    // Pieces that steer the readers, plus a run of 300 bytes that exceeds the line limit. The NUL
    // is built by length, since a literal would give an empty string.
    const std::vector<std::string> stuecke = {"{", "\n", "\r\n", "\r", ",", "\x1a", std::string(1, '\0'), "1",
                                              "2.5", "-", "e", "x", " ", "\xE4", std::string(300, 'L'), "{\n"};
    // The fixed seed repeats the same files on each run with the same library, so a reported file
    // number can be looked at again.
    std::mt19937 rng(1234U);
    std::uniform_int_distribution<std::size_t> wahl(0, stuecke.size() - 1);
    std::uniform_int_distribution<int> laenge(0, 400);
    for (int i = 0; i < 3000; ++i) {
        std::string datei;
        for (int n = laenge(rng); n > 0; --n) datei += stuecke[wahl(rng)];
        SCOPED_TRACE("file " + std::to_string(i));
        for (const char trenner : {',', '.'}) {
            // Fehler is an accepted outcome; an exception of an unrelated type would leave the
            // test body and fail it.
            try {
                const Ladeergebnis e = zelldateiLesen(datei, trenner);
                ASSERT_LE(e.zellen.size(), 100U);
                for (const auto& z : e.zellen) {
                    for (const std::string& t : {z.getName(), z.getAnbieter(), z.getAkkutyp()}) {
                        ASSERT_LE(t.size(), 255U);
                        // The length 4 brings the NUL into the search set, which would otherwise
                        // end at Ctrl-Z.
                        ASSERT_EQ(t.find_first_of(std::string("\r\n\x1a\0", 4)), std::string::npos);
                    }
                    ASSERT_EQ(z.getSchaltung(), "");
                }
            } catch (const Fehler&) {
            }
        }
    }
}

}  // namespace

// Number lines that are not one number load as strtod reads them; the first
// is reported with its line, and the count when there are more.
TEST(Zelldatei, ZahlzeilenWarnung)
{
    const auto datensatz = [](const std::string& gewicht, const std::string& preis, const std::string& ende) {
        return "{" + ende + "A" + ende + gewicht + ende + "1.2" + ende + "1000" + ende + "0.01" + ende + "5" + ende +
               "10" + ende + preis + ende + "An" + ende + "NiCd" + ende + ende;
    };
    struct Fall {
        const char* was;
        std::string datei;
        std::vector<std::string> warnungen;
        float gewicht;
    };
    // Blanks and tabs around a number raise no warning. In the last case the first bad line is the
    // weight of the second record, 12 + 3 = 15; the price there and the "1," in the third record
    // bring the count to 3. gewicht belongs to the first cell, so it is 1 there.
    const std::vector<Fall> faelle = {
        {"clean", datensatz("52.0", "5.49", "\r\n"), {}, 52.0F},
        {"blanks around", datensatz(" 52.0 ", "\t5.49", "\r\n"), {}, 52.0F},
        {"word", datensatz("abc", "1", "\r\n"), {"Zeile 3: \x84" "abc\x93 ist keine Zahl und wurde als 0 gelesen."}, 0.0F},
        {"unit, LF only", datensatz("12.5 g", "1", "\n"),
         {"Zeile 3: \x84" "12.5 g\x93 ist keine Zahl und wurde als 12.5 gelesen."}, 12.5F},
        {"empty line", datensatz("", "1", "\r\n"), {"Zeile 3: \x84\x93 ist keine Zahl und wurde als 0 gelesen."}, 0.0F},
        {"three, second record",
         datensatz("1", "2", "\r\n") + datensatz("x", "y", "\r\n") + datensatz("1", "1,", "\n"),
         {"Zeile 15: \x84x\x93 ist keine Zahl und wurde als 0 gelesen. Insgesamt 3 solche Zeilen."}, 1.0F},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const Ladeergebnis e = ladenPunktFormat(f.datei);
        ASSERT_FALSE(e.zellen.empty());
        EXPECT_EQ(deutsch(e.warnungen), f.warnungen);
        EXPECT_EQ(e.zellen[0].getGewicht(), f.gewicht);
        EXPECT_FALSE(e.keineZellen);
    }
}

TEST(Zelldatei, OhneDatensatzKeineZelldatei)
{
    for (const std::string datei : {"", "nur Text\r\n", "\x1a{\r\n", "Zeile, mit Komma\r\n"}) {
        SCOPED_TRACE(datei);
        EXPECT_TRUE(zelldateiLesen(datei, ',').keineZellen);
    }
    // A marker alone is enough to clear keineZellen, even though its record is incomplete and
    // gives no cell.
    EXPECT_FALSE(zelldateiLesen("{\r\n", ',').keineZellen);
    EXPECT_FALSE(zelldateiLesen(testzelleBytes, ',').keineZellen);
}

// The one rule for a text line: what it stores and why, and the sentence
// that says so.
TEST(Zelltext, PasstSichDerDateiAnUndSagtWarum)
{
    // gruende is a set of bits, so reasons can be combined; 0 means that nothing but the encoding
    // changed.
    struct Fall {
        std::string name;
        std::string utf8;
        std::string gespeichert;  // code page 1252
        unsigned gruende;
    };
    const std::string lang(254, 'x');
    // CRLF counts as one line break and becomes one blank. A character outside code page 1252
    // becomes one question mark, however many UTF-8 bytes it has. In the last case the comma and
    // the line break lie behind byte 254 and are cut off, yet their reasons are reported, so they
    // come from the whole text.
    const std::vector<Fall> faelle = {
        {"unveraendert", "Versand \xE2\x82\xAC", "Versand \x80", 0},
        {"Komma", "Shop,Zwei", "Shop.Zwei", grundKomma},
        {"Zeilenumbrueche", "a\r\nb\nc\rd", "a b c d", grundZeilenumbruch},
        {"Zeichen ausserhalb", "Ak\xE2\x86\x92ku \xF0\x9F\x94\x8B", "Ak?ku ?", grundZeichen},
        {"ungueltiges UTF-8", "a\xFF" "b", "a?b", grundZeichen},
        {"254 Bytes", lang, lang, 0},
        {"255 Bytes", lang + "y", lang, grundLaenge},
        {"alles", lang + ",\n", lang, grundLaenge | grundKomma | grundZeilenumbruch},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Zelltext z = zelltextAusUtf8(f.utf8);
        EXPECT_EQ(z.text, f.gespeichert);
        EXPECT_EQ(z.gruende, f.gruende);
        // The file's line holds exactly the stored text.
        EXPECT_EQ(zeileSchreiben(z.text), f.gespeichert + "\r\n");
    }
}

TEST(Zelltext, HinweisInBeidenSprachen)
{
    // feld counts the fields in the order of Werte, from 0 for the name to 9 for the type. The
    // input is code page 1252, the finished sentences are UTF-8.
    struct Fall {
        int feld;
        std::string text1252;
        std::string deutsch;
        std::string englisch;
    };
    const std::vector<Fall> faelle = {
        {8, "Shop,Zwei",
         "Anbieter \xE2\x80\x9EShop,Zwei\xE2\x80\x9C wird als \xE2\x80\x9EShop.Zwei\xE2\x80\x9C gespeichert: die "
         "Zelldatei erlaubt dort kein Komma.",
         "Supplier \xE2\x80\x9CShop,Zwei\xE2\x80\x9D is stored as \xE2\x80\x9CShop.Zwei\xE2\x80\x9D: the cell file "
         "allows no comma there."},
        {0, "A,\nB",
         "Name \xE2\x80\x9E" "A,\nB\xE2\x80\x9C wird als \xE2\x80\x9E" "A. B\xE2\x80\x9C gespeichert: die Zelldatei "
         "erlaubt dort kein Komma; die Zelldatei erlaubt dort keinen Zeilenumbruch.",
         "Name \xE2\x80\x9C" "A,\nB\xE2\x80\x9D is stored as \xE2\x80\x9C" "A. B\xE2\x80\x9D: the cell file allows no "
         "comma there; the cell file allows no line break there."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.deutsch);
        const auto m = zelltextHinweis(f.feld, f.text1252);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(meldungsText(*m, Sprache::deutsch), f.deutsch);
        EXPECT_EQ(meldungsText(*m, Sprache::englisch), f.englisch);
    }
    // A text that is stored unchanged needs no hint, so the result is empty.
    EXPECT_FALSE(zelltextHinweis(9, "NiMH").has_value());
    // A cut text is quoted shortened; the reason names the limit.
    const auto lang = zelltextHinweis(0, std::string(255, 'x'));
    // 255 bytes are one over the limit for writing, so a hint must come.
    ASSERT_TRUE(lang.has_value());
    EXPECT_NE(meldungsText(*lang, Sprache::deutsch).find("h\xC3\xB6" "chstens 254 Zeichen."), std::string::npos);
}
