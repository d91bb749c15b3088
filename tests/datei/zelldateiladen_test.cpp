/*
 * Loads cell files from the test data and from temporary folders through zelldateiLaden and
 * zellCsvDateiLaden, and checks the Zelldateiladung that comes back. Both loaders take the path
 * and a decimal separator. When geladen() holds, gelesen carries the cells and warnungen may still
 * list notes; otherwise fehler says why the file was refused. Messages are mostly compared as
 * finished German text from meldungsText, so a changed wording fails here as well as a changed
 * rule.
 */
#include "datei/zelldateiladen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ZELLOMAT_TESTDATEN must be a string literal, as it is joined with "/cli/" at compile time.
const QString daten = QStringLiteral(ZELLOMAT_TESTDATEN "/cli/");

// Writes the bytes to a fresh file and returns its path.
QString dateiMit(const QTemporaryDir& ordner, const QByteArray& inhalt)
{
    // The name is fixed, so a second call with the same folder replaces the first file.
    const QString pfad = ordner.filePath(QStringLiteral("zellen.txt"));
    QFile datei(pfad);
    // ADD_FAILURE marks the test as failed but lets it run on, so a path is returned even then.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) ADD_FAILURE() << "nicht geschrieben";
    return pfad;
}

// Messages as the German user reads them.
QString text(const Meldung& m) { return QString::fromStdString(meldungsText(m, Sprache::deutsch)); }
QStringList texte(const std::vector<Meldung>& m)
{
    QStringList aus;
    for (const Meldung& e : m) aus << text(e);
    return aus;
}

TEST(ZelldateiLaden, PunktvarianteOhneWarnung)
{
    // The file loads with ',' given although its numbers use points: kommaFormat stays false, and
    // the separator does not disturb the point variant.
    const Zelldateiladung l = zelldateiLaden(daten + QStringLiteral("punkt.txt"), ',');
    ASSERT_TRUE(l.geladen()) << text(l.fehler).toStdString();
    EXPECT_FALSE(l.gelesen->kommaFormat);
    ASSERT_EQ(l.gelesen->zellen.size(), 3U);
    EXPECT_EQ(l.gelesen->zellen[0].getName(), "Sanyo 2400");
    EXPECT_TRUE(l.warnungen.empty());
    EXPECT_TRUE(text(l.fehler).isEmpty());
}

// The comma variant follows the separator given: with "," it loads, with
// "." its first number refuses the whole file (see Verweigert).
TEST(ZelldateiLaden, KommavarianteMitDemGegebenenTrenner)
{
    const Zelldateiladung komma = zelldateiLaden(daten + QStringLiteral("komma.txt"), ',');
    ASSERT_TRUE(komma.geladen()) << text(komma.fehler).toStdString();
    EXPECT_TRUE(komma.gelesen->kommaFormat);
    ASSERT_EQ(komma.gelesen->zellen.size(), 2U);
    // 50.5 is exact in binary, so the float can be compared with plain equality.
    EXPECT_EQ(komma.gelesen->zellen[0].getGewicht(), 50.5F);
}

TEST(ZelldateiLaden, WarnungenInUtf16MitPunkt)
{
    const Zelldateiladung l = zelldateiLaden(daten + QStringLiteral("unvollstaendig.txt"), '.');
    ASSERT_TRUE(l.geladen());
    EXPECT_EQ(texte(l.warnungen),
              QStringList{QStringLiteral("Der letzte Datensatz ist unvollständig und wurde nicht geladen.")});
    // The incomplete record is counted in the list of gelesen as well as in the one of the result.
    EXPECT_EQ(l.gelesen->warnungen.size(), 1U);
}

