/*
 * Follows cells out of the table as CSV or clipboard text and back in again. Reading takes fixed
 * steps: the text is split into fields, the headers are mapped to field numbers, the decimal mark
 * is chosen from the mapped columns, and then the rows are checked and turned into cells. The mark
 * depends on the mapping, so that order cannot change. Accepted cells are then merged into a table
 * of at most 100. Texts in a cell are code page 1252, while the written files and the messages are
 * UTF-8, which is why expected values appear in two spellings.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/text/text1252.h"
#include "core/text/zeichensatz.h"
#include "core/zellen/zellcsv.h"
#include "tests/core/kernhilfe.h"
#include "testhilfen/testzelle.h"

namespace {

// The arguments follow the column order of the cell file, so a call reads like a data row. Texts
// are given in code page 1252, as the cell holds them.
zelle zelleAus(const std::string& name, float gewicht, float spannung, std::int32_t kapazitaet, float ri,
               float dauer, float kurz, float preis, const std::string& anbieter, const std::string& typ)
{
    return testzelle(name, {.gewicht = gewicht,
                            .spannung = spannung,
                            .kapazitaet = kapazitaet,
                            .ri = ri,
                            .maxStromDauer = dauer,
                            .maxStromKurz = kurz,
                            .preis = preis,
                            .anbieter = anbieter,
                            .typ = typ});
}

// Only name and price vary. The price serves as a mark by which the merge tests tell cells of the
// same name apart.
zelle zelleNamens(const std::string& name, float preis = 1.0F)
{
    return zelleAus(name, 10.0F, 1.2F, 1000, 0.01F, 10.0F, 20.0F, preis, "Laden", "NiMH");
}

// Equal down to the bits of every float: == would take -0 for 0.
::testing::AssertionResult bitgleich(const zelle& a, const zelle& b)
{
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    // Whole numbers and texts need no bit view. The circuit is compared too, although the files
    // have no column for it.
    const bool gleich = a.nameRef() == b.nameRef() && bits(a.getGewicht()) == bits(b.getGewicht()) &&
                        bits(a.getSpannung()) == bits(b.getSpannung()) && a.getKapazitaet() == b.getKapazitaet() &&
                        bits(a.getRi()) == bits(b.getRi()) && bits(a.getMaxStromDauer()) == bits(b.getMaxStromDauer()) &&
                        bits(a.getMaxStromKurz()) == bits(b.getMaxStromKurz()) &&
                        bits(a.getPreis()) == bits(b.getPreis()) && a.anbieterRef() == b.anbieterRef() &&
                        a.akkutypRef() == b.akkutypRef() && a.schaltungRef() == b.schaltungRef();
    if (gleich) return ::testing::AssertionSuccess();
    // The names are converted because test output is read as UTF-8, not as code page 1252.
    return ::testing::AssertionFailure() << cp1252ZuUtf8(a.nameRef()) << " / " << cp1252ZuUtf8(b.nameRef())
                                         << " differ";
}

// Reads a file the way the import does, without the preview's corrections.
ZellPruefung lesen(const std::string& datei, char vorgabe = '.')
{
    const ZellCsv csv = zellCsvZerlegen(datei);
    const Zuordnung z = zuordnungNachKopf(csv);
    // vorgabe counts only if the file itself does not settle the mark. The units found in the
    // headers are not handed on, so files read through this helper must use the cell's own units.
    return zellenPruefen(csv, z.spalten, dezimaltrennerErkennen(csv, z.spalten, vorgabe));
}

// Messages as the user reads them.
std::string text(const Meldung& m, Sprache sprache = Sprache::deutsch) { return meldungsText(m, sprache); }
// Keeps the order, so comparing the result also checks the number and the sequence of the
// messages.
std::vector<std::string> texte(const std::vector<Meldung>& m, Sprache sprache = Sprache::deutsch)
{
    std::vector<std::string> aus;
    for (const Meldung& e : m) aus.push_back(meldungsText(e, sprache));
    return aus;
}

// Used both ways: as the header the writer must produce and as the first line of files the reader
// gets. It lists the fields in order from 0 to 9.
const std::string kopfDe = "Name;Gewicht [g];Leerlauf-Spannung [V];Kapazit\xC3\xA4t [mAh];Innenwiderstand [Ohm];"
                           "Strom maximal [A];Spitzenstrom (kurzzeitig) [A];Preis [\xE2\x82\xAC];Anbieter;Zellentyp";

// Its values show the writer's minimum of decimals: 0.005 is written as 0,0050 and 40 as 40,0.
const zelle beispiel = zelleAus("GP 3700", 55.5F, 1.2F, 3700, 0.005F, 40.0F, 80.0F, 5.49F, "Shop", "NiMH");

// --- writer ---------------------------------------------------------------

TEST(ZellCsvSchreiben, DeutschMitDezimalkomma)
{
    const std::vector<zelle> zellen = {beispiel};
    // The file starts with the UTF-8 byte-order mark and ends each line with CR LF. With a decimal
    // comma the fields are separated by semicolons, so the numbers need no quotes.
    EXPECT_EQ(zellenAlsCsv(zellen, ',', Sprache::deutsch),
              "\xEF\xBB\xBF" + kopfDe + "\r\nGP 3700;55,5;1,2;3700;0,0050;40,0;80,0;5,49;Shop;NiMH\r\n");
}

TEST(ZellCsvSchreiben, EnglischMitDezimalpunktUndQuoting)
{
    zelle z = beispiel;
    // With a decimal point the comma separates the fields, so the comma in this name forces quotes
    // around it, and the quotes inside are doubled.
    z.setName("Zelle \"A\", rot");
    z.setAnbieter("M\xFCller");  // code page 1252
    const std::vector<zelle> zellen = {z};
    // The supplier's single byte \xFC must arrive as the two bytes \xC3\xBC.
    EXPECT_EQ(zellenAlsCsv(zellen, '.', Sprache::englisch),
              "\xEF\xBB\xBFName,Weight [g],Open-circuit voltage [V],Capacity [mAh],Internal resistance [Ohm],"
              "Maximum current [A],Peak current (short) [A],Price [\xE2\x82\xAC],Supplier,Cell type\r\n"
              "\"Zelle \"\"A\"\", rot\",55.5,1.2,3700,0.0050,40.0,80.0,5.49,M\xC3\xBCller,NiMH\r\n");
}

TEST(ZellCsvSchreiben, TextFuerDieZwischenablage)
{
    zelle z = beispiel;
    // A tab or a line break would split the row when it is pasted. Each is replaced by a blank,
    // and CR LF counts as one break: the result is "a b c", not "a b  c".
    z.setName("a\tb\r\nc");
    const std::vector<zelle> zellen = {z};
    // Clipboard text has tabs between the fields, plain LF at the line ends and no byte-order
    // mark.
    const std::string text = zellenAlsText(zellen, ',', Sprache::deutsch);
    EXPECT_EQ(text, "Name\tGewicht [g]\tLeerlauf-Spannung [V]\tKapazit\xC3\xA4t [mAh]\tInnenwiderstand [Ohm]\t"
                    "Strom maximal [A]\tSpitzenstrom (kurzzeitig) [A]\tPreis [\xE2\x82\xAC]\tAnbieter\tZellentyp\n"
                    "a b c\t55,5\t1,2\t3700\t0,0050\t40,0\t80,0\t5,49\tShop\tNiMH\n");
}

// --- round trip -------------------------------------------------------------

struct Dialekt {
    char dezimal;
    Sprache sprache;
};

// Decimal mark and language are chosen independently, so the four combinations each make a round
// trip.
class ZellCsvRundreise : public ::testing::TestWithParam<Dialekt> {};

TEST_P(ZellCsvRundreise, ExportUndImportSindBitgleich)
{
    const float kleinste = std::numeric_limits<float>::denorm_min();
    const float groesste = std::numeric_limits<float>::max();
    // Chosen to strain the format: separators and quotes inside texts, blanks at both ends of a
    // name, the euro byte \x80, the largest whole number and floats from the smallest to the
    // largest. 999.96F would change if the writer rounded it to one decimal.
    const std::vector<zelle> zellen = {
        beispiel,
        zelleAus("A;B \"x\"", 1.3F, 0.1F, 0, 1.125F, 12345.6F, 1e-7F, 0.0F, "M\xFCller \x80", "LiPo"),
        zelleAus(" f\xFChrend ", kleinste, groesste, 2147483647, 1e-45F, 999.96F, 0.25F, 1.5e20F, "x", "y"),
        zelleAus("{", 1000.0F, 1.0F, 1, 2.0F, 3.0F, 4.0F, 5.0F, "\"", "'"),
    };
    const std::string datei = zellenAlsCsv(zellen, GetParam().dezimal, GetParam().sprache);
    // lesen falls back to the point, so for the comma files the mark must be recognised from the
    // numbers themselves.
    const ZellPruefung p = lesen(datei);
    // The message after << is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(p.fehler.empty()) << text(p.fehler.front().meldung);
    ASSERT_EQ(p.zellen.size(), zellen.size());
    for (std::size_t i = 0; i < zellen.size(); ++i) EXPECT_TRUE(bitgleich(p.zellen[i], zellen[i])) << i;
    EXPECT_EQ(p.zeilen, (std::vector<int>{2, 3, 4, 5}));
}

INSTANTIATE_TEST_SUITE_P(Dialekte, ZellCsvRundreise,
                         ::testing::Values(Dialekt{',', Sprache::deutsch}, Dialekt{'.', Sprache::deutsch},
                                           Dialekt{',', Sprache::englisch}, Dialekt{'.', Sprache::englisch}),
                         [](const auto& info) {
                             // Test names may not contain the marks themselves, so they are
                             // spelled out, as in KommaDeutsch.
                             return std::string(info.param.dezimal == ',' ? "Komma" : "Punkt") +
                                    (info.param.sprache == Sprache::deutsch ? "Deutsch" : "Englisch");
                         });

// --- reading real files -----------------------------------------------------

struct LeseFall {
    // Serves as the test's name and therefore consists of letters and digits only.
    std::string name;
    std::string datei;
    char trenner;
    // What the splitter must report: true for the UTF-16 cases as well, false for the code page
    // 1252 case.
    bool utf8;
    zelle erwartet;
};

// UTF-8 text (code points below U+10000) as UTF-16 with byte-order mark.
std::string utf16(bool kleinEndian, const std::string& utf8)
{
    // The byte-order mark is the character U+FEFF in the chosen byte order; the reader can tell
    // the order from it.
    std::string aus = kleinEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        std::uint32_t cp = b;
        // Number of continuation bytes that follow the lead byte; 0 for ASCII.
        int folge = 0;
        if (b >= 0xE0) {
            // The lead byte of a three-byte character carries four bits of the code point, that of
            // a two-byte one five.
            cp = b & 0x0FU;
            folge = 2;
        } else if (b >= 0xC0) {
            cp = b & 0x1FU;
            folge = 1;
        }
        // Each continuation byte adds six bits. For the bytes C3 A4 the lead leaves 3, and 3 times
        // 64 plus 0x24 is 0xE4.
        for (int k = 1; k <= folge; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3FU);
        i += static_cast<std::size_t>(folge) + 1;
        const char hoch = static_cast<char>(cp >> 8);
        const char tief = static_cast<char>(cp & 0xFF);
        // U+00E4 is written as E4 00 in little-endian order and as 00 E4 in big-endian order.
        aus += kleinEndian ? std::string{tief, hoch} : std::string{hoch, tief};
    }
    return aus;
}

// The one cell most files below must produce, whatever their encoding, separator or column order.
// Its umlauts are single bytes, as the cell holds them.
const zelle klein = zelleAus("Z\xE4hler", 23.5F, 3.7F, 2000, 0.02F, 10.0F, 20.0F, 4.5F, "H\xE4ndler", "LiPo");

std::vector<LeseFall> leseFaelle()
{
    // Short headers without units, unlike kopfDe, so these files also test the plain field names.
    const std::string kopfKurz = "Name;Gewicht;Spannung;Kapazit\xC3\xA4t;Ri;Dauerstrom;Spitzenstrom;Preis;Anbieter;Typ";
    const std::string zeileDe = "Z\xC3\xA4hler;23,5;3,7;2000;0,02;10;20;4,5;H\xC3\xA4ndler;LiPo";
    // A few results are not obvious. A row of separators alone counts as blank and is skipped.
    // Blanks around a number are dropped, even inside quotes. Columns may come in another order,
    // and one with an unknown header is ignored. A comma inside a text is stored as a point, so
    // the name "Zähler, neu" becomes "Zähler. neu". A comma file with decimal commas works because
    // those numbers are quoted.
    return {
        {"SemikolonKommaUtf8MitBom", "\xEF\xBB\xBF" + kopfKurz + "\r\n" + zeileDe + "\r\n", ';', true, klein},
        {"SemikolonKommaUtf8OhneBom", kopfKurz + "\n" + zeileDe + "\n", ';', true, klein},
        {"Windows1252", "Name;Gewicht;Spannung;Kapazit\xE4t;Ri;Dauerstrom;Spitzenstrom;Preis;Anbieter;Typ\r\n"
                        "Z\xE4hler;23,5;3,7;2000;0,02;10;20;4,5;H\xE4ndler;LiPo\r\n",
         ';', false, klein},
        {"Utf16KleinEndian", utf16(true, kopfKurz + "\r\n" + zeileDe + "\r\n"), ';', true, klein},
        {"Utf16GrossEndian", utf16(false, kopfKurz + "\n" + zeileDe + "\n"), ';', true, klein},
        {"NurCr", kopfKurz + "\r" + zeileDe + "\r", ';', true, klein},
        {"OhneLetztesZeilenende", kopfKurz + "\r\n" + zeileDe, ';', true, klein},
        {"LeereZeilenDavorUndDazwischen", "\r\n" + kopfKurz + "\r\n\r\n;;\r\n" + zeileDe + "\r\n\r\n", ';', true,
         klein},
        {"KommaPunktEnglisch",
         "name,weight (g),voltage,capacity [mAh],IR,max. current,burst current,price,vendor,chemistry\n"
         "Z\xC3\xA4hler,23.5,3.7,2000,0.02,10,20,4.5,H\xC3\xA4ndler,LiPo\n",
         ',', true, klein},
        {"KommaMitZitiertemDezimalkomma",
         "Name,Gewicht,U,Kapazitaet,Ri,Idauer,Ikurz,Preis,Haendler,Zellentyp\n"
         "Z\xC3\xA4hler,\"23,5\",\"3,7\",2000,\"0,02\",10,20,\"4,5\",H\xC3\xA4ndler,LiPo\n",
         ',', true, klein},
        {"TabPunkt",
         "Bezeichnung\tMasse\tLeerlauf Spannung\tKAPAZIT\xC3\x84T\tInnen-Widerstand\tStrom max.\tIkurz\tPreis\tShop\tType\n"
         "Z\xC3\xA4hler\t23.5\t3.7\t2000\t0.02\t10\t20\t4.5\tH\xC3\xA4ndler\tLiPo\n",
         '\t', true, klein},
        {"AndereSpaltenfolgeUndUnbekannteSpalte",
         "Typ;Preis;Bemerkung;Name;Gewicht;Spannung;Kapazit\xC3\xA4t;Ri;Dauerstrom;Spitzenstrom;Anbieter\n"
         "LiPo;4,5;egal;Z\xC3\xA4hler;23,5;3,7;2000;0,02;10;20;H\xC3\xA4ndler\n",
         ';', true, klein},
        {"ZitierteFelderMitTrennerZeilenumbruchUndAnfuehrungszeichen",
         kopfKurz + "\r\n\"Z\xC3\xA4hler\";\" 23,5 \";3,7;\"2000\";0,02;10;20;4,5;\"H\xC3\xA4ndler\";\"LiPo\"\r\n",
         ';', true, klein},
        {"BlanksUmZahlen", kopfKurz + "\n" + "Z\xC3\xA4hler; 23,5 ;3,7 ; 2000;0,02;10;20;4,5;H\xC3\xA4ndler;LiPo\n",
         ';', true, klein},
        {"KommaImTextWirdPunkt", kopfKurz + "\n\"Z\xC3\xA4hler, neu\";23,5;3,7;2000;0,02;10;20;4,5;H\xC3\xA4ndler;LiPo\n",
         ';', true, zelleAus("Z\xE4hler. neu", 23.5F, 3.7F, 2000, 0.02F, 10.0F, 20.0F, 4.5F, "H\xE4ndler", "LiPo")},
        {"ZitatMitDoppeltemAnfuehrungszeichen",
         kopfKurz + "\n\"Z \"\"1\"\"\";23,5;3,7;2000;0,02;10;20;4,5;\"a;b\";LiPo\n", ';', true,
         zelleAus("Z \"1\"", 23.5F, 3.7F, 2000, 0.02F, 10.0F, 20.0F, 4.5F, "a;b", "LiPo")},
    };
}

class ZellCsvLesen : public ::testing::TestWithParam<LeseFall> {};

TEST_P(ZellCsvLesen, ErgibtDieZelle)
{
    const LeseFall& f = GetParam();
    // Split here once more because lesen returns only the checked rows, not the separator and
    // encoding that were found.
    const ZellCsv csv = zellCsvZerlegen(f.datei);
    EXPECT_EQ(csv.feldtrenner, f.trenner);
    EXPECT_EQ(csv.utf8, f.utf8);
    const ZellPruefung p = lesen(f.datei);
    ASSERT_TRUE(p.fehler.empty()) << text(p.fehler.front().meldung);
    // Must hold before the first cell is read below.
    ASSERT_EQ(p.zellen.size(), 1U);
    EXPECT_TRUE(bitgleich(p.zellen[0], f.erwartet));
}

INSTANTIATE_TEST_SUITE_P(Dateien, ZellCsvLesen, ::testing::ValuesIn(leseFaelle()),
                         [](const auto& info) { return info.param.name; });

// Errors must name the line an editor would show, which differs from the row number once a quoted
// text contains a line break.
TEST(ZellCsvLesen, ZeilennummernZaehlenUmbruecheInZitaten)
{
    const std::string datei = kopfDe + "\r\n\"a\r\nb\";1;1;1;1;1;1;1;x;y\r\nc;1;1;-1;1;1;1;1;x;y\r\n";
    const ZellPruefung p = lesen(datei);
    // Two separate errors: the line break in the name and the negative capacity.
    ASSERT_EQ(p.fehler.size(), 2U);
    EXPECT_EQ(p.fehler[0].zeile, 2);
    EXPECT_EQ(p.fehler[0].feld, 0);  // a line break cannot stand in the cell file
    EXPECT_EQ(p.fehler[1].zeile, 4);
    EXPECT_EQ(text(p.fehler[1].meldung), "Zeile 4, Kapazit\xC3\xA4t: \xE2\x80\x9E-1\xE2\x80\x9C ist negativ.");
}

// --- headers ----------------------------------------------------------------

struct KopfFall {
    std::string kopf;
    // The field's position in the cell file, or keinFeld for a header that must stay unassigned.
    int feld;
};

class ZellCsvKopf : public ::testing::TestWithParam<KopfFall> {};

// Tests the lookup of a single header; duplicates and missing columns depend on the whole header
// line and are tested further down.
TEST_P(ZellCsvKopf, FindetDasFeld) { EXPECT_EQ(zellFeldZuKopf(GetParam().kopf), GetParam().feld); }

// Case, a trailing colon, hyphens, underscores and both spellings of the umlaut make no
// difference. The name must match as a whole, however: "Namen" and "Gewicht2" are close to known
// names and still find nothing, and neither does a unit standing alone.
std::vector<KopfFall> kopfFaelle()
{
    std::vector<KopfFall> f = {
        {"Name", 0}, {"Bezeichnung", 0}, {"cell", 0}, {"NAME:", 0},
        {"Gewicht", 1}, {"Masse [g]", 1}, {"weight (g)", 1}, {"mass", 1},
        {"Leerlauf-Spannung", 2}, {"Spannung [V]", 2}, {"U", 2}, {"voltage", 2}, {"Nominal Voltage", 2}, {"V", 2},
        {"Kapazit\xC3\xA4t", 3}, {"Kapazitaet [mAh]", 3}, {"capacity", 3}, {"KAPAZIT\xC3\x84T", 3},
        {"Innenwiderstand (Ohm)", 4}, {"Ri", 4}, {"internal resistance", 4}, {"IR", 4},
        {"Strom maximal", 5}, {"Dauerstrom", 5}, {"I dauer", 5}, {"continuous current", 5}, {"max current", 5},
        {"max. current", 5},
        {"Spitzenstrom (kurzzeitig)", 6}, {"Spitzenstrom", 6}, {"Ikurz", 6}, {"peak current", 6}, {"burst_current", 6},
        {"Preis", 7}, {"Preis [\xE2\x82\xAC]", 7}, {"price", 7},
        {"Anbieter", 8}, {"H\xC3\xA4ndler", 8}, {"supplier", 8}, {"vendor", 8}, {"Shop", 8},
        {"Zellentyp", 9}, {"Typ", 9}, {"type", 9}, {"chemistry", 9}, {"Cell Type", 9},
        {"Bemerkung", keinFeld}, {"", keinFeld}, {"[g]", keinFeld}, {"Namen", keinFeld}, {"Gewicht2", keinFeld},
        // A unit the field can be converted from names the field (the unit is
        // checked in einheiten_test); one it cannot would scale every value
        // silently, so such a column waits for the user's choice.
        {"Ri [mOhm]", 4}, {"IR (m\xCE\xA9)", 4}, {"Gewicht [kg]", 1},
        {"capacity [Ah]", 3}, {"max current [mA]", keinFeld}, {"Spannung [mV]", keinFeld},
        {"Ri [\xCE\xA9]", 4}, {"Spitzenstrom (kurzzeitig) (A)", 6}, {"Preis [EUR]", 7},
    };
    // Adds the headers the writer itself uses, in both languages, each with its own position. If a
    // header is reworded in zellKoepfe and the reader does not know the new wording, the program's
    // own exports could no longer be mapped; this loop would show it.
    for (const Sprache s : {Sprache::deutsch, Sprache::englisch}) {
        for (int feld = 0; feld < zellFelder; ++feld) f.push_back({zellKoepfe(s)[static_cast<std::size_t>(feld)], feld});
    }
    return f;
}

INSTANTIATE_TEST_SUITE_P(Namen, ZellCsvKopf, ::testing::ValuesIn(kopfFaelle()), [](const auto& info) {
    // The index keeps the names unique. The price header with the euro sign, for example, is in
    // the list by hand and again among the writer's German headers.
    std::string n = std::to_string(info.index) + "_";
    // The cast is needed because isalnum is undefined for negative values, which the bytes of an
    // umlaut can be as plain char. Characters not allowed in a test name become underscores.
    for (const char c : info.param.kopf) n += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    return n;
});

TEST(ZellCsvZuordnung, DoppelteUndFehlendeSpalten)
{
    // Masse and Gewicht both mean field 1, and Name appears twice; Notiz is unknown.
    const ZellCsv csv = zellCsvZerlegen("Name;Masse;Gewicht;Notiz;Preis;Name\r\nA;1;2;x;3;B\r\n");
    const Zuordnung z = zuordnungNachKopf(csv);
    // There is one entry per column of the file, holding its field. The first column to name a
    // field gets it, so columns 2 and 5 are left without one.
    EXPECT_EQ(z.spalten, (std::vector<int>{0, 1, keinFeld, keinFeld, 7, keinFeld}));
    // Lists column indexes, not field numbers. The unknown column 3 is not a duplicate and does
    // not appear.
    EXPECT_EQ(z.doppelt, (std::vector<int>{2, 5}));
    // These, in contrast, are field numbers: what no column of the file supplies.
    EXPECT_EQ(fehlendeFelder(z.spalten), (std::vector<int>{2, 3, 4, 5, 6, 8, 9}));
    // While a field has no column, no row can become a cell.
    EXPECT_TRUE(zellenPruefen(csv, z.spalten, ',').zellen.empty());
}

TEST(ZellCsvZuordnung, KorrigierteZuordnungWirdBenutzt)
{
    // "Zelle Nr" and "Spalte 2" are unknown; the preview maps them by hand.
    ZellCsv csv = zellCsvZerlegen("Zelle Nr;Spalte 2;U;Kapazit\xC3\xA4t;Ri;Idauer;Ikurz;Preis;Anbieter;Typ;Notiz\n"
                                  "A;10,5;1,2;1000;0,01;10;20;3;L;NiMH;egal\n");
    // Not const, because the test assigns two columns afterwards, as the user does in the preview.
    Zuordnung z = zuordnungNachKopf(csv);
    EXPECT_EQ(fehlendeFelder(z.spalten), (std::vector<int>{0, 1}));
    z.spalten[0] = 0;
    z.spalten[1] = 1;
    // The mark is determined after the correction, since only mapped columns are looked at and
    // column 1 with its "10,5" has just become one.
    const ZellPruefung p = zellenPruefen(csv, z.spalten, dezimaltrennerErkennen(csv, z.spalten, '.'));
    ASSERT_EQ(p.zellen.size(), 1U);
    // Notiz is still unassigned; that does not stop the import, and its text is dropped.
    EXPECT_TRUE(bitgleich(p.zellen[0], zelleAus("A", 10.5F, 1.2F, 1000, 0.01F, 10.0F, 20.0F, 3.0F, "L", "NiMH")));
}

// --- decimal mark -------------------------------------------------------------

struct DezimalFall {
    std::string name;
    // A whole file, since the mark is decided from its numbers and, if these leave it open, from
    // its field separator.
    std::string datei;
    char erwartet;
};

class ZellCsvDezimal : public ::testing::TestWithParam<DezimalFall> {};

TEST_P(ZellCsvDezimal, WirdEinmalProDateiEntschieden)
{
    const ZellCsv csv = zellCsvZerlegen(GetParam().datei);
    // The point is the fallback, so a comma in the result comes from the file.
    EXPECT_EQ(dezimaltrennerErkennen(csv, zuordnungNachKopf(csv).spalten, '.'), GetParam().erwartet);
}

std::vector<DezimalFall> dezimalFaelle()
{
    // Tabs separate the fields so that neither mark can be mistaken for a separator.
    const std::string kopf = "Name\tGewicht\tU\tKapazit\xC3\xA4t\tRi\tIdauer\tIkurz\tPreis\tAnbieter\tTyp\n";
    // "1.500" may be one and a half or fifteen hundred, so it has no vote; in "0.500" the leading
    // zero rules out grouping, so it does. In "1.500,5" the last mark is the decimal one.
    // Otherwise the majority wins: one "1,5" loses to two "1.5". Name, supplier and type do not
    // count. If nothing clear is left, a semicolon file takes the comma and a tab file the
    // fallback.
    return {
        {"KommaEindeutig", kopf + "a\t1,5\t1\t1\t1\t1\t1\t1\tx\ty\n", ','},
        {"PunktEindeutig", kopf + "a\t1.5\t1\t1\t1\t1\t1\t1\tx\ty\n", '.'},
        {"GruppierungZaehltNicht", kopf + "a\t1.500\t1,5\t1\t1\t1\t1\t1\tx\ty\n", ','},
        {"NullVornIstKeineGruppierung", kopf + "a\t0.500\t1\t1\t1\t1\t1\t1\tx\ty\n", '.'},
        {"BeideZeichenLetztesEntscheidet", kopf + "a\t1.500,5\t1\t1\t1\t1\t1\t1\tx\ty\n", ','},
        {"MehrheitEntscheidet", kopf + "a\t1,5\t1.5\t1.5\t1\t1\t1\t1\tx\ty\n", '.'},
        {"TextSpaltenZaehlenNicht", kopf + "1,5\t1.5\t1\t1\t1\t1\t1\t1\t2,5\t3,5\n", '.'},
        {"NurMehrdeutigTabNimmtVorgabe", kopf + "a\t1.500\t1\t1\t1\t1\t1\t1\tx\ty\n", '.'},
        {"NurMehrdeutigSemikolonNimmtKomma",
         "Name;Gewicht;U;Kapazit\xC3\xA4t;Ri;Idauer;Ikurz;Preis;Anbieter;Typ\na;1.500;1;1;1;1;1;1;x;y\n", ','},
    };
}

INSTANTIATE_TEST_SUITE_P(Dateien, ZellCsvDezimal, ::testing::ValuesIn(dezimalFaelle()),
                         [](const auto& info) { return info.param.name; });

// --- row errors ---------------------------------------------------------------

struct FehlerFall {
    std::string name;
    std::string zeile;  // one data row after kopfDe, in a decimal-comma file
    // The field the error belongs to, or keinFeld if it concerns the row as a whole.
    int feld;
    std::string meldung;
    std::string english;  // the same message for an English user
};

class ZellCsvZeilenfehler : public ::testing::TestWithParam<FehlerFall> {};

// A bad row is reported with its line and field and left out, without stopping the import of the
// rows around it.
TEST_P(ZellCsvZeilenfehler, WirdGemeldetUndNichtUebernommen)
{
    // A good row before and after: they are imported, the bad one is not.
    const std::string gut = "Gut;1;1,5;1;1;1;1;1;x;y\r\n";
    // The "1,5" in the good rows settles the decimal comma, so the row under test is judged by a
    // mark it does not have to supply itself.
    const ZellPruefung p = lesen(kopfDe + "\r\n" + gut + GetParam().zeile + "\r\n" + gut);
    ASSERT_EQ(p.fehler.size(), 1U);
    EXPECT_EQ(p.fehler[0].zeile, 3);
    EXPECT_EQ(p.fehler[0].feld, GetParam().feld);
    EXPECT_EQ(text(p.fehler[0].meldung), GetParam().meldung);
    EXPECT_EQ(p.zellen.size(), 2U);
    EXPECT_EQ(p.zeilen, (std::vector<int>{2, 4}));

    // The same file again, now with the fallback written out: its content decides the mark, so the
    // same field must fail. This run checks the English message.
    const ZellPruefung e =
        lesen(kopfDe + "\r\n" + gut + GetParam().zeile + "\r\n" + gut, '.');
    ASSERT_EQ(e.fehler.size(), 1U);
    EXPECT_EQ(e.fehler[0].feld, GetParam().feld);
    EXPECT_EQ(text(e.fehler[0].meldung, Sprache::englisch), GetParam().english);
    EXPECT_EQ(e.zellen.size(), 2U);
}

std::vector<FehlerFall> fehlerFaelle()
{
    // One character more than the 254 a text may have.
    const std::string lang(255, 'x');
    // In a comma file "1.500" is refused rather than guessed to be 1.5 or 1500. "1e39" is a proper
    // number but lies above the largest float, about 3.4e38. A row one field short is reported as
    // a missing last field, whereas one field too many condemns the whole row, since it is unclear
    // which one is extra. An overlong text is cut in the message to 60 characters and an ellipsis.
    // Messages quote the text as it stands in the file, comma or point included.
    return {
        {"GanzeZahlMitEinheit", "a;1;1;2.000 mAh;1;1;1;1;x;y", 3,
         "Zeile 3, Kapazit\xC3\xA4t: \xE2\x80\x9E" "2.000 mAh\xE2\x80\x9C ist keine ganze Zahl.",
         "Line 3, Capacity: \xE2\x80\x9C" "2.000 mAh\xE2\x80\x9D is not a whole number."},
        {"TausenderpunktInKommadatei", "a;1.500;1;1;1;1;1;1;x;y", 1,
         "Zeile 3, Gewicht: \xE2\x80\x9E" "1.500\xE2\x80\x9C ist keine Zahl mit Dezimalkomma.",
         "Line 3, Weight: \xE2\x80\x9C" "1.500\xE2\x80\x9D is not a number with a decimal comma."},
        {"KapazitaetMitKomma", "a;1;1;1000,5;1;1;1;1;x;y", 3,
         "Zeile 3, Kapazit\xC3\xA4t: \xE2\x80\x9E" "1000,5\xE2\x80\x9C ist keine ganze Zahl.",
         "Line 3, Capacity: \xE2\x80\x9C" "1000,5\xE2\x80\x9D is not a whole number."},
        {"KeineZahl", "a;1;1;1;1;viel;1;1;x;y", 5,
         "Zeile 3, Strom maximal: \xE2\x80\x9Eviel\xE2\x80\x9C ist keine Zahl.",
         "Line 3, Maximum current: \xE2\x80\x9Cviel\xE2\x80\x9D is not a number."},
        {"ZuGross", "a;1;1;1;1;1;1e39;1;x;y", 6,
         "Zeile 3, Spitzenstrom (kurzzeitig): \xE2\x80\x9E" "1e39\xE2\x80\x9C ist zu gro\xC3\x9F.",
         "Line 3, Peak current (short): \xE2\x80\x9C" "1e39\xE2\x80\x9D is too large."},
        {"NegativerPreis", "a;1;1;1;1;1;1;-0,5;x;y", 7, "Zeile 3, Preis: \xE2\x80\x9E-0,5\xE2\x80\x9C ist negativ.",
         "Line 3, Price: \xE2\x80\x9C-0,5\xE2\x80\x9D is negative."},
        {"NegativerWiderstand", "a;1;1;1;-1;1;1;1;x;y", 4,
         "Zeile 3, Innenwiderstand: \xE2\x80\x9E-1\xE2\x80\x9C ist negativ.",
         "Line 3, Internal resistance: \xE2\x80\x9C-1\xE2\x80\x9D is negative."},
        {"LeererName", ";1;1;1;1;1;1;1;x;y", 0, "Zeile 3, Name: fehlt.", "Line 3, Name: missing."},
        {"LeereSpannung", "a;1; ;1;1;1;1;1;x;y", 2, "Zeile 3, Leerlauf-Spannung: fehlt.",
         "Line 3, Open-circuit voltage: missing."},
        {"ZuWenigeFelder", "a;1;1;1;1;1;1;1;x", 9, "Zeile 3, Zellentyp: fehlt.", "Line 3, Cell type: missing."},
        {"ZuVieleFelder", "a;1;1;1;1;1;1;1;x;y;z", keinFeld, "Zeile 3: 11 Felder, die Kopfzeile hat 10.",
         "Line 3: 11 fields, the header has 10."},
        {"NichtIn1252", "a;1;1;1;1;1;1;1;x;\xE2\x9C\x93", 9,
         "Zeile 3, Zellentyp: \xE2\x80\x9E\xE2\x9C\x93\xE2\x80\x9C enth\xC3\xA4lt ein Zeichen, das die Zellendatei "
         "nicht speichern kann.",
         "Line 3, Cell type: \xE2\x80\x9C\xE2\x9C\x93\xE2\x80\x9D contains a character that the cell file cannot "
         "store."},
        {"Steuerzeichen", "a;1;1;1;1;1;1;1;\"x\ty\";y", 8,
         "Zeile 3, Anbieter: \xE2\x80\x9Ex\ty\xE2\x80\x9C enth\xC3\xA4lt ein Steuerzeichen.",
         "Line 3, Supplier: \xE2\x80\x9Cx\ty\xE2\x80\x9D contains a control character."},
        {"ZuLang", lang + ";1;1;1;1;1;1;1;x;y", 0,
         "Zeile 3, Name: \xE2\x80\x9E" + std::string(60, 'x') + "\xE2\x80\xA6\xE2\x80\x9C ist l\xC3\xA4nger als 254 "
                                                                "Zeichen.",
         "Line 3, Name: \xE2\x80\x9C" + std::string(60, 'x') + "\xE2\x80\xA6\xE2\x80\x9D is longer than 254 characters."},
    };
}

INSTANTIATE_TEST_SUITE_P(Zeilen, ZellCsvZeilenfehler, ::testing::ValuesIn(fehlerFaelle()),
                         [](const auto& info) { return info.param.name; });

TEST(ZellCsvZeilenfehler, GrenzenDerTextlaengeZaehlenZeichenIn1252)
{
    // 254 umlauts are 508 bytes of UTF-8 but 254 bytes in the cell file.
    std::string name;
    // Two bytes per umlaut in the file, one in the cell. A limit applied to the UTF-8 bytes would
    // refuse this name.
    for (int i = 0; i < 254; ++i) name += "\xC3\xA4";
    const ZellPruefung p = lesen(kopfDe + "\n" + name + ";1;1;1;1;1;1;1;x;y\n");
    ASSERT_EQ(p.zellen.size(), 1U);
    EXPECT_EQ(p.zellen[0].nameRef(), std::string(254, '\xE4'));
}

TEST(ZellCsvZeilenfehler, MinusNullWirdNull)
{
    const ZellPruefung p = lesen(kopfDe + "\na;-0;1;1;1;1;1;1;x;y\n");
    ASSERT_EQ(p.zellen.size(), 1U);
    // Minus zero has the sign bit set and would give 0x80000000. A plain comparison with 0 could
    // not tell the two apart.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(p.zellen[0].getGewicht()), 0U);
}

// --- duplicates and the limit -------------------------------------------------

struct DoppelFall {
    std::string name;
    // How to treat new cells whose name is already in the table; one choice applies to the whole
    // import.
    Doppelte wahl;
    std::vector<std::pair<std::string, float>> ergebnis;  // name and price
    // Each new cell is counted in one of the three, so they add up to the four cells the test
    // brings in.
    int hinzugefuegt, ersetzt, uebersprungen;
};

class ZellCsvDoppelte : public ::testing::TestWithParam<DoppelFall> {};

TEST_P(ZellCsvDoppelte, WahlGiltFuerAlle)
{
    // The name A occurs twice in the table and three times among the new cells, so the pairing of
    // equal names is tested as well. The prices tell the cells apart.
    const std::vector<zelle> bestand = {zelleNamens("A", 1), zelleNamens("B", 2), zelleNamens("A", 3)};
    const std::vector<zelle> neu = {zelleNamens("A", 10), zelleNamens("C", 11), zelleNamens("A", 12),
                                    zelleNamens("A", 13)};
    // Positions within the new cells, not names: each of the three A is listed, including the one
    // that finds no partner when replacing.
    EXPECT_EQ(doppelteNamen(bestand, neu), (std::vector<int>{0, 2, 3}));
    const ZellUebernahme u = zellenUebernehmen(bestand, neu, GetParam().wahl);
    std::vector<std::pair<std::string, float>> ist;
    for (const zelle& z : u.zellen) ist.emplace_back(z.nameRef(), z.getPreis());
    EXPECT_EQ(ist, GetParam().ergebnis);
    EXPECT_EQ(u.hinzugefuegt, GetParam().hinzugefuegt);
    EXPECT_EQ(u.ersetzt, GetParam().ersetzt);
    EXPECT_EQ(u.uebersprungen, GetParam().uebersprungen);
    // Seven cells at most, far from the limit, so neither the count beyond it nor the warning may
    // appear.
    EXPECT_EQ(u.ueberGrenze, 0);
    EXPECT_FALSE(u.warnung.has_value());
}

// Replacing keeps the place in the table: the new A with price 10 stands first, where the old one
// with price 1 stood. Skipping drops the three A and adds C alone. Added cells go to the end in
// the order of the import.
INSTANTIATE_TEST_SUITE_P(
    Wahl, ZellCsvDoppelte,
    ::testing::Values(
        // The first A replaces the first A, the second the second; a third has none left and is added.
        DoppelFall{"Ersetzen", Doppelte::ersetzen, {{"A", 10}, {"B", 2}, {"A", 12}, {"C", 11}, {"A", 13}}, 2, 2, 0},
        DoppelFall{"Zusaetzlich",
                   Doppelte::zusaetzlich,
                   {{"A", 1}, {"B", 2}, {"A", 3}, {"A", 10}, {"C", 11}, {"A", 12}, {"A", 13}},
                   4, 0, 0},
        DoppelFall{"Ueberspringen", Doppelte::ueberspringen, {{"A", 1}, {"B", 2}, {"A", 3}, {"C", 11}}, 1, 0, 3}),
    [](const auto& info) { return info.param.name; });

TEST(ZellCsvGrenze, ImportiertBisHundertMitDerWarnungDesLadens)
{
    std::vector<zelle> bestand;
    // Z0 to Z97 leave room for two more cells.
    for (int i = 0; i < 98; ++i) bestand.push_back(zelleNamens("Z" + std::to_string(i)));
    // Z0 meets a cell of the same name, and N1 to N4 are new. Two of them fill places 98 and 99;
    // N3 and N4 no longer fit.
    const std::vector<zelle> neu = {zelleNamens("Z0", 5), zelleNamens("N1"), zelleNamens("N2"), zelleNamens("N3"),
                                    zelleNamens("N4")};
    const ZellUebernahme u = zellenUebernehmen(bestand, neu, Doppelte::ersetzen);
    ASSERT_EQ(u.zellen.size(), 100U);
    EXPECT_EQ(u.zellen[0].getPreis(), 5.0F);  // a replacement needs no room
    EXPECT_EQ(u.zellen[99].nameRef(), "N2");
    EXPECT_EQ(u.ersetzt, 1);
    EXPECT_EQ(u.hinzugefuegt, 2);
    // Counts just the cells that found no room; the replaced Z0 is not among them.
    EXPECT_EQ(u.ueberGrenze, 2);
    EXPECT_EQ(text(u.warnung.value()), "Die Datei enth\xC3\xA4lt mehr als 100 Zellen; nur die ersten 100 wurden geladen.");
}

TEST(ZellCsvGrenze, LadenOhneVorschauHaeltDieGrenzeUndMeldetZeilen)
{
    std::string datei = kopfDe + "\r\n";
    for (int i = 0; i < 103; ++i) datei += "Z" + std::to_string(i) + ";1;1;1;1;1;1;1;x;y\r\n";
    datei += "kaputt;1;1;1;1;1;1;1;x;\r\n";
    const ZellCsvErgebnis e = zellCsvLaden(datei);
    ASSERT_EQ(e.zellen.size(), 100U);
    EXPECT_EQ(e.zellen[99].nameRef(), "Z99");
    // The row errors come first and the warning about the limit last.
    EXPECT_EQ(texte(e.warnungen), (std::vector<std::string>{
                               "Zeile 105, Zellentyp: fehlt.",
                               "Die Datei enth\xC3\xA4lt mehr als 100 Zellen; nur die ersten 100 wurden geladen."}));
    // Loaded with the point as fallback. The rows hold whole numbers only, so the other mark
    // changes nothing but the language of the text here is asked for separately.
    EXPECT_EQ(texte(zellCsvLaden(datei, '.').warnungen, Sprache::englisch),
              (std::vector<std::string>{"Line 105, Cell type: missing.",
                                        "The file holds more than 100 cells; only the first 100 were loaded."}));
}

TEST(ZellCsvGrenze, LadenOhneVorschauNenntFehlendeSpalten)
{
    // Four of the ten fields have a column. The load ends with a single warning that names the
    // other six in file order, instead of one error per row.
    const ZellCsvErgebnis e = zellCsvLaden("Name;Gewicht;Preis;Typ\na;1;2;y\n");
    EXPECT_TRUE(e.zellen.empty());
    EXPECT_EQ(texte(e.warnungen), (std::vector<std::string>{
                               "Es fehlen Spalten f\xC3\xBCr: Leerlauf-Spannung, Kapazit\xC3\xA4t, Innenwiderstand, "
                               "Strom maximal, Spitzenstrom (kurzzeitig), Anbieter."}));
    EXPECT_EQ(texte(zellCsvLaden("Name;Gewicht;Preis;Typ\na;1;2;y\n", '.').warnungen, Sprache::englisch),
              (std::vector<std::string>{"Columns missing for: Open-circuit voltage, Capacity, Internal resistance, "
                                        "Maximum current, Peak current (short), Supplier."}));
}

// --- paste ----------------------------------------------------------------------

struct EinfuegeFall {
    std::string name;
    std::string text;
    // Whether the first line must be taken as a header; for pasted text this is worked out from
    // the line itself.
    bool kopfzeile;
    std::size_t zellen;
    // Rows refused, including a first line that was wrongly meant as a header.
    std::size_t fehler;
};

class ZellCsvEinfuegen : public ::testing::TestWithParam<EinfuegeFall> {};

TEST_P(ZellCsvEinfuegen, MitOderOhneKopfzeile)
{
    const EinfuegeFall& f = GetParam();
    const ZellCsv csv = zellTextZerlegen(f.text);
    EXPECT_EQ(csv.kopfzeile, f.kopfzeile);
    // Without a header line the columns are taken in the order of the cell file, so the steps
    // below are the same in both cases.
    const Zuordnung z = zuordnungNachKopf(csv);
    const ZellPruefung p = zellenPruefen(csv, z.spalten, dezimaltrennerErkennen(csv, z.spalten, ','));
    EXPECT_EQ(p.fehler.size(), f.fehler);
    // Stops the test before the first cell is read. In the cases with an error the good row still
    // comes through.
    ASSERT_EQ(p.zellen.size(), f.zellen);
    if (f.zellen > 0) {
        EXPECT_TRUE(bitgleich(p.zellen[0], klein));
    }
}

// A header line is recognised when its names are known, in whatever order they stand. Without one,
// the first line is already a cell. "1.500" next to "23,5" is an error here just as in a file. In
// the last case blank lines surround the program's own copy and must not disturb the recognition.
INSTANTIATE_TEST_SUITE_P(
    Texte, ZellCsvEinfuegen,
    ::testing::Values(
        EinfuegeFall{"MitKopfzeileInAndererFolge",
                     "Type\tName\tweight\tvoltage\tcapacity\tIR\tmax current\tpeak current\tprice\tvendor\n"
                     "LiPo\tZ\xC3\xA4hler\t23.5\t3.7\t2000\t0.02\t10\t20\t4.5\tH\xC3\xA4ndler\n",
                     true, 1, 0},
        EinfuegeFall{"OhneKopfzeileInDateifolge",
                     "Z\xC3\xA4hler\t23,5\t3,7\t2000\t0,02\t10\t20\t4,5\tH\xC3\xA4ndler\tLiPo\r\n", false, 1, 0},
        EinfuegeFall{"OhneKopfzeileTausenderpunktIstFehler",
                     "Z\xC3\xA4hler\t23,5\t3,7\t2000\t0,02\t10\t20\t4,5\tH\xC3\xA4ndler\tLiPo\n"
                     "Y\t1.500\t1\t1\t1\t1\t1\t1\tx\ty\n",
                     false, 1, 1},
        // One unknown name makes the first line data, and as data it fails.
        EinfuegeFall{"KopfzeileMitUnbekanntemNamenIstDaten",
                     "Name\tGewicht\tU\tKapazit\xC3\xA4t\tRi\tIdauer\tIkurz\tPreis\tAnbieter\tSorte\n"
                     "Z\xC3\xA4hler\t23,5\t3,7\t2000\t0,02\t10\t20\t4,5\tH\xC3\xA4ndler\tLiPo\n",
                     false, 1, 1},
        EinfuegeFall{"EigeneKopieMitLeerenZeilen", "\n" + zellenAlsText(std::vector<zelle>{klein}, ',', Sprache::englisch) + "\n",
                     true, 1, 0}),
    [](const auto& info) { return info.param.name; });

TEST(ZellCsvEinfuegen, EigeneKopieKommtBitgleichZurueck)
{
    // A text that begins with a quote is quoted in the copy, or the reader
    // would take the quote as the start of a quoted field.
    const std::vector<zelle> zellen = {klein, zelleAus("\"Q\" x", 1.3F, 0.1F, 7, 1.125F, 12345.6F, 1e-7F, 0.0F,
                                                       "\"", "a\"b")};
    // Copied and read with both marks. The second cell adds a lone quote as the supplier and a
    // quote in the middle of the type, which need not look like the start of a quoted field.
    for (const char dezimal : {',', '.'}) {
        SCOPED_TRACE(dezimal);
        const ZellCsv csv = zellTextZerlegen(zellenAlsText(zellen, dezimal, Sprache::deutsch));
        const Zuordnung z = zuordnungNachKopf(csv);
        const ZellPruefung p = zellenPruefen(csv, z.spalten, dezimaltrennerErkennen(csv, z.spalten, dezimal));
        ASSERT_TRUE(p.fehler.empty()) << text(p.fehler.front().meldung);
        ASSERT_EQ(p.zellen.size(), 2U);
        EXPECT_TRUE(bitgleich(p.zellen[0], zellen[0]));
        EXPECT_TRUE(bitgleich(p.zellen[1], zellen[1]));
    }
}

}  // namespace

// The lines the limit leaves out, with runs as ranges, in both languages.
TEST(ZellCsvGrenze, HinweisNenntDieZeilen)
{
    struct Fall {
        std::vector<int> zeilen;  // the good rows' lines
        // The new names differ from those in the table, so 100 minus this number is the room left.
        int bestand;              // cells already in the table
        std::string deutsch;
        std::string englisch;
    };
    const std::vector<Fall> faelle = {
        {{2, 3, 4}, 97, "", ""},
        {{2, 3, 4, 5}, 97, "Nur 3 der 4 Zeilen passen (h\xC3\xB6" "chstens 100 Zellen). Nicht \xC3\xBC" "bernommen: Zeile 5.",
         "Only 3 of the 4 rows fit (at most 100 cells). Not imported: line 5."},
        {{2, 5, 6, 8, 9, 10, 12}, 98, "Nur 2 der 7 Zeilen passen (h\xC3\xB6" "chstens 100 Zellen). Nicht \xC3\xBC"
                                      "bernommen: Zeilen 6, 8\xE2\x80\x93" "10, 12.",
         "Only 2 of the 7 rows fit (at most 100 cells). Not imported: lines 6, 8\xE2\x80\x93" "10, 12."},
        {{7, 8, 9}, 100, "Nur 0 der 3 Zeilen passen (h\xC3\xB6" "chstens 100 Zellen). Nicht \xC3\xBC" "bernommen: Zeilen 7\xE2\x80\x93" "9.",
         "Only 0 of the 3 rows fit (at most 100 cells). Not imported: lines 7\xE2\x80\x93" "9."},
        {{7, 9}, 100, "Nur 0 der 2 Zeilen passen (h\xC3\xB6" "chstens 100 Zellen). Nicht \xC3\xBC" "bernommen: Zeilen 7, 9.",
         "Only 0 of the 2 rows fit (at most 100 cells). Not imported: lines 7, 9."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.deutsch);
        std::vector<zelle> bestand;
        for (int i = 0; i < f.bestand; ++i) bestand.push_back(zelleNamens("Z" + std::to_string(i)));
        // Filled by hand instead of from a file. zellen and zeilen run in parallel: the line at an
        // index belongs to the cell at the same index, and the hint gets its line numbers from
        // there.
        ZellPruefung p;
        for (const int z : f.zeilen) {
            p.zellen.push_back(zelleNamens("N" + std::to_string(z)));
            p.zeilen.push_back(z);
        }
        // Compares what was offered with what the merge took in, so it needs the result of the
        // same cells.
        const auto hinweis = grenzHinweis(p, zellenUebernehmen(bestand, p.zellen, Doppelte::ersetzen));
        // No hint is compared as an empty text, which lets the fitting case share the table.
        EXPECT_EQ(hinweis ? text(*hinweis) : std::string(), f.deutsch);
        EXPECT_EQ(hinweis ? text(*hinweis, Sprache::englisch) : std::string(), f.englisch);
    }
}

// Tells an empty file, a text and a binary file apart from the raw bytes, with no regard to
// whether the text is a table.
TEST(ZellCsvTextart, LeerOderKeinText)
{
    struct Fall {
        const char* name;
        std::string bytes;
        Textart art;
    };
    // Longer than 4096 bytes, so a byte appended to it lies beyond the first 4 KiB.
    const std::string fuenfKiB(5000, 'a');
    // Texts with NUL bytes are given with their length, as std::string would otherwise end at the
    // first one. NUL is normal in UTF-16 after a byte-order mark, but elsewhere within the first 4
    // KiB it means no text: at offset 4095 it is found, at 5000 not. The byte 8D has no character
    // in code page 1252 and is refused, while C2 81 is valid UTF-8 and passes. Blanks, tabs and
    // line breaks alone count as empty.
    const std::vector<Fall> faelle = {
        {"0 Bytes", "", Textart::leer},
        {"Leerzeilen", "\r\n \r\n\t\n", Textart::leer},
        {"nur BOM", "\xEF\xBB\xBF\r\n", Textart::leer},
        {"UTF-16 leer", std::string("\xFF\xFE\r\0\n\0", 6), Textart::leer},
        {"UTF-16 mit Text", std::string("\xFF\xFEN\0a\0\r\0\n\0", 10), Textart::text},
        {"PNG", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), Textart::keinText},
        {"NUL nach 4 KiB", fuenfKiB + std::string(1, '\0'), Textart::text},
        {"NUL in 4 KiB", fuenfKiB.substr(0, 4095) + std::string(1, '\0'), Textart::keinText},
        {"1252 mit undefiniertem Byte", "Name\r\nA\x8D\r\n", Textart::keinText},
        {"1252 mit Euro", "Name;Preis\r\nA;5\x80\r\n", Textart::text},
        {"UTF-8 mit U+0081", "Name\r\nA\xC2\x81\r\n", Textart::text},
        {"Tabelle", "Name;Preis\r\nA;1\r\n", Textart::text},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(textartVon(f.bytes), f.art);
    }
}

TEST(ZellCsvTextart, MeldungenNennenDieDatei)
{
    // The message holds the bare file name; the quotation marks are added with the text, in the
    // style of each language.
    const Meldung leer{MeldungsArt::dateiLeer, {"x.csv"}, {}, {}};
    const Meldung keinText{MeldungsArt::keineTextdatei, {"x.csv"}, {}, {}};
    EXPECT_EQ(text(leer), "\xE2\x80\x9Ex.csv\xE2\x80\x9C ist leer");
    EXPECT_EQ(text(leer, Sprache::englisch), "\xE2\x80\x9Cx.csv\xE2\x80\x9D is empty");
    EXPECT_EQ(text(keinText), "\xE2\x80\x9Ex.csv\xE2\x80\x9C ist keine Textdatei");
    EXPECT_EQ(text(keinText, Sprache::englisch), "\xE2\x80\x9Cx.csv\xE2\x80\x9D is not a text file");
}
