/*
 * Checks how a view of packs is exported, as a CSV file and as tab-separated text for the
 * clipboard. Packs go into a Zellbestand, are sorted there if wanted, and ansicht takes the
 * filtered view that packsAlsCsv or packsAlsText writes with the chosen columns. The CSV starts
 * with a byte order mark, ends its lines with CR LF and quotes fields where needed; the clipboard
 * text has neither mark nor quotes and replaces breaks inside fields. Stored text in code page
 * 1252 leaves as UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tabelle/csv.h"
#include "core/tabelle/ergebnis.h"
#include "core/zellbestand.h"
#include "tests/core/kernhilfe.h"
#include "testhilfen/testzelle.h"

namespace {

const std::vector<int> alleSpalten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// At 10 A these values give the derived fields expected below: 2.4 V less 10 A times 0.02 ohm is a
// load voltage of 2.2, and 2000 mAh gives 12.0 minutes and, at a price of 10, 5.0 per Ah.
zelle pack(const std::string& name, std::int32_t kapazitaet, const std::string& typ = "NiMH",
           const std::string& anbieter = "Laden")
{
    return testpack(name, "2s1p",
                    {.gewicht = 60.0F,
                     .spannung = 2.4F,
                     .kapazitaet = kapazitaet,
                     .ri = 0.02F,
                     .maxStromDauer = 20.0F,
                     .maxStromKurz = 40.0F,
                     .preis = 10.0F,
                     .anbieter = anbieter,
                     .typ = typ});
}

// The document's packs as a generation at 10 A leaves them.
void packsSetzen(Zellbestand& b, const std::vector<zelle>& packs)
{
    // No current is set here. The expected 12.0 minutes for 2000 mAh hold only at 10 A, so these
    // tests depend on the current a fresh Zellbestand starts with.
    b.packsUebernehmen(packs);
}

TEST(Csv, FeldQuoting)
{
    struct Fall {
        std::string text;
        char trenner;
        std::string erwartet;
    };
    // Quotes appear only if the field contains the separator in use, a quote, CR or LF; a
    // semicolon is plain text while commas separate. Inner quotes are doubled, so a lone quote
    // becomes four characters. Blanks and tabs need no quoting.
    const std::vector<Fall> faelle = {
        {"Sanyo 2400", ',', "Sanyo 2400"},
        {"", ',', ""},
        {"A,B", ',', "\"A,B\""},
        {"A,B", ';', "A,B"},
        {"A;B", ';', "\"A;B\""},
        {"A;B", ',', "A;B"},
        {"Zoll 1\"", ',', "\"Zoll 1\"\"\""},
        {"\"", ';', "\"\"\"\""},
        {"Zeile\r", ',', "\"Zeile\r\""},
        {"Zeile\nzwei", ';', "\"Zeile\nzwei\""},
        {" Blank vorn", ',', " Blank vorn"},
        {"Tab\tdrin", ',', "Tab\tdrin"},
        {"Kapazit\xC3\xA4t \xE2\x82\xAC", ';', "Kapazit\xC3\xA4t \xE2\x82\xAC"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text + " / " + f.trenner);
        EXPECT_EQ(csvFeld(f.text, f.trenner), f.erwartet);
    }
}

TEST(Csv, Feldtrenner)
{
    // A decimal comma would clash with a comma between fields, so it switches the separator to a
    // semicolon; the other decimal signs tried here keep the comma.
    EXPECT_EQ(csvFeldtrenner(','), ';');
    EXPECT_EQ(csvFeldtrenner('.'), ',');
    EXPECT_EQ(csvFeldtrenner('\''), ',');
}

// The UTF-8 byte order mark, expected once at the start of the file, even if only the header
// follows.
const std::string bom = "\xEF\xBB\xBF";
const std::string kopfPunkt =
    "Name,Schaltung,Kapazit\xC3\xA4t[mAh],Gewicht[g],U[V],Ulast[V],Idauer[A],Ikurz[A],Entladezeit[min],"
    "Preis[\xE2\x82\xAC],Preis/Ah[\xE2\x82\xAC/Ah],Anbieter\r\n";

TEST(Csv, Dateien)
{
    struct Fall {
        const char* was;
        std::vector<zelle> packs;
        TypFilter filter;
        int sortierSpalte;  // -1: order of generation
        std::vector<int> spalten;
        char dezimal;
        std::string erwartet;
    };
    // The euro sign stored as \x80 must come out as three UTF-8 bytes, and a line break inside a
    // field stays as it is within quotes. The filter {true, false, true} keeps NiCd and LiPo; the
    // empty filter {} lets the NiMH packs through.
    const std::vector<Fall> faelle = {
        {"Punkt: Kommas trennen, Zahlen mit Punkt",
         {pack("A", 2000)},
         {},
         -1,
         alleSpalten,
         '.',
         bom + kopfPunkt + "A,2s1p,2000,60.0,2.4,2.2,20.0,40.0,12.0,10.0,5.0,Laden\r\n"},
        {"Komma: Semikolons trennen, Zahlen mit Komma",
         {pack("A", 2000)},
         {},
         -1,
         alleSpalten,
         ',',
         bom +
             "Name;Schaltung;Kapazit\xC3\xA4t[mAh];Gewicht[g];U[V];Ulast[V];Idauer[A];Ikurz[A];Entladezeit[min];"
             "Preis[\xE2\x82\xAC];Preis/Ah[\xE2\x82\xAC/Ah];Anbieter\r\n"
             "A;2s1p;2000;60,0;2,4;2,2;20,0;40,0;12,0;10,0;5,0;Laden\r\n"},
        {"Keine Packs: nur der Kopf", {}, {}, -1, alleSpalten, '.', bom + kopfPunkt},
        {"Verborgene Spalten fehlen",
         {pack("A", 2000)},
         {},
         -1,
         {0, 1, 4, 6},
         '.',
         bom + "Name,Schaltung,U[V],Idauer[A]\r\nA,2s1p,2.4,20.0\r\n"},
        {"Freitext mit Trenner, Anfuehrungszeichen, CR und LF",
         {pack("Zoll 1\", gut", 2000, "NiMH", "Hans\r\nund Sohn"), pack("B;C", 1000, "NiMH", "\x80uro")},
         {},
         -1,
         {0, 11},
         '.',
         bom + "Name,Anbieter\r\n\"Zoll 1\"\", gut\",\"Hans\r\nund Sohn\"\r\nB;C,\xE2\x82\xACuro\r\n"},
        {"Semikolon im Namen bei Komma als Dezimaltrenner",
         {pack("B;C", 1000), pack("D,E", 1000)},
         {},
         -1,
         {0, 4},
         ',',
         bom + "Name;U[V]\r\n\"B;C\";2,4\r\nD,E;2,4\r\n"},
        {"Typfilter: nur angekreuzte Typen, \"-\" nie",
         {pack("Nicd", 1000, "NiCd"), pack("Lipo", 1000, "LiPo"), pack("Strich", 1000, "-"), pack("Mh", 1000)},
         {true, false, true},
         -1,
         {0},
         '.',
         bom + "Name\r\nNicd\r\nLipo\r\n"},
        {"Sortiert nach Kapazitaet",
         {pack("Gross", 3000), pack("Klein", 1000), pack("Mittel", 2000)},
         {},
         2,
         {0, 2},
         '.',
         bom + "Name,Kapazit\xC3\xA4t[mAh]\r\nKlein,1000\r\nMittel,2000\r\nGross,3000\r\n"},
        {"Nulldivisor: nur dieses Feld leer, jede Zeile ganz",
         {pack("A", 2000), pack("Null", 0), pack("C", 1000)},
         {},
         -1,
         {0, 4, 8, 9, 10, 11},
         '.',
         bom + "Name,U[V],Entladezeit[min],Preis[\xE2\x82\xAC],Preis/Ah[\xE2\x82\xAC/Ah],Anbieter\r\n"
               "A,2.4,12.0,10.0,5.0,Laden\r\nNull,2.4,0.0,10.0,,Laden\r\nC,2.4,6.0,10.0,10.0,Laden\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Zellbestand b;
        packsSetzen(b, f.packs);
        // Sorting acts on the stored packs, so it has to come before the view is taken.
        if (f.sortierSpalte >= 0) b.sortieren(f.sortierSpalte);
        EXPECT_EQ(packsAlsCsv(b.ansicht(f.filter), f.spalten, f.dezimal), f.erwartet);
    }
}

TEST(Csv, NullKapazitaetLaesstNurPreisProAhLeer)
{
    Zellbestand b;
    packsSetzen(b, {pack("A", 2000), pack("Null", 0), pack("C", 1000)});
    const PackAnsicht a = b.ansicht({});
    // Stops here if rows are missing, since the lines below index rows 1 and 2 directly.
    ASSERT_EQ(a.zeilen(), 3);
    EXPECT_EQ(a.text(1, spaltePreisProAh, ','), "");
    EXPECT_EQ(a.text(1, spalteAnbieter, ','), a.packs[1].getAnbieter());
    EXPECT_NE(a.text(2, spaltePreisProAh, ','), "");
    ASSERT_TRUE(a.leer);
    EXPECT_EQ(meldungsText(*a.leer, Sprache::deutsch), "Preis/Ah leer f\xC3\xBCr \xE2\x80\x9ENull\xE2\x80\x9C: Kapazit\xC3\xA4t 0.");
    EXPECT_EQ(meldungsText(*a.leer, Sprache::englisch), "Price/Ah empty for \xE2\x80\x9CNull\xE2\x80\x9D: capacity 0.");
    // The second argument limits the number of rows. With one row only A is left, so the note
    // about the pack with capacity 0 disappears as well.
    EXPECT_EQ(b.ansicht({}, 1).zeilen(), 1);
    EXPECT_FALSE(b.ansicht({}, 1).leer);
    EXPECT_EQ(PackAnsicht{}.zeilen(), 0);
}

TEST(Csv, Zwischenablage)
{
    struct Fall {
        const char* was;
        std::vector<int> spalten;
        std::vector<int> zeilen;
        char dezimal;
        std::string erwartet;
    };
    // Row numbers refer to the view and are written in the order given, so {2, 0} puts C before A.
    // Each tab or line break inside a field becomes one blank, CR LF counting as a single break,
    // because otherwise it would split the row or cell when pasted.
    const std::vector<Fall> faelle = {
        {"Alle Zeilen", {0, 4, 11}, {0, 1, 2}, '.',
         "Name\tU[V]\tAnbieter\nA\t2.4\tLaden\nTab Zeile Ende\t2.4\tEin Zwei Drei\nC\t2.4\tLaden\n"},
        {"Gewaehlte Zeilen in gegebener Ordnung, Komma", {0, 4}, {2, 0}, ',', "Name\tU[V]\nC\t2,4\nA\t2,4\n"},
        {"Keine Zeile: nur der Kopf", {2, 9}, {}, '.', "Kapazit\xC3\xA4t[mAh]\tPreis[\xE2\x82\xAC]\n"},
    };
    Zellbestand b;
    packsSetzen(b, {pack("A", 2000), pack("Tab\tZeile\nEnde", 2000, "NiMH", "Ein\r\nZwei\rDrei"), pack("C", 1000)});
    const PackAnsicht a = b.ansicht({});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(packsAlsText(a, f.spalten, f.zeilen, f.dezimal), f.erwartet);
    }
}

}  // namespace