// Every refusal: the message without its full stop, and no cells. A value
// that does not convert also gives its parts.
TEST(ZelldateiLaden, Verweigert)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt.txt"));
    const QString leer = dateiMit(ordner, QByteArray("nur Text\r\n"));
    // The defaults stand for a refusal that is not tied to a line. kommaZeile is 0 when no comma
    // played a part, and kommaText is then empty.
    struct Fall {
        QString pfad;
        QString fehler;
        int fehlerZeile = 0;
        QString plattformFehler;
        int kommaZeile = 0;
        QString kommaText;
    };
    const Fall faelle[] = {
        {fehlt, QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: Datei oder Verzeichnis nicht gefunden")
                    .arg(fehlt),
         0, {}, 0, {}},
        {ordner.path(), QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: Ist ein Verzeichnis").arg(ordner.path()), 0, {}, 0, {}},
        {leer, QStringLiteral("Die Datei „%1“ enthält keine Zellen").arg(leer), 0, {}, 0, {}},
        {daten + QStringLiteral("umwandlungsfehler.txt"), QStringLiteral("Zeile 17: 'viel' ist kein gültiger Integerwert"),
         17, QStringLiteral("'viel' ist kein gültiger Integerwert"), 0, {}},
        {daten + QStringLiteral("komma.txt"),
         QStringLiteral("Zeile 3: '50,5' ist kein gültiger Gleitkommawert. Die Datei wird als ältere Komma-Variante "
                        "gelesen, weil Zeile 3 ein Komma enthält („50,5“)"),
         3, QStringLiteral("'50,5' ist kein gültiger Gleitkommawert"), 3, QStringLiteral("50,5")},
    };
    for (const Fall& f : faelle) {
        // Names the path in each failure, since all cases share the same checks.
        SCOPED_TRACE(f.pfad.toStdString());
        const Zelldateiladung l = zelldateiLaden(f.pfad, '.');
        EXPECT_FALSE(l.geladen());
        EXPECT_TRUE(l.warnungen.empty());
        EXPECT_EQ(text(l.fehler).toStdString(), f.fehler.toStdString());
        // The parts of a value that does not convert.
        const bool zeile = l.fehler.art == MeldungsArt::zeilenFehler;
        // For a zeilenFehler, zahlen holds the failing line and then the comma line, and innen
        // holds the conversion message. Other kinds are compared as 0 and "", without reaching for
        // entries they may not have.
        EXPECT_EQ(zeile ? l.fehler.zahlen.at(0) : 0, f.fehlerZeile);
        EXPECT_EQ(zeile ? text(l.fehler.innen.at(0)).toStdString() : "", f.plattformFehler.toStdString());
        EXPECT_EQ(zeile ? l.fehler.zahlen.at(1) : 0, f.kommaZeile);
        // texte is read just when a comma line is given: for komma.txt it yields "50,5", for
        // umwandlungsfehler.txt it is not touched.
        EXPECT_EQ(zeile && f.kommaZeile > 0 ? l.fehler.texte.at(0) : std::string(),
                  f.kommaText.toStdString());
    }
}

// A CSV cell table: bad rows are warnings; without a good row it is refused.
TEST(ZelldateiLaden, ZellCsv)
{
    // The ending counts whatever its case, and it must be the last one in the name.
    EXPECT_TRUE(istZellCsv(QStringLiteral("a/zellen.CSV")));
    EXPECT_FALSE(istZellCsv(QStringLiteral("zellen.csv.txt")));
    const Zelldateiladung l = zellCsvDateiLaden(daten + QStringLiteral("zellen.csv"), '.');
    ASSERT_TRUE(l.geladen()) << text(l.fehler).toStdString();
    ASSERT_EQ(l.gelesen->zellen.size(), 2U);
    EXPECT_EQ(l.gelesen->zellen[1].getName(), "Kokam 1500");
    EXPECT_EQ(l.gelesen->zellen[1].getGewicht(), 32.5F);
    // Row warnings of a CSV table stand in the result's own list, while the list of gelesen stays
    // empty.
    EXPECT_TRUE(l.gelesen->warnungen.empty());
    EXPECT_EQ(texte(l.warnungen), (QStringList{QStringLiteral("Zeile 3, Gewicht: „viel“ ist keine Zahl."),
                                        QStringLiteral("Zeile 5, Kapazität: „-5“ ist negativ.")}));

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The only row gives a warning and no cell, so the table is refused with the same message as a
    // text file without cells. The warning is kept beside the refusal. The file is called
    // zellen.txt, so the loader does not insist on a .csv ending.
    const QString halb = dateiMit(ordner, QByteArray("Name,Gewicht\r\nA,1\r\n"));
    const Zelldateiladung h = zellCsvDateiLaden(halb, '.');
    EXPECT_FALSE(h.geladen());
    EXPECT_EQ(h.warnungen.size(), 1U);
    EXPECT_EQ(text(h.fehler), QStringLiteral("Die Datei „%1“ enthält keine Zellen").arg(halb));
}

}  // namespace

