// The main window never silently wrong: the input fields say what they
// replaced, the grid starts at the top after new results, and changed cells
// are not lost on closing or loading.

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>

#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"

namespace {

// The start of the question about changed cells.
const QString zellenGeaendert = QStringLiteral("Die Zellen wurden geändert. ");

}  // namespace

// Each test runs against a fresh main window that init() builds and cleanup() destroys, so texts,
// focus and status message never carry over. The tests type into the real fields or close and load
// through the window, then read back the fields, the grid, the stock of cells and the status bar.
// Where a question is expected, its answer is set up before the call that raises it. A function
// ending in _data supplies the rows for the test of the same name.
class EingabenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FensterFixture> f;
    // Lives as long as the test object, not per test, so files written by one test are still there
    // for the next; the tests use different file names.
    QTemporaryDir dir;

    QString status() const { return f->fenster->statusBar()->currentMessage(); }

private slots:
    // Runs once before the first init(). Without native dialogs the file and message dialogs are
    // Qt widgets, which a test can find and answer.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void init()
    {
        // A failed check in init() makes Qt Test skip the test function, so no test runs on a
        // window that is not ready.
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
    }
    void cleanup() { f.reset(); }

    // A keystroke that makes the text invalid selects the fallback, so the
    // next digit replaces it; the status bar says what happened.
    void ungueltigeEingabeMarkiert()
    {
        QLineEdit* strom = f->feld("et_maxStrom");
        strom->setFocus();
        strom->selectAll();
        // The keys arrive one by one: "2" replaces the selection and is valid, then "2," is not.
        // The message therefore quotes "2,".
        QTest::keyClicks(strom, "2,");
        QCOMPARE(strom->text(), QStringLiteral("10"));
        QCOMPARE(strom->selectedText(), QStringLiteral("10"));
        QCOMPARE(status(), QStringLiteral("„2,“ ist keine ganze Zahl – ersetzt durch 10."));
        // Since the fallback 10 is selected, the digit replaces it; without the selection the text
        // would become "105".
        QTest::keyClicks(strom, "5");
        QCOMPARE(strom->text(), QStringLiteral("5"));

        // Pasted as a whole.
        strom->selectAll();
        // insert() replaces the selection in a single change, so the message quotes the whole
        // "2,5" and not just the part up to the comma.
        strom->insert(QStringLiteral("2,5"));
        QCOMPARE(strom->text(), QStringLiteral("10"));
        QCOMPARE(status(), QStringLiteral("„2,5“ ist keine ganze Zahl – ersetzt durch 10."));

        // A valid text is only normalised: nothing selected, nothing said.
        f->fenster->statusBar()->clearMessage();
        // The old message has to be gone first, or the empty status expected below could not show
        // that nothing was said. "0" is valid by itself, then "07" is rewritten as "7".
        QLineEdit* min = f->feld("et_minSpannung");
        min->setFocus();
        min->selectAll();
        QTest::keyClicks(min, "07");
        QCOMPARE(min->text(), QStringLiteral("7"));
        QVERIFY(!min->hasSelectedText());
        QCOMPARE(status(), QString());
    }

    // A limit that is out of order moves to one volt beside the other: 15 against an upper 12
    // becomes 12 - 1 = 11, and 5 against a lower 8 becomes 8 + 1 = 9. Exactly 48 is still allowed,
    // and an empty meldung means the status bar stays empty.
    void grenzenSagenWasSieKorrigieren_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("feld");  // left by Tab
        QTest::addColumn<QString>("minDanach");
        QTest::addColumn<QString>("maxDanach");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("untere ueber oberer") << "15" << "12" << "et_minSpannung" << "11" << "12"
                                             << "Untere Grenze 15 lag nicht unter der oberen – auf 11 gesetzt.";
        QTest::newRow("obere unter unterer") << "8" << "5" << "et_maxSpannung" << "8" << "9"
                                             << "Obere Grenze 5 lag nicht über der unteren – auf 9 gesetzt.";
        QTest::newRow("obere ueber 48") << "8" << "60" << "et_maxSpannung" << "8" << "48"
                                        << "Obere Grenze 60 lag über 48 – auf 48 gesetzt.";
        QTest::newRow("obere genau 48") << "8" << "48" << "et_maxSpannung" << "8" << "48" << "";
        QTest::newRow("in Ordnung") << "9" << "11" << "et_minSpannung" << "9" << "11" << "";
    }

    void grenzenSagenWasSieKorrigieren()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, feld);
        QFETCH(QString, minDanach);
        QFETCH(QString, maxDanach);
        QFETCH(QString, meldung);
        f->feld("et_minSpannung")->setText(min);
        f->feld("et_maxSpannung")->setText(max);
        f->fenster->statusBar()->clearMessage();
        // The window starts with the focus in et_maxStrom, so the field must be entered first;
        // otherwise the next line would move no focus and nothing would be left. The checks look
        // at the state after both steps, whether entering or leaving made the correction.
        f->feld(qPrintable(feld))->setFocus(Qt::TabFocusReason);
        f->feld("et_maxStrom")->setFocus(Qt::TabFocusReason);
        QCOMPARE(f->feld("et_minSpannung")->text(), minDanach);
        QCOMPARE(f->feld("et_maxSpannung")->text(), maxDanach);
        QCOMPARE(status(), meldung);
    }

    void tooltipsErklaeren()
    {
        QVERIFY(f->feld("et_maxStrom")->toolTip().contains(QStringLiteral("dauerhaft")));
        QVERIFY(!f->feld("et_minSpannung")->toolTip().isEmpty());
        QVERIFY(!f->feld("et_maxSpannung")->toolTip().isEmpty());
        for (int s = 0; s < spaltenAnzahl; ++s)
            QVERIFY2(!f->modell()->headerData(s, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty(),
                     qPrintable(QString::number(s)));
        // Columns 5 and 8 are headed "Ulast[V]" and "Entladezeit[min]"; both values depend on the
        // current entered, so their tooltips must name that field.
        const auto tipp = [&](int s) { return f->modell()->headerData(s, Qt::Horizontal, Qt::ToolTipRole).toString(); };
        QVERIFY(tipp(5).contains(QStringLiteral("max. Strom")));
        QVERIFY(tipp(8).contains(QStringLiteral("max. Strom")));
    }

    // New results start at the first row; a click on a data cell keeps the
    // position.
    void neueErgebnisseOben()
    {
        std::vector<zelle> zellen;
        // With the limits 8 and 12, each 1.2 V cell gives packs of 7 to 10 in series (8.4 to 12.0
        // V), so 60 cells fill 240 rows.
        for (int i = 0; i < 60; ++i) zellen.push_back(testZelle("Z" + std::to_string(i), 1.2F, 1000 + i, 5.0F));
        f->zellenSetzen(zellen);
        f->berechne();
        QScrollBar* leiste = f->tabelle()->verticalScrollBar();
        // Without a scroll range the bar would stand at 0 anyway and the checks below would prove
        // nothing.
        QVERIFY(leiste->maximum() > 0);
        leiste->setValue(leiste->maximum() / 2);
        f->berechne();
        QCOMPARE(leiste->value(), 0);

        leiste->setValue(leiste->maximum() / 2);
        const int mitte = leiste->value();
        // A row that is in view is taken, so the release needs no scrolling of its own. The model
        // counts from 0, the fixture's rows from 1 because row 0 is the header.
        const QModelIndex sichtbar = f->tabelle()->indexAt(QPoint(5, 5));
        f->zelleLoslassen(sichtbar.row() + 1, 0);
        QCOMPARE(leiste->value(), mitte);

        f->kopfLoslassen(3);
        QCOMPARE(leiste->value(), 0);
    }

    // The window stays open in two cases: the question is cancelled, or saving is chosen and the
    // save dialog is then cancelled.
    void schliessenFragt_data()
    {
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<QString>("antwort");  // "" no question
        QTest::addColumn<QString>("datei");    // save dialog: a name, "-" cancel
        QTest::addColumn<bool>("geschlossen");
        QTest::newRow("unveraendert") << false << "" << "" << true;
        QTest::newRow("Abbrechen") << true << "Abbrechen" << "" << false;
        QTest::newRow("Verwerfen") << true << "Verwerfen" << "" << true;
        QTest::newRow("Speichern") << true << "Speichern" << "gesichert.txt" << true;
        QTest::newRow("Speichern abgebrochen") << true << "Speichern" << "-" << false;
    }

    void schliessenFragt()
    {
        QFETCH(bool, geaendert);
        QFETCH(QString, antwort);
        QFETCH(QString, datei);
        QFETCH(bool, geschlossen);
        THauptfenster& fenster = *f->fenster;
        f->zellenSetzen({testZelle("Geladen", 1.2F, 1000, 5.0F)});
        // The cell set before counts as unchanged, which the row "unveraendert" relies on;
        // appending a second one is what makes the document changed.
        if (geaendert) QVERIFY(fenster.dokument().zelleAnhaengen(testZelle("Neu", 1.2F, 1000, 5.0F)));
        const QString pfad = dir.filePath(datei);
        bool gefragt = false;
        QString frage;
        const auto schliessen = [&] { fenster.close(); };
        if (antwort.isEmpty()) {
            schliessen();
        } else {
            // The answers must be in place before close(), which works through the dialogs before
            // it returns. The name "-" is passed on as an empty path, meaning cancel.
            antwortGeben(antwort, &gefragt, {}, &frage);
            if (!datei.isEmpty()) DateiDialog::antwortVorgeben(zellhilfe::zelldateiAntwort(datei == "-" ? QString() : pfad));
            schliessen();
        }
        QCOMPARE(gefragt, !antwort.isEmpty());
        // 28 is the length of zellenGeaendert with its trailing space; what follows in the
        // question is not compared.
        if (gefragt) QCOMPARE(frage.left(28), zellenGeaendert);
        QCOMPARE(fenster.isVisible(), !geschlossen);
        // Closing removes no cells, whatever the answer: the loaded one and, if changed, the
        // appended one are still there.
        QCOMPARE(fenster.bestand().anzahlZellen(), geaendert ? 2 : 1);
        if (datei.endsWith(".txt")) {
            QVERIFY(zellhilfe::dateiInhalt(pfad).contains("Neu"));
            QVERIFY(!fenster.dokument().geaendert());
        }
    }

    // Loading over changed cells asks first; "Abbrechen" keeps them.
    void ladenFragt()
    {
        THauptfenster& fenster = *f->fenster;
        const QString datei = dir.filePath("andere.txt");
        QVERIFY(zellhilfe::dateiSchreiben(datei, zellhilfe::datensatz("Andere")));
        // The window starts without cells, so after this the stock holds just "Neu", as an unsaved
        // change.
        QVERIFY(fenster.dokument().zelleAnhaengen(testZelle("Neu", 1.2F, 1000, 5.0F)));
        bool gefragt = false;
        QString frage;
        antwortGeben(QStringLiteral("Abbrechen"), &gefragt, {}, &frage);
        fenster.dateiLaden(datei);
        QVERIFY(gefragt);
        QCOMPARE(frage.left(28), zellenGeaendert);
        QCOMPARE(fenster.bestand().anzahlZellen(), 1);
        // The file also holds one cell, so the count alone could not tell a kept stock from a
        // replaced one; the name does.
        QCOMPARE(fenster.bestand().zellen()[0].getName(), std::string("Neu"));

        // Reset, or the true from the first question would satisfy the check after the second
        // load.
        gefragt = false;
        antwortGeben(QStringLiteral("Verwerfen"), &gefragt, {}, &frage);
        fenster.dateiLaden(datei);
        QVERIFY(gefragt);
        QCOMPARE(frage.left(28), zellenGeaendert);
        QCOMPARE(fenster.bestand().zellen()[0].getName(), std::string("Andere"));
        QVERIFY(!fenster.dokument().geaendert());
        // Loaded cells are unchanged: no question.
        fenster.dateiLaden(datei);
        // No answer is set up for this load. One cell also shows that loading replaces the stock,
        // since adding to it would give two.
        QCOMPARE(fenster.bestand().anzahlZellen(), 1);
    }
};

ZELLOMAT_TESTMAIN(int argc, char** argv)
{
    // The application must exist before a test builds a window, and it is destroyed after the test
    // object. The result of qExec() becomes the exit code, 0 if no test failed.
    QApplication app(argc, argv);
    EingabenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "eingaben_test.moc"
