// The cell list and the cell CSV commands through the main window: the list
// follows the document, opens the edit and delete dialogs at its cell, and
// import, export and paste go through the menu and the list.

#include <QApplication>
#include <QClipboard>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "core/zellen/zellcsv.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/dokument/Dokument.h"
#include "ui/zellen/ZellImport.h"
#include "ui/zellen/ZellImportDialog.h"
#include "ui/zellen/Zellenliste.h"
#include "ui/gemeinsam/plattform.h"

using namespace zellhilfe;

namespace {

// Reads the first column through the table's model, top to bottom, so the result shows the order
// of the rows as well as the names.
QStringList namenInDerListe(Zellenliste& l)
{
    auto* t = l.findChild<QTableView*>(QStringLiteral("zellenTabelle"));
    QStringList namen;
    for (int r = 0; r < t->model()->rowCount(); ++r) namen << t->model()->index(r, 0).data().toString();
    return namen;
}

Zellenliste& listeOeffnen(THauptfenster& f)
{
    return *fensterOeffnen<Zellenliste>(f, "zellen1");
}

// Makes the given row, counted from 0, the current one, since the keys sent afterwards act on the
// current cell.
void zeileWaehlen(Zellenliste& l, int zeile)
{
    auto* t = l.findChild<QTableView*>(QStringLiteral("zellenTabelle"));
    t->setCurrentIndex(t->model()->index(zeile, 0));
    t->setFocus();
}

}  // namespace

// File names and the import preview are answered in advance through dateinameVorgeben and
// importVorschauVorgeben. Both have to be set before the action is triggered, because the command
// asks for them while it runs.
class ZellcsvFensterTest : public QObject {
    Q_OBJECT

private slots:
    void listeFolgtDemDokument()
    {
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        // Deliberately out of alphabetical order: the list has to show the document's order and
        // not sort by itself.
        zellenSetzen(f, {testzelle("b"), testzelle("a")});
        QVERIFY(aktion(f, "zellen1")->shortcut() == QKeySequence(QStringLiteral("Ctrl+L")));
        Zellenliste& l = listeOeffnen(f);
        QCOMPARE(l.objectName(), QStringLiteral("Zellenliste"));
        QVERIFY(l.isVisible());
        QCOMPARE(namenInDerListe(l), (QStringList{"b", "a"}));
        QCOMPARE(l.windowTitle(), QStringLiteral("Zellomat – Zellen (2 Zellen)"));

        // From here on the document is changed directly while the list stays open, so each
        // comparison shows that the list updated without being reopened.
        f.dokument().zelleAnhaengen(testzelle("c"));  // add
        QCOMPARE(namenInDerListe(l), (QStringList{"b", "a", "c"}));
        f.dokument().zelleErsetzen(0, testzelle("B"));  // edit
        QCOMPARE(namenInDerListe(l), (QStringList{"B", "a", "c"}));
        f.dokument().zelleLoeschen(1);  // delete
        QCOMPARE(namenInDerListe(l), (QStringList{"B", "c"}));
        (void)f.dokument().zelldateiErstellen();  // a save sorts by name
        // B and c are already in order, so sorting must leave the rows alone. The later save turns
        // z, y, x into x, y, z and shows the opposite case.
        QCOMPARE(namenInDerListe(l), (QStringList{"B", "c"}));
        zellenSetzen(f, {testzelle("z"), testzelle("y"), testzelle("x")});  // load
        QCOMPARE(namenInDerListe(l), (QStringList{"z", "y", "x"}));
        (void)f.dokument().zelldateiErstellen();
        QCOMPARE(namenInDerListe(l), (QStringList{"x", "y", "z"}));
        QCOMPARE(l.windowTitle(), QStringLiteral("Zellomat – Zellen (3 Zellen)"));
    }

    void returnUndEntfOeffnenDenDialogAnDerZelle()
    {
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        zellenSetzen(f, {testzelle("erste"), testzelle("zweite"), testzelle("dritte")});
        Zellenliste& l = listeOeffnen(f);
        QString gezeigt;
        mitZellDialog(
            [&](QDialog* d) {
                // The name in the dialog tells which cell it opened at: row 1 must give the second
                // cell.
                gezeigt = feldText(d, QStringLiteral("et_name"));
                d->reject();
            },
            [&] {
                zeileWaehlen(l, 1);
                QTest::keyClick(l.findChild<QTableView*>(QStringLiteral("zellenTabelle")), Qt::Key_Return);
            });
        QCOMPARE(gezeigt, QStringLiteral("zweite"));

        mitZellDialog(
            [&](QDialog* d) {
                gezeigt = feldText(d, QStringLiteral("et_name"));
                klicken(d, "pb_loeschen");
            },
            [&] {
                // The first dialog was cancelled, so all three cells are still there and row 2 is
                // the third one. This time the deletion is carried out and the list must shrink.
                zeileWaehlen(l, 2);
                QTest::keyClick(l.findChild<QTableView*>(QStringLiteral("zellenTabelle")), Qt::Key_Delete);
            });
        QCOMPARE(gezeigt, QStringLiteral("dritte"));
        QCOMPARE(namenInDerListe(l), (QStringList{"erste", "zweite"}));
    }

