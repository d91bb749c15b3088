// The cell dialogs and the cell file under a German locale: numbers are shown
// with a decimal comma and read back; the file keeps its full stops.

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/gemeinsam/plattform.h"

using namespace zellhilfe;

// Drives the main window through its click handlers, with the cell and file dialogs answered by
// the helpers from zellhilfe, and compares the resulting cells, labels and file bytes. A case
// builds its own FensterFixture, so no window state passes from one to the next. The temporary
// directory is shared, and the cases that need a file use different names in it. initTestCase has
// to pass first: Qt Test runs no case after it fails, so a wrong locale shows up as one clear
// failure.
class ZellenDeutschTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void editierenMitKomma();
    void hinzufuegenMitKomma_data();
    void hinzufuegenMitKomma();
    void ladenKommaFormat();
    void ladenKommaImNamen();
    void speichernMitPunkt();

private:
    QTemporaryDir dir;
};

void ZellenDeutschTest::initTestCase()
{
    QVERIFY(dir.isValid());
    // Run with LANG/LC_ALL=de_DE.UTF-8 (see CMakeLists.txt).
    QCOMPARE(dezimaltrenner(), ',');
}

// Shown with commas, taken back through the comma rule: "Übernehmen" with
// nothing changed stores exactly the same cell.
void ZellenDeutschTest::editierenMitKomma()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    zelle z = testzelle("A", {.spannung = 1.25F});
    z.setPreis(2.25F);
    zellenSetzen(f, {z});
    QStringList gezeigt;
    mitZellDialog(
        [&](QDialog* d) {
            // Read before the click, while the fields still hold what the dialog itself put there.
            gezeigt = feldTexte(d);
            klicken(d, "pb_okUebernehmen");
        },
        [&] { f.zelleEditierenOnClick(); });
    QCOMPARE(gezeigt, QStringList({"A", "52,0", "1,25", "3000", "0,0045", "30,0", "60,0", "2,25", "Versand", "NiMH"}));
    QCOMPARE(f.bestand().zellen()[0], z);
}

void ZellenDeutschTest::hinzufuegenMitKomma_data()
{
    QTest::addColumn<QString>("gewicht");
    QTest::addColumn<float>("wert");
    // Both spellings must give 1.5 under the comma locale. The point is not taken as a grouping
    // mark, which would turn "1.5" into 15.
    QTest::newRow("1,5") << "1,5" << 1.5F;
    QTest::newRow("1.5") << "1.5" << 1.5F;
}

void ZellenDeutschTest::hinzufuegenMitKomma()
{
    QFETCH(QString, gewicht);
    QFETCH(float, wert);
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    QStringList texte = gueltigeTexte();
    // Index 1 is the weight in the form's row order. The other texts keep their points ("1.2",
    // "0.0045"), so the first data row mixes both marks in one dialog.
    texte[1] = gewicht;
    mitZellDialog(
        [&](QDialog* d) {
            felderFuellen(d, texte);
            klicken(d, "pb_okHinzufuegen");
        },
        [&] { f.zelleHinzufuegenClick(); });
    QCOMPARE(f.bestand().anzahlZellen(), 1);
    QCOMPARE(f.bestand().zellen()[0].getGewicht(), wert);
}

void ZellenDeutschTest::ladenKommaFormat()
{
    const QString datei = dir.filePath("alt.txt");
    // A short record: name, weight, voltage, capacity, one current and price. It has no
    // resistance, supplier or type.
    QVERIFY(dateiSchreiben(datei, "{\r\nAlt\r\n52,5\r\n1,2\r\n1999,9\r\n20,5\r\n4,75\r\n"));
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    MeldungsRekorder rekorder;
    mitZelldatei(datei, [&] { f.laden_OnClick(); });
    QCOMPARE(rekorder.fehler, QStringList());
    QCOMPARE(f.bestand().anzahlZellen(), 1);
    const zelle& z = f.bestand().zellen()[0];
    QCOMPARE(z.getGewicht(), 52.5F);
    QCOMPARE(z.getSpannung(), 1.2F);
    // The capacity is a whole number and 1999,9 is cut to 1999, not rounded to 2000.
    QCOMPARE(z.getKapazitaet(), 1999);
    // The record's single current fills both the continuous and the peak value.
    QCOMPARE(z.getMaxStromDauer(), 20.5F);
    QCOMPARE(z.getMaxStromKurz(), 20.5F);
    QCOMPARE(z.getPreis(), 4.75F);
    QCOMPARE(z.getRi(), 0.0F);
    QCOMPARE(labelText(f, "verfuegbareZellenLabel"), QStringLiteral("1"));
}

// A point-variant file with a comma in a name is taken for the comma variant;
// its full stops are then errors, and nothing of the window changes.
void ZellenDeutschTest::ladenKommaImNamen()
{
    const QString datei = dir.filePath("komma_im_namen.txt");
    QVERIFY(dateiSchreiben(datei, "{\r\nZelle, neu\r\n52.0\r\n1.2\r\n3000\r\n0.0045\r\n30.0\r\n60.0\r\n5.5\r\nV\r\nNiMH\r\n\r\n"));
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    // The file also holds one cell, so a count of 1 would not tell a failed load from a successful
    // one. Only the comparison with "Bleibt" does.
    zellenSetzen(f, {testzelle("Bleibt")});
    f.findChild<QLabel*>("verfuegbareZellenLabel")->setText("1");
    MeldungsRekorder rekorder;
    mitZelldatei(datei, [&] { f.laden_OnClick(); });
    QCOMPARE(rekorder.fehler, QStringList("Zeile 3: '52.0' ist kein gültiger Gleitkommawert. Die Datei wird als ältere "
                                          "Komma-Variante gelesen, weil Zeile 2 ein Komma enthält („Zelle, neu“)."));
    QCOMPARE(f.bestand().anzahlZellen(), 1);
    QCOMPARE(f.bestand().zellen()[0], testzelle("Bleibt"));
    QCOMPARE(labelText(f, "verfuegbareZellenLabel"), QStringLiteral("1"));
}

void ZellenDeutschTest::speichernMitPunkt()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    zelle z = testzelle("A");
    z.setGewicht(52.5F);
    zellenSetzen(f, {z});
    const QString datei = dir.filePath("neu.txt");
    mitZelldatei(datei, [&] { f.speichernunter1Click(); });
    // Compared as raw bytes, so the CRLF ends and the blank line after the record count as well as
    // the point in 52.5.
    QCOMPARE(dateiInhalt(datei),
             QByteArray("{\r\nA\r\n52.5\r\n1.2\r\n3000\r\n0.0045\r\n30.0\r\n60.0\r\n5.5\r\nVersand\r\nNiMH\r\n\r\n"));
}

ZELLOMAT_TESTMAIN(int argc, char** argv)
{
    // The file dialog helper looks for the child "fileNameEdit" and checks DontUseNativeDialog,
    // which only works with Qt's own dialog.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    ZellenDeutschTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "zellen_deutsch_test.moc"