// A zero value loads, with one note naming the first such cell and the
// count; the cell CSV says the same.
TEST(ZelldateiLaden, NullwerteMitHinweis)
{
    QTemporaryDir ordner;
    // Each record is a brace and ten values in the order of the CSV header below. "Leer" has
    // capacity 0, "Stromlos" a maximum current of 0, and "Gut" no zero; that makes one note,
    // naming "Leer" and counting 2 cells.
    const QByteArray zelle = "{\r\nLeer\r\n31\r\n1.2\r\n0\r\n0.009\r\n30.0\r\n60.0\r\n4.5\r\nLaden\r\nNiMH\r\n"
                             "{\r\nStromlos\r\n31\r\n1.2\r\n2000\r\n0.009\r\n0\r\n60.0\r\n4.5\r\nLaden\r\nNiMH\r\n"
                             "{\r\nGut\r\n31\r\n1.2\r\n2000\r\n0.009\r\n30\r\n60.0\r\n4.5\r\nLaden\r\nNiMH\r\n\r\n";
    const Zelldateiladung l = zelldateiLaden(dateiMit(ordner, zelle), '.');
    ASSERT_TRUE(l.geladen()) << text(l.fehler).toStdString();
    EXPECT_EQ(l.gelesen->zellen.size(), 3U);
    EXPECT_EQ(texte(l.warnungen),
              QStringList{QStringLiteral("Zelle „Leer“: Kapazität 0 – Preis/Ah bleibt leer. (2 Zellen mit einem Wert 0.)")});
    ASSERT_EQ(l.warnungen.size(), 1U);
    EXPECT_EQ(meldungsText(l.warnungen[0], Sprache::englisch),
              "Cell \xE2\x80\x9CLeer\xE2\x80\x9D: capacity 0 \xE2\x80\x93 Price/Ah stays empty. (2 cells with a value of 0.)");

    const QString csv = ordner.filePath(QStringLiteral("zellen.csv"));
    QFile datei(csv);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // Semicolons part the columns because the decimals use commas, as in 0,009. The voltage is the
    // only zero.
    datei.write("Name;Gewicht [g];Leerlauf-Spannung [V];Kapazit\xC3\xA4t [mAh];Innenwiderstand [Ohm];"
                "Strom maximal [A];Spitzenstrom (kurzzeitig) [A];Preis [\xE2\x82\xAC];Anbieter;Zellentyp\r\n"
                "Flach;31;0;2000;0,009;30;60;4,5;Laden;NiMH\r\n");
    // Closing flushes the buffer; without it the loader could find an incomplete file.
    datei.close();
    const Zelldateiladung c = zellCsvDateiLaden(csv, ',');
    ASSERT_TRUE(c.geladen()) << text(c.fehler).toStdString() << texte(c.warnungen).join('|').toStdString();
    // With a single affected cell the note carries no count in brackets.
    EXPECT_EQ(texte(c.warnungen),
              QStringList{QStringLiteral("Zelle „Flach“: Spannung 0 – „Berechne“ bricht bei dieser Zelle ab.")});
}