    void importUeberDasMenue()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("zellen.csv"));
        // One line for each outcome: "a" exists already and is replaced, "neu" is appended, and
        // "kaputt" is skipped because "viel" is no capacity. That makes two cells imported and one
        // line skipped.
        QVERIFY(dateiSchreiben(pfad, "Name;Gewicht;U;Kapazitaet;Ri;Idauer;Ikurz;Preis;Anbieter;Typ\r\n"
                                     "a;1,5;1,2;1000;0,01;10;20;3,5;L;NiMH\r\n"
                                     "neu;2;1,2;1000;0,01;10;20;3;L;NiMH\r\n"
                                     "kaputt;2;1,2;viel;0,01;10;20;3;L;NiMH\r\n"));
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        zellenSetzen(f, {testzelle("a")});
        // Checked beforehand, so that the changed state found later is due to the import.
        QVERIFY(!f.dokument().geaendert());
        DateiDialog::dateinameVorgeben(pfad);
        importVorschauVorgeben([](ZellImportDialog&) { return true; });  // "Ersetzen" is preset
        aktion(f, "importieren1")->trigger();
        importVorschauVorgeben({});
        const std::vector<zelle> zellen = zellenVon(f);
        QCOMPARE(zellen.size(), std::size_t{2});
        // The price 3.5 comes from the file, which shows that the existing cell was overwritten
        // and not kept beside the new one.
        QCOMPARE(zellen[0].getPreis(), 3.5F);
        QCOMPARE(zellen[1].nameRef(), std::string("neu"));
        QVERIFY(f.dokument().geaendert());
        QCOMPARE(f.statusBar()->currentMessage(), QStringLiteral("2 Zellen importiert, 1 Zeile übersprungen."));
    }

    // Files that are no table say so and open no preview.
    void keineTabelle_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("meldung");
        // The length is given because the data contains zero bytes; without it the array would end
        // before the first of them. 8 bytes of signature, 4 of length, 4 of type and 4 of width
        // make 20.
        const QByteArray png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20);
        QTest::newRow("0 Bytes") << QByteArray() << QStringLiteral("„x.csv“ ist leer.");
        // Lines with nothing but blanks or tabs count as empty, so the message is the same as for
        // a file of 0 bytes.
        QTest::newRow("nur Leerzeilen") << QByteArray("\r\n  \r\n\t\n") << QStringLiteral("„x.csv“ ist leer.");
        QTest::newRow("PNG") << png << QStringLiteral("„x.csv“ ist keine Textdatei.");
        // The bytes 81 and 9D have no character in Windows-1252 and do not form valid UTF-8 here
        // either, so the file cannot be read as text.
        QTest::newRow("undefinierte Bytes") << QByteArray("Name;Preis\r\nA\x81\x9D;3\r\n")
                                            << QStringLiteral("„x.csv“ ist keine Textdatei.");
    }

    void keineTabelle()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("x.csv"));
        QVERIFY(dateiSchreiben(pfad, inhalt));
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        bool vorschau = false;
        // The assignment is also the return value: a preview that opened would be noted and
        // accepted, and the document would then change as well.
        importVorschauVorgeben([&](ZellImportDialog&) { return vorschau = true; });
        MeldungsRekorder rekorder;
        DateiDialog::dateinameVorgeben(pfad);
        aktion(f, "importieren1")->trigger();
        importVorschauVorgeben({});
        QVERIFY(!vorschau);
        QCOMPARE(rekorder.fehler, QStringList{meldung});
        QVERIFY(!f.dokument().geaendert());
    }

    void exportUeberDasMenue()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("aus.csv"));
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        const std::vector<zelle> zellen = {testzelle("a"), testzelle("b")};
        zellenSetzen(f, zellen);
        DateiDialog::dateinameVorgeben(pfad);
        aktion(f, "zellenExportieren1")->trigger();
        // The expected bytes come from the same function with the local decimal separator, so this
        // tests that the command writes all cells to the chosen file, not the CSV format itself.
        QCOMPARE(dateiInhalt(pfad),
                 QByteArray::fromStdString(zellenAlsCsv(zellen, dezimaltrenner(), Sprache::deutsch)));
        QCOMPARE(f.statusBar()->currentMessage(), QStringLiteral("2 Zellen nach „%1“ exportiert.").arg(pfad));
    }

    void einfuegenInDieListe()
    {
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        zellenSetzen(f, {testzelle("a")});
        Zellenliste& l = listeOeffnen(f);
        // Ten fields separated by tabs, with decimal points and no heading line. The only line
        // must therefore count as a cell, giving one imported and none skipped.
        QApplication::clipboard()->setText(QStringLiteral("p\t1.5\t1.2\t1000\t0.01\t10\t20\t3\tL\tLiPo\n"));
        importVorschauVorgeben([](ZellImportDialog&) { return true; });
        zeileWaehlen(l, 0);
        QTest::keyClick(l.findChild<QTableView*>(QStringLiteral("zellenTabelle")), Qt::Key_V, Qt::ControlModifier);
        // Cleared again so that the preset answer does not reach a later import.
        importVorschauVorgeben({});
        QCOMPARE(namenInDerListe(l), (QStringList{"a", "p"}));
        QCOMPARE(f.statusBar()->currentMessage(), QStringLiteral("1 Zelle importiert, 0 Zeilen übersprungen."));
    }
};

ZELLOMAT_QTEST(ZellcsvFensterTest)
#include "zellcsv_fenster_test.moc"
