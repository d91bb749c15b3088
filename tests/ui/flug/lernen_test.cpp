// "Aus Flugprotokoll lernen..." as a user drives it: the log, the pack
// flown, the result window, "Übernehmen" as one undoable step, closing
// without a change, errors named; and the charts' texts never overlap, in
// the window and in a picture.

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUndoStack>

#include "testhilfen/modellprotokoll.h"
#include "tests/ui/diagrammhilfe.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/dokument/Dokument.h"
#include "ui/flug/FlugDiagramm.h"
#include "ui/profil/ProtokollImport.h"
#include "ui/flug/LernBefehl.h"
#include "ui/flug/LernDiagramm.h"
#include "ui/flug/LernFenster.h"

namespace {

// The starting cell is set well away from the values in wahr: Ri 0.005 against 0.016 and 2200 mAh
// against 4000. A fit that handed back its starting point would therefore fail the tolerance
// checks in uebernehmenUndRueckgaengig().
zelle adler()
{
    return testzelle("Adler", {.gewicht = 45.0F,
                               .spannung = 3.7F,
                               .kapazitaet = 2200,
                               .ri = 0.005F,
                               .maxStromDauer = 30.0F,
                               .maxStromKurz = 60.0F,
                               .preis = 9.0F,
                               .anbieter = "Horst",
                               .typ = "LiPo"});
}

// The logs are generated from these values, so the fit has a known answer. The first two are
// compared with the learned Ri and capacity; the third only shapes the log.
const LernWerte wahr{0.016, 4000, 85};

// Writes the rows as a semicolon CSV named flug.csv and returns its path. A second call replaces
// the file, so a path stands for the latest log. With mitSpannung false the voltage column is
// missing altogether, header included; with true each row must hold a voltage, because the
// optional is dereferenced unchecked.
QString logSchreiben(const QTemporaryDir& ordner, const std::vector<LernZeile>& zeilen, bool mitSpannung = true)
{
    QString text = mitSpannung ? QStringLiteral("Zeit [s];Strom [A];Spannung [V]\n") : QStringLiteral("Zeit;Strom\n");
    for (const LernZeile& z : zeilen) {
        // QString::number writes a decimal point whatever the locale, so a row of 2 s and 40 A
        // starts "2.00;40.000" on any machine.
        text += QString::number(z.t, 'f', 2) + QLatin1Char(';') + QString::number(z.strom, 'f', 3);
        if (mitSpannung) text += QLatin1Char(';') + QString::number(*z.spannung, 'f', 4);
        text += QLatin1Char('\n');
    }
    const QString pfad = ordner.filePath(QStringLiteral("flug.csv"));
    QFile f(pfad);
    // The file is closed by the destructor of f when the function returns, so the text is on disk
    // before the command opens the path.
    if (f.open(QIODevice::WriteOnly)) f.write(text.toUtf8());
    return pfad;
}

}  // namespace

// QTest calls init() and cleanup() around each test slot and each data row, so a row gets a new
// window, while the object itself and its folder last for the whole run.
class LernenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FensterFixture> f;
    QTemporaryDir ordner;

    // Runs the command through its seams: the log, the preview taken as it
    // is, the pack (cell 0, circuit as typed), the result window's answer.
    void lernen(const QString& log, const QString& schaltung, const std::function<bool(TLernFenster&)>& fenster,
                bool warten = true)
    {
        // The answers are set before a->trigger(), because the command may ask for them while that
        // call is still running.
        DateiDialog::dateinameVorgeben(log);
        protokollVorschauVorgeben([](ProtokollImportDialog&) { return true; });
        // The circuit is captured by value, so the stored function does not depend on a parameter
        // of lernen(), which with warten false returns before the run has ended.
        lernPackVorgeben([schaltung](TLernPackDialog& d) {
            d.zellWahl()->setCurrentIndex(0);
            d.schaltungsFeld()->setText(schaltung);
            return true;
        });
        lernFensterVorgeben(fenster);
        QAction* a = f->w<QAction>("lernen1");
        // A failed check leaves lernen() but not the test slot that called it; the slot goes on
        // with the failure already recorded.
        QVERIFY(a != nullptr);
        a->trigger();
        // With warten false the caller sees the run while it is still going and has to call
        // lernenAbwarten() itself, as imHintergrund() does.
        if (warten) lernenAbwarten(*f->fenster);
    }

