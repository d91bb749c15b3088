// The conditions window as a user drives it: rows that filter what the grid,
// the chart, the clipboard and the print show, the status-bar labels, the
// assumptions of the next generation, and the memory across windows.

#include <QClipboard>
#include <QComboBox>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtCharts/QScatterSeries>

#include "datei/einstellungen.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/packs/Bedingungen.h"
#include "ui/packs/PackDruck.h"
#include "ui/packs/Vergleich.h"
#include "ui/packs/packmodell.h"

namespace {

// Drives the conditions window through its real widgets and checks what the main window makes of
// it. Each test gets a fresh main window from init() and cleared settings from cleanup(), so no
// test depends on the order they run in. Rows go in through zeileAnlegen(), which clicks and
// types; the results are read back from the grid, the pack model, the status-bar labels, the
// clipboard, the chart and a printed PDF. Conditions act as they are typed, while assumptions wait
// for the next berechne(). Tests of the memory destroy the window and build a second one on the
// same settings.
QString trenner() { return QString(QLatin1Char(dezimaltrenner())); }

zelle pack(const std::string& name, std::int32_t kapazitaet)
{
    zelle p = testZelle(name, 1.2F, kapazitaet, 20.0F);
    p.setSchaltung("7s1p");
    return p;
}

// Capacities 500, 1000, 2000, 3000.
std::vector<zelle> vierPacks() { return {pack("A", 2000), pack("B", 1000), pack("C", 500), pack("D", 3000)}; }

// Hands out a new QSettings each time. A temporary one, as in einstellungen().clear(), writes its
// changes when it is destroyed at the end of the statement.
QSettings einstellungen() { return Einstellungen::oeffnen(); }

// One row to enter: spalte is looked up in the item data of the "groesse" box, vergleich is used
// directly as an index, and wert is typed as text, so it may be empty or no number at all.
struct Zeile {
    int spalte;
    int vergleich;  // 0 mindestens, 1 höchstens
    QString wert;   // "#" stands for the user's decimal separator
};

}  // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template.
// QTest::addColumn needs it to carry a QList<Zeile>.
Q_DECLARE_METATYPE(Zeile)

class BedingungenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FensterFixture> f;

    TBedingungen* oeffnen() { return fensterOeffnen<TBedingungen>(*f->fenster, "bedingungen1"); }
    // Rows the dialog has hidden are skipped, since a removed row may exist for a while until Qt
    // deletes it. isHidden() rather than !isVisible() keeps rows that are merely inside a window
    // not yet on screen.
    QList<QWidget*> zeilen(TBedingungen* b) const
    {
        QList<QWidget*> aus;
        for (QWidget* z : b->findChildren<QWidget*>(QStringLiteral("bedingung")))
            if (!z->isHidden()) aus << z;
        return aus;
    }
    // Relies on the newly added row being the last one zeilen() returns. Column and comparison are
    // set first, so the typed value is judged against the right condition.
    void zeileAnlegen(TBedingungen* b, const Zeile& z)
    {
        b->findChild<QPushButton*>(QStringLiteral("hinzufuegen"))->click();
        QWidget* r = zeilen(b).last();
        auto* groesse = r->findChild<QComboBox*>(QStringLiteral("groesse"));
        groesse->setCurrentIndex(groesse->findData(z.spalte));
        r->findChild<QComboBox*>(QStringLiteral("vergleich"))->setCurrentIndex(z.vergleich);
        QString wert = z.wert;
        wert.replace(QLatin1Char('#'), trenner());
        // Types key by key, so the window sees 1, 10, 100 and 1000 for "1000"; only the state
        // after the last key may count. An empty text sends no key and leaves the row as it was
        // added.
        QTest::keyClicks(r->findChild<QLineEdit*>(QStringLiteral("wert")), wert);
    }
    QStringList namen() const { return f->spalte(0, gridZeilen(*f->fenster)); }