private slots:
    // The order of the cells matters: lernen() picks index 0, so Adler is the one that learns, and
    // Bussard is the bystander that must come out unchanged.
    void init()
    {
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
        f->zellenSetzen({adler(), testZelle("Bussard", 1.2F, 3000, 30.0F)});
    }
    // Runs after failed tests too. The window callback refers to locals of the test that has just
    // ended, so it must not stay in place for the next one.
    void cleanup()
    {
        f.reset();
        DateiDialog::antwortVorgeben({});
        protokollVorschauVorgeben({});
        lernPackVorgeben({});
        lernFensterVorgeben({});
    }

    // The menu item, then "Übernehmen": Ri and the capacity of the fit, every
    // other value of the cell kept, as one step that undo takes back.
    void uebernehmenUndRueckgaengig()
    {
        QCOMPARE(f->w<QAction>("lernen1")->text(), QStringLiteral("Aus Flugprotokoll lernen..."));
        const std::vector<zelle> vorher = zellenVon(*f->fenster);
        const QString log = logSchreiben(ordner, modellProtokoll(adler(), "3s1p", wahr, {360, 2, 40, 20, 0.010, 3}));
        QString abweichung, kapazitaet;
        // The circuit is typed as "3x1" although the log was made for "3s1p"; the learned Ri can
        // only come out right if both are read as the same pack. The labels are copied inside the
        // callback, where the window is at hand, and returning true stands for "Übernehmen".
        lernen(log, QStringLiteral("3x1"), [&](TLernFenster& w) {
            abweichung = w.findChild<QLabel*>(QStringLiteral("abweichung"))->text();
            kapazitaet = w.findChild<QLabel*>(QStringLiteral("kapazitaetGelernt"))->text();
            return true;
        });
        // The deviation before the fit may be any whole number, but the one after must have two
        // digits starting with 1. "15 mV nachher" passes, while 9 or 20 fails.
        QVERIFY2(QRegularExpression(QStringLiteral("^Abweichung: \\d+ mV je Zelle vorher, 1\\d mV nachher$"))
                     .match(abweichung)
                     .hasMatch(),
                 qPrintable(abweichung));
        QVERIFY2(!kapazitaet.contains(QStringLiteral("nicht bestimmt")), qPrintable(kapazitaet));

        const std::vector<zelle> nachher = zellenVon(*f->fenster);
        QCOMPARE(nachher.size(), vorher.size());
        // Three percent of 0.016 is 0.00048, so Ri must lie between 0.01552 and 0.01648. The
        // capacity gets the same three percent: 120 of 4000 mAh.
        QVERIFY(std::fabs(nachher[0].getRi() - wahr.ri) < 0.03 * wahr.ri);
        QVERIFY(std::abs(nachher[0].getKapazitaet() - 4000) < 120);
        // The expected cell is the old one with just the two learned values copied in. The
        // comparison can then fail only on some other value that the command changed.
        zelle erwartet = vorher[0];
        erwartet.setRi(nachher[0].getRi());
        erwartet.setKapazitaet(nachher[0].getKapazitaet());
        QCOMPARE(nachher[0], erwartet);
        QCOMPARE(nachher[1], vorher[1]);

        QUndoStack& verlauf = f->fenster->dokument().schritte();
        QCOMPARE(verlauf.undoText(), QStringLiteral("Zelle „Adler“ aus Flugprotokoll lernen"));
        // A single undo has to bring back the whole list, which it would not do if Ri and capacity
        // had been pushed as separate steps.
        verlauf.undo();
        QCOMPARE(zellenVon(*f->fenster), vorher);
        verlauf.redo();
        QCOMPARE(zellenVon(*f->fenster), nachher);
    }

    // Closing the result window changes nothing and leaves no step.
    void schliessenAendertNichts()
    {
        const std::vector<zelle> vorher = zellenVon(*f->fenster);
        const int schritte = f->fenster->dokument().schritte().count();
        const QString log = logSchreiben(ordner, modellProtokoll(adler(), "3s1p", wahr, {200, 2, 40, 20, 0.010, 4}));
        bool gezeigt = false;
        // The assignment marks the window as shown, and the negation turns it into false, the
        // answer for closing without taking the result over.
        lernen(log, QStringLiteral("3s1p"), [&](TLernFenster&) { return !(gezeigt = true); });
        QVERIFY(gezeigt);
        QCOMPARE(zellenVon(*f->fenster), vorher);
        // The count is checked besides the cells, since a step that changes nothing would leave
        // the cells equal and still show up in the undo list.
        QCOMPARE(f->fenster->dokument().schritte().count(), schritte);
    }

    // The fit runs on a worker: the command returns before the result is
    // shown. A fit whose note was closed shows nothing and changes nothing.
    void imHintergrund_data()
    {
        QTest::addColumn<bool>("verwerfen");
        QTest::newRow("gezeigt") << false;
        QTest::newRow("verworfen") << true;
    }
    void imHintergrund()
    {
        QFETCH(bool, verwerfen);
        const std::vector<zelle> vorher = zellenVon(*f->fenster);
        const QString log = logSchreiben(ordner, modellProtokoll(adler(), "3s1p", wahr, {360, 2, 40, 20, 0.010, 7}));
        bool gezeigt = false;
        // The callback answers true, so a window opened for a discarded run would be noticed
        // twice: by the flag and by the changed cells.
        lernen(log, QStringLiteral("3s1p"), [&](TLernFenster&) { return gezeigt = true; }, false);
        Lernlauf* lauf = laufenderLernlauf(*f->fenster);
        QVERIFY(lauf != nullptr);
        // The run exists and the result has not been shown, which proves that the command returned
        // first.
        QVERIFY(!gezeigt);
        if (verwerfen) {
            auto* abbrechen = lauf->hinweis()->findChild<QPushButton*>();
            QVERIFY(abbrechen != nullptr);
            abbrechen->click();
            QVERIFY(lauf->verworfen());
        }
        // The discarded run is waited for as well; checking sooner could miss a window that opens
        // late.
        lernenAbwarten(*f->fenster);
        QCOMPARE(laufenderLernlauf(*f->fenster), nullptr);
        QCOMPARE(gezeigt, !verwerfen);
        // The comparison works both ways: a discarded run must leave the cells equal, and a shown
        // one must change them because its callback accepted.
        QCOMPARE(zellenVon(*f->fenster) == vorher, verwerfen);
    }

    // Bad input is named, and nothing changes.
    void fehler_data()
    {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<bool>("spannung");
        QTest::addColumn<QString>("schaltung");
        QTest::addColumn<QString>("meldung");
        // With 200 as its length this log is long enough, so the missing voltage column is the
        // only reason to refuse it.
        QTest::newRow("ohneSpannung") << 200 << false << QStringLiteral("3s1p")
                                      << QStringLiteral("Zeile 1: keine Spalte für die Spannung");
        // The 10 is passed on as the first log parameter, not as a row count: the expected message
        // speaks of 11 rows, still below the minimum of 30.
        QTest::newRow("zuKurz") << 10 << true << QStringLiteral("3s1p")
                                << QStringLiteral("nur 11 Zeilen mit Strom und Spannung (mindestens 30)");
    }
    void fehler()
    {
        QFETCH(int, zeilen);
        QFETCH(bool, spannung);
        QFETCH(QString, schaltung);
        QFETCH(QString, meldung);
        const std::vector<zelle> vorher = zellenVon(*f->fenster);
        MeldungsRekorder rekorder;
        // The cast is required, because braces do not allow an int variable to narrow to double.
        const QString log = logSchreiben(
            ordner, modellProtokoll(adler(), "3s1p", wahr, {static_cast<double>(zeilen), 1, 40, 2, 0.010, 5}), spannung);
        bool gezeigt = false;
        lernen(log, schaltung, [&](TLernFenster&) { return gezeigt = true; });
        QVERIFY(!gezeigt);
        // Exactly one message is expected, and the check also guards the call to front() below.
        QCOMPARE(rekorder.fehler.size(), 1);
        QVERIFY2(rekorder.fehler.front().contains(meldung), qPrintable(rekorder.fehler.front()));
        QCOMPARE(zellenVon(*f->fenster), vorher);
    }

    // No text of a chart overlaps another: the fit's chart in its window at
    // the default size and in the picture, with a subtitle too long for one
    // line; the flight chart's picture likewise.
    void keineUeberlappung_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("fenster") << QStringLiteral("fenster");
        QTest::newRow("bild") << QStringLiteral("bild");
        QTest::newRow("flugBild") << QStringLiteral("flugBild");
    }
    void keineUeberlappung()
    {
        QFETCH(QString, art);
        const LernProtokoll log{modellProtokoll(adler(), "3s1p", wahr, {300, 2, 40, 20, 0.010, 6}), 0};
        Meldung fehlerMeldung;
        // The leading :: is needed, because the member function lernen() hides the free function
        // of that name inside this class.
        const auto e = ::lernen(log, adler(), "3s1p", Annahmen{}, fehlerMeldung);
        QVERIFY(e.has_value());
        // The subtitle is 29 characters repeated 8 times, 232 in all.
        const DiagrammTitel titel{QStringLiteral("Aus Flugprotokoll gelernt: Adler 3s1p"),
                                  QStringLiteral("Ein sehr langer Untertitel · ").repeated(8)};
        if (art == QStringLiteral("fenster")) {
            TLernFenster w(*e, QStringLiteral("Adler"), QStringLiteral("3s1p"), QStringLiteral("flug.csv"));
            w.show();
            // Text positions are only meaningful once the window has been laid out, hence the wait
            // and the processing of pending events before measuring.
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCoreApplication::processEvents();
            // Receives the number of texts compared. Without a lower limit on it, an empty chart
            // would pass as free of overlaps.
            int anzahl = 0;
            const QStringList u = ueberlappungen(*w.diagramm()->scene(), anzahl);
            QVERIFY2(u.isEmpty(), qPrintable(u.join(QStringLiteral("; "))));
            // Tick labels, axis titles, legend.
            QVERIFY2(anzahl >= 15, qPrintable(QString::number(anzahl)));
            return;
        }
        QGraphicsScene szene;
        if (art == QStringLiteral("bild")) {
            titelDiagrammAufbauen(szene, TLernFenster::bildGroesse(), titel, [&](double faktor) {
                auto* d = new LernDiagramm;
                d->skalieren(faktor);
                d->fuellen(*e);
                return d;
            });
        } else {
            // The pack's 11.1 V are three Adler cells of 3.7 V in series.
            const auto v = packVerlauf(testpack("Adler", "3s1p", {.spannung = 11.1F, .kapazitaet = 2200, .ri = 0.03F,
                                                                   .maxStromDauer = 30.0F, .typ = "LiPo"}),
                                       20, Annahmen{});
            QVERIFY(v.has_value());
            // The entry holds a pointer into v, so v has to outlive the filling of the chart.
            const std::vector<DiagrammFlug> fluege{{QStringLiteral("Adler 3s1p"), &*v, flugFarbe(0)}};
            // Set inside the lambda, so that the line labels can be read from the finished chart
            // afterwards.
            FlugDiagramm* flug = nullptr;
            // A planned landing within the flight: both reference lines labelled.
            titelDiagrammAufbauen(szene, QSize(1200, 800), titel, [&](double faktor) {
                flug = new FlugDiagramm;
                flug->skalieren(faktor);
                flug->fuellen(fluege, 4.0);
                return flug;
            });
            QCOMPARE(flug->linienTexte(),
                     (QStringList{QStringLiteral("Abschaltung 9.0 V"), QStringLiteral("geplante Flugzeit")}));
        }
        // The subtitle wraps instead of running off the picture.
        for (const QGraphicsItem* i : szene.items()) {
            // Only text items without a parent are checked, which are those placed directly in the
            // scene; texts inside the chart have a parent and are left to the overlap check.
            if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(i); t && t->parentItem() == nullptr)
                QVERIFY(t->sceneBoundingRect().right() <= szene.width());
        }
        int anzahl = 0;
        const QStringList u = ueberlappungen(szene, anzahl);
        QVERIFY2(u.isEmpty(), qPrintable(u.join(QStringLiteral("; "))));
        QVERIFY2(anzahl >= 15, qPrintable(QString::number(anzahl)));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it;
// without that the meta-object would be missing at link time.
ZELLOMAT_QTEST(LernenTest)
#include "lernen_test.moc"