private slots:
    void initTestCase()
    {
        // Makes Qt draw its own dialogs instead of the platform's, so they are ordinary widgets
        // within the test's reach.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // Drops what an earlier, perhaps aborted, run left behind; cleanup() only covers the tests
        // of this run.
        einstellungen().clear();
    }
    void init()
    {
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
    }
    void cleanup()
    {
        // The window goes first: anything it stores on its way out is then wiped by the clear()
        // below and cannot reach the next test.
        f.reset();
        einstellungen().clear();
    }

    void menuUndFenster()
    {
        QAction* a = f->w<QAction>("bedingungen1");
        QVERIFY(a != nullptr);
        QCOMPARE(a->text(), QStringLiteral("Bedingungen..."));
        QCOMPARE(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        TBedingungen* b = oeffnen();
        QVERIFY(b != nullptr);
        QCOMPARE(b->objectName(), QStringLiteral("Bedingungen"));
        QCOMPARE(b->windowTitle(), QStringLiteral("Zellomat – Bedingungen"));
        QVERIFY(!b->isModal());
        // The same pointer means a second call brings back the open window instead of making
        // another.
        QCOMPARE(oeffnen(), b);
    }

    // The '#' in a value or an expected text is replaced by the user's decimal separator only when
    // the row is entered or compared, so the table holds in any locale.
    void filtern_data()
    {
        QTest::addColumn<QList<Zeile>>("eingabe");
        QTest::addColumn<QStringList>("gezeigt");
        QTest::addColumn<QStringList>("ungueltig");  // rows marked invalid, by value
        QTest::addColumn<QStringList>("wegfall");    // what the active rows say they leave out
        const QStringList alle{"A", "B", "C", "D"};
        // Capacities: A 2000, B 1000, C 500, D 3000.
        QTest::newRow("mindestens") << QList<Zeile>{{spalteKapazitaet, 0, "1000"}} << QStringList{"A", "B", "D"}
                                    << QStringList{} << QStringList{"Kapazität ≥ 1000: 1 fällt weg"};
        // The bound itself belongs to the range: B with exactly 1000 stays, A and D fall away.
        QTest::newRow("hoechstens") << QList<Zeile>{{spalteKapazitaet, 1, "1000"}} << QStringList{"B", "C"}
                                    << QStringList{} << QStringList{"Kapazität ≤ 1000: 2 fallen weg"};
        // Each counts on its own, whatever the other does.
        QTest::newRow("beide") << QList<Zeile>{{spalteKapazitaet, 0, "600"}, {spalteKapazitaet, 1, "2500"}}
                               << QStringList{"A", "B"} << QStringList{}
                               << QStringList{"Kapazität ≥ 600: 1 fällt weg", "Kapazität ≤ 2500: 1 fällt weg"};
        // 1999.5 lies just below A's 2000, so A and D stay; B and C fall away.
        QTest::newRow("dezimaltrenner") << QList<Zeile>{{spalteKapazitaet, 0, "1999#5"}} << QStringList{"A", "D"}
                                        << QStringList{} << QStringList{"Kapazität ≥ 1999#5: 2 fallen weg"};
        // An empty value is no error: the row is neither marked nor says what it leaves out.
        QTest::newRow("leer ist inaktiv") << QList<Zeile>{{spalteKapazitaet, 0, ""}} << alle << QStringList{}
                                          << QStringList{};
        // The unreadable row must not disturb its neighbour: "at most 2000" still removes D.
        QTest::newRow("ungueltig ist inaktiv")
            << QList<Zeile>{{spalteKapazitaet, 0, "12x"}, {spalteKapazitaet, 1, "2000"}}
            << QStringList{"A", "B", "C"} << QStringList{"12x"} << QStringList{"Kapazität ≤ 2000: 1 fällt weg"};
        // A single condition that no pack meets: all four fall away and the grid is empty.
        QTest::newRow("keiner") << QList<Zeile>{{spalteKapazitaet, 0, "5000"}} << QStringList{} << QStringList{}
                                << QStringList{"Kapazität ≥ 5000: 4 fallen weg"};
        // The first row alone would leave D, the second alone C, so each drops three and together
        // nothing remains. On this tie the status bar has to name the first row.
        QTest::newRow("keiner, der erste von gleich vielen")
            << QList<Zeile>{{spalteKapazitaet, 0, "2500"}, {spalteKapazitaet, 1, "900"}} << QStringList{}
            << QStringList{} << QStringList{"Kapazität ≥ 2500: 3 fallen weg", "Kapazität ≤ 900: 3 fallen weg"};
    }
    void filtern()
    {
        QFETCH(QList<Zeile>, eingabe);
        QFETCH(QStringList, gezeigt);
        QFETCH(QStringList, ungueltig);
        QFETCH(QStringList, wegfall);
        for (QString& w : wegfall) w.replace(QLatin1Char('#'), trenner());
        f->packsSetzen(vierPacks());
        f->zelleLoslassen(1, 0);
        TBedingungen* b = oeffnen();
        for (const Zeile& z : eingabe) zeileAnlegen(b, z);
        // At once: the grid follows without a click.
        QStringList erwartet = gezeigt;
        // Both lists are sorted because only the set of packs matters here, not the order of the
        // grid.
        erwartet.sort();
        QStringList ist = namen();
        ist.sort();
        QCOMPARE(ist, erwartet);
        QStringList markiert;
        QStringList gesagt;
        for (QWidget* r : zeilen(b)) {
            auto* wert = r->findChild<QLineEdit*>(QStringLiteral("wert"));
            const QString grund = r->findChild<QLabel*>(QStringLiteral("grund"))->text();
            // Sorts each row into one of three groups: marked invalid, active with its count of
            // packs left out, or empty. Empty rows go into neither list.
            if (wert->property("ungueltig").toBool()) {
                markiert << wert->text();
                QVERIFY(grund.startsWith(QStringLiteral("Nicht aktiv: ")));
            } else if (!wert->text().isEmpty()) {
                gesagt << grund;
            }
        }
        QCOMPARE(markiert, ungueltig);
        QCOMPARE(gesagt, wegfall);
        auto* label = f->fenster->findChild<QLabel*>(QStringLiteral("bedingungenLabel"));
        // Asks the model, not the table, whether a condition is active; with only an empty row
        // there is none and the label must stay hidden. With the tie case the text reads "0 von 4
        // Packs erfüllen die Bedingungen. Kapazität ≥ 2500: 3 fallen weg."
        const bool aktiv = !f->fenster->packModell().bedingungen().empty();
        QCOMPARE(label->isVisible(), aktiv);
        // With none left it names the condition that leaves out the most.
        if (aktiv)
            QCOMPARE(label->text(), QStringLiteral("%1 von 4 Packs erfüllen die Bedingungen.").arg(gezeigt.size()) +
                                        (gezeigt.isEmpty() ? QLatin1Char(' ') + wegfall.first() + QLatin1Char('.')
                                                           : QString()));
        // A passing hint does not hide it.
        f->fenster->statusBar()->showMessage(QStringLiteral("Hinweis"));
        // QStatusBar hides widgets added with addWidget() while a temporary message shows; only
        // permanent ones stay visible.
        QCOMPARE(label->isVisible(), aktiv);

        // "Alle entfernen" shows every pack again.
        b->findChild<QPushButton*>(QStringLiteral("alleEntfernen"))->click();
        // Waits in the event loop, as the rows may disappear only after the click has returned.
        QTRY_COMPARE(zeilen(b).size(), 0);
        QCOMPARE(gridZeilen(*f->fenster), 4);
        QVERIFY(!label->isVisible());
    }

    // An invalid number says in words what is wrong, and its field keeps
    // its width however long the reason is.
    void ungueltigInWorten_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("grund");
        // The hint about the letter O appears for a capital or small O, even with no digit beside
        // it, and is absent for other letters such as the x in "12x".
        QTest::newRow("O statt Null") << "5OO" << "Nicht aktiv: „5OO“ ist keine Zahl (ein O statt einer Null?).";
        QTest::newRow("kleines o") << "1o" << "Nicht aktiv: „1o“ ist keine Zahl (ein O statt einer Null?).";
        QTest::newRow("Buchstaben") << "12x" << "Nicht aktiv: „12x“ ist keine Zahl.";
        QTest::newRow("nur O") << "OO" << "Nicht aktiv: „OO“ ist keine Zahl (ein O statt einer Null?).";
    }
    void ungueltigInWorten()
    {
        QFETCH(QString, wert);
        QFETCH(QString, grund);
        TBedingungen* b = oeffnen();
        // Starts from a valid number, so the width measured below belongs to a row without an
        // error text.
        zeileAnlegen(b, {spalteGewicht, 1, "5"});
        QWidget* r = zeilen(b).last();
        auto* feld = r->findChild<QLineEdit*>(QStringLiteral("wert"));
        // A widget's width means little before its window is shown and laid out, hence the wait
        // and the event processing before measuring.
        QTRY_VERIFY(feld->isVisible());
        QApplication::processEvents();
        const int breite = feld->width();
        feld->setText(wert);
        // Lets the layout react to the longer reason; without it the width would be compared
        // before it had a chance to change.
        QApplication::processEvents();
        QCOMPARE(r->findChild<QLabel*>(QStringLiteral("grund"))->text(), grund);
        QCOMPARE(feld->width(), breite);
    }

    // Everything that takes the view takes only the packs that remain.
    void ausgabenUndVergleich()
    {
        f->packsSetzen(vierPacks());
        f->zelleLoslassen(1, 0);
        TBedingungen* b = oeffnen();
        zeileAnlegen(b, {spalteKapazitaet, 0, "1500"});
        // At least 1500 keeps A with 2000 and D with 3000; the outputs below are measured against
        // these two.
        QCOMPARE(gridZeilen(*f->fenster), 2);

        f->w<QAction>("allesKopieren1")->trigger();
        const QStringList kopiert =
            QApplication::clipboard()->text().split(QStringLiteral("\n"), Qt::SkipEmptyParts);
        QCOMPARE(kopiert.size(), 3);  // header and two packs

        f->w<QAction>("vergleich1")->trigger();
        TVergleich* v = f->fenster->vergleichsfenster();
        QVERIFY(v != nullptr);
        // Adds up the points of the scatter series but leaves out "beste Packs", so that the sum
        // is one point for each remaining pack.
        int punkte = 0;
        for (QAbstractSeries* s : v->chart()->series())
            if (auto* p = qobject_cast<QScatterSeries*>(s); p && p->name() != QStringLiteral("beste Packs"))
                punkte += static_cast<int>(p->count());
        QCOMPARE(punkte, 2);

        const PackModell& m = f->fenster->packModell();
        const QString zeile = PackDruck::eingabenZeile(f->fenster->bestand().eingabe(), m.filter(), m.bedingungen());
        // The conditions have to be the last part of the inputs line, spelled out as "mindestens"
        // with the unit instead of the sign used in the window.
        QVERIFY2(zeile.endsWith(QStringLiteral(" · Bedingungen: Kapazität mindestens 1500 mAh")), qPrintable(zeile));
        PackDruck druck(m.ansicht(), f->fenster->sichtbareSpalten(), m.trenner(), zeile, QStringLiteral("15.12.2026"));
        // Declared before the printer, so the folder is removed only after the printer has been
        // destroyed.
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("packs.pdf"));
        QPrinter drucker(QPrinter::HighResolution);
        // Prints into a file, so the test needs no printer on the machine.
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        druck.drucken(drucker);
        const QString text = pdfText(datei, true);
        QVERIFY2(text.contains(QStringLiteral("Bedingungen: Kapazität mindestens 1500 mAh")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Anbieter B")));
    }

    // Rows and assumptions come back in a new window; junk does not break it.
    void gemerkt()
    {
        TBedingungen* b = oeffnen();
        zeileAnlegen(b, {spalteKapazitaet, 1, "1000"});
        zeileAnlegen(b, {spalteGewicht, 0, "abc"});
        // Destroys the old window before the new one is built. Assigning straight away would
        // construct the second while the first still lived, and it would read the settings too
        // early.
        f.reset();
        f = std::make_unique<FensterFixture>();
        // The condition is active as soon as the main window exists, before the conditions window
        // is opened. Only one counts, because "abc" is no number.
        QCOMPARE(f->fenster->packModell().bedingungen().size(), std::size_t{1});
        f->packsSetzen(vierPacks());
        f->zelleLoslassen(1, 0);
        QCOMPARE(gridZeilen(*f->fenster), 2);
        b = oeffnen();
        // The invalid row is remembered as well, with its text, although it filters nothing.
        QCOMPARE(zeilen(b).size(), 2);
        QCOMPARE(zeilen(b).last()->findChild<QLineEdit*>(QStringLiteral("wert"))->text(), QStringLiteral("abc"));

        f.reset();
        QSettings s = einstellungen();
        // The keys follow the array layout of QSettings: a "size" entry and elements numbered from
        // 1. Here the size is no number and the column is 999.
        s.setValue(QStringLiteral("bedingungen/zeilen/size"), QStringLiteral("viele"));
        s.setValue(QStringLiteral("bedingungen/zeilen/1/spalte"), 999);
        s.setValue(QStringLiteral("annahmen/verbindungMilliohm"), QStringLiteral("-3"));
        s.setValue(QStringLiteral("annahmen/waermeLiPo"), QStringLiteral("0"));
        // Writes the junk out before the next window reads it, since s lives on to the end of the
        // test.
        s.sync();
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->fenster->packModell().bedingungen().empty());
        // A negative resistance and a zero heat value are both rejected in favour of the defaults.
        // The test method of the same name does not get in the way: before "::" C++ looks only for
        // namespaces and types.
        QCOMPARE(gemerkt::annahmen(), Annahmen{});
    }

    // Assumptions at 0 leave every text of the sample as it is; others give
    // the hand-computed values, from the next "Berechne" on.
    void annahmen()
    {
        f->fenster->dateiLaden(QStringLiteral(ZELLOMAT_BEISPIEL));
        f->berechne();
        const int n = gridZeilen(*f->fenster);
        QVERIFY(n > 0);
        QStringList vorher;
        for (int s = 0; s < spaltenAnzahl; ++s) vorher << f->spalte(s, n);

        TBedingungen* b = oeffnen();
        auto* verbindung = b->findChild<QLineEdit*>(QStringLiteral("verbindung"));
        auto* zusatz = b->findChild<QLineEdit*>(QStringLiteral("zusatzgewicht"));
        // Goes to 0.5 and back to 0 before calculating, so a leftover of the intermediate value
        // would show in the comparison.
        f->tippeUeber(verbindung, QStringLiteral("0") + trenner() + QStringLiteral("5"));
        f->tippeUeber(verbindung, QStringLiteral("0"));
        f->berechne();
        QStringList nachher;
        for (int s = 0; s < spaltenAnzahl; ++s) nachher << f->spalte(s, n);
        QCOMPARE(nachher, vorher);
        QVERIFY(!f->fenster->findChild<QLabel*>(QStringLiteral("annahmenLabel"))->isVisible());

        // One cell: 1,2 V, 30 g, Ri 10 mΩ; 7s1p at 10 A.
        f->zellenSetzen({testZelle("Z", 1.2F, 2000, 20.0F)});
        f->tippeUeber(verbindung, QStringLiteral("10"));
        f->tippeUeber(zusatz, QStringLiteral("2"));
        auto* label = f->fenster->findChild<QLabel*>(QStringLiteral("annahmenLabel"));
        QVERIFY(!label->isVisible());  // not before "Berechne"
        // Between 8 and 9 V only seven cells of 1.2 V fit: 7 x 1.2 = 8.4 V, while six give 7.2 and
        // eight 9.6.
        f->tippeUeber(f->feld("et_minSpannung"), QStringLiteral("8"));
        f->tippeUeber(f->feld("et_maxSpannung"), QStringLiteral("9"));
        f->tippeUeber(f->feld("et_maxStrom"), QStringLiteral("10"));
        f->berechne();
        QCOMPARE(f->text(1, spalteSchaltung), QStringLiteral("7s1p"));
        // 7 x (30 + 2) g; 8,4 V - 10 A x (7 x 0,01 + 6 x 0,010) Ω.
        QCOMPARE(f->text(1, spalteGewicht), QStringLiteral("224") + trenner() + QStringLiteral("0"));
        // Seven cells have six joints between them: 0.07 + 0.06 = 0.13 Ω, which costs 1.3 V at 10
        // A, and 8.4 - 1.3 = 7.1 V.
        QCOMPARE(f->text(1, spalteUlast), QStringLiteral("7") + trenner() + QStringLiteral("1"));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Mit Verbindungen 10 mΩ und 2 g je Zelle gerechnet."));
        f->fenster->statusBar()->showMessage(QStringLiteral("Hinweis"));
        QVERIFY(label->isVisible());
    }

    // The flight inputs: from the next "Berechne" on, named in the status
    // bar and the print, remembered, and an invalid number is marked and
    // keeps the last valid value.
    void flugAnnahmen()
    {
        // 3s1p of a 3,7 V LiPo at 10 A: the charge runs out before 3,0 V.
        f->zellenSetzen({testZelle("Li", 3.7F, 2000, 20.0F, "LiPo")});
        // Three cells of 3.7 V give 11.1 V and are the only count between 10 and 12 V; two give
        // 7.4 and four 14.8.
        f->tippeUeber(f->feld("et_minSpannung"), QStringLiteral("10"));
        f->tippeUeber(f->feld("et_maxSpannung"), QStringLiteral("12"));
        f->tippeUeber(f->feld("et_maxStrom"), QStringLiteral("10"));
        f->berechne();
        // Reads the first pack of the model's view afresh on each call, so the same lambda serves
        // before and after a calculation. The model's text is in code page 1252 and is converted
        // for the comparison.
        const auto grenze = [&] { return ausCp1252(f->fenster->packModell().ansicht().text(0, spalteGrenze, '.')); };
        QCOMPARE(grenze(), QStringLiteral("Kapazit\u00e4t"));
        auto* label = f->fenster->findChild<QLabel*>(QStringLiteral("flugLabel"));
        QVERIFY(!label->isVisible());

        TBedingungen* b = oeffnen();
        auto* abschaltung = b->findChild<QLineEdit*>(QStringLiteral("abschaltungLiPo"));
        auto* start = b->findChild<QLineEdit*>(QStringLiteral("flugStart"));
        QVERIFY(abschaltung && start);
        QCOMPARE(abschaltung->text(), QStringLiteral("3"));
        f->tippeUeber(abschaltung, QStringLiteral("3") + trenner() + QStringLiteral("5"));
        f->tippeUeber(start, QStringLiteral("-5"));
        QCOMPARE(grenze(), QStringLiteral("Kapazit\u00e4t"));  // not before "Berechne"
        f->berechne();
        // With the cut-off raised from 3 to 3.5 V and a cold start, the voltage limit is reached
        // before the charge runs out.
        QCOMPARE(grenze(), QStringLiteral("Spannung"));
        QVERIFY(label->isVisible());
        // The typed 3.5 is named with two decimals, as 3.50.
        const QString flug = QStringLiteral("Start -5 \u00b0C, Abschaltung LiPo 3") + trenner() + QStringLiteral("50 V");
        QCOMPARE(label->text(), QStringLiteral("Flug: ") + flug);
        // Empty filter and conditions are passed in, so the flight part has to come from the
        // assumptions and still ends the line.
        QVERIFY(PackDruck::eingabenZeile(f->fenster->bestand().eingabe(), {}, {}).endsWith(QStringLiteral(" \u00b7 Flug: ") + flug));

        // A number that does not read is marked and changes nothing.
        f->tippeUeber(abschaltung, QStringLiteral("abc"));
        QVERIFY(abschaltung->property("ungueltig").toBool());
        // The remembered value is the last one that could be read, not the default of 3.
        QCOMPARE(gemerkt::annahmen().flug.abschaltung[Chemie::liPo], 3.5);

        f.reset();
        f = std::make_unique<FensterFixture>();
        b = oeffnen();
        // The new window shows the valid 3.5 as it was typed, neither "abc" nor the two decimals
        // of the label.
        QCOMPARE(b->findChild<QLineEdit*>(QStringLiteral("abschaltungLiPo"))->text(),
                 QStringLiteral("3") + trenner() + QStringLiteral("5"));
        QCOMPARE(b->annahmen().flug.startTemperatur, -5.0);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included below,
// after the class is complete.
ZELLOMAT_QTEST(BedingungenTest)
#include "bedingungen_test.moc"
