// The cell list window: what it shows, sorting for the view only, the keys
// and the double click that ask for editing and deleting, copy and paste,
// and the remembered size.

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include "tests/ui/testhilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/zellen/Zellenliste.h"

namespace {

// Feeds three fixed cells to a Zellenliste and checks its table, signals, clipboard text and size.
// The cases work on the view's model, whose rows move when sorted, while aktuelleZelle and the
// signals speak in indices of the vector given to zellenZeigen; much of the checking is about the
// mapping between the two. A case creates its own window, and the last one creates two in turn to
// see what outlives the first.
zelle zelleAus(const std::string& name, float preis, std::int32_t kapazitaet)
{
    // The supplier is one byte per character, with E4 for the umlaut. The literal is split because
    // a hex escape takes every hex digit after it and would swallow the "d" and "e" of "den".
    return testzelle(name, {.gewicht = 23.5F,
                            .spannung = 1.2F,
                            .kapazitaet = kapazitaet,
                            .ri = 0.005F,
                            .maxStromDauer = 10.0F,
                            .maxStromKurz = 20.0F,
                            .preis = preis,
                            .anbieter = "L\xE4" "den",
                            .typ = "NiMH"});
}

// File order (b, C, a), capacity order (a, b, C) and byte order of the names (C, a, b) all differ,
// so a wrong order cannot pass by chance. The indices are b = 0, C = 1, a = 2.
const std::vector<zelle> drei = {zelleAus("b", 5.49F, 900), zelleAus("C", 1.0F, 2000), zelleAus("a", 3.0F, 100)};

// The callers use the result without a null check, so the table must keep this object name.
QTableView* tabelle(Zellenliste& l) { return l.findChild<QTableView*>(QStringLiteral("zellenTabelle")); }

// Selects the view's row (after any sorting).
void zeileWaehlen(Zellenliste& l, int zeile)
{
    QTableView* t = tabelle(l);
    t->setCurrentIndex(t->model()->index(zeile, 0));
    t->selectRow(zeile);
}

}  // namespace

class ZellenlisteTest : public QObject {
    Q_OBJECT

private slots:
    void zeigtDieZellenInDateifolge()
    {
        Zellenliste l;
        l.zellenZeigen(drei);
        QCOMPARE(l.objectName(), QStringLiteral("Zellenliste"));
        QCOMPARE(l.windowTitle(), QStringLiteral("Zellomat – Zellen (3 Zellen)"));
        QAbstractItemModel* m = tabelle(l)->model();
        // Lives to the end of the case, so the second zellenZeigen below also runs under its
        // consistency checks.
        QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(m->columnCount(), 10);
        QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Kapazität [mAh]"));
        QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("b"));
        QCOMPARE(m->index(0, 7).data().toString(), QStringLiteral("5.49"));
        // The resistance is shown with four decimals, so 0.005 gains a zero.
        QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("0.0050"));
        QCOMPARE(m->index(0, 8).data().toString(), QStringLiteral("Läden"));
        l.zellenZeigen(std::vector<zelle>{drei[0]});
        QCOMPARE(l.windowTitle(), QStringLiteral("Zellomat – Zellen (1 Zelle)"));
    }

    void kopfklickSortiertNurDieAnsicht()
    {
        Zellenliste l;
        l.show();
        l.zellenZeigen(drei);
        QTableView* t = tabelle(l);
        t->sortByColumn(3, Qt::AscendingOrder);  // capacity: a, b, C
        QCOMPARE(t->model()->index(0, 0).data().toString(), QStringLiteral("a"));
        QCOMPARE(t->model()->index(2, 0).data().toString(), QStringLiteral("C"));
        // Indices stay those of the table.
        zeileWaehlen(l, 0);
        // View row 0 is "a" after sorting, but "a" is entry 2 of drei.
        QCOMPARE(l.aktuelleZelle(), 2);
        // "C" is 0x43 and "a" is 0x61. An order that ignores case would put "a" first.
        t->sortByColumn(0, Qt::AscendingOrder);  // names byte by byte: C, a, b
        QCOMPARE(t->model()->index(0, 0).data().toString(), QStringLiteral("C"));
    }

    void doppelklickReturnUndEntfFragenNachDerRichtigenZelle()
    {
        Zellenliste l;
        l.show();
        l.zellenZeigen(drei);
        QTableView* t = tabelle(l);
        t->sortByColumn(3, Qt::DescendingOrder);  // C, b, a
        QSignalSpy bearbeiten(&l, &Zellenliste::bearbeiten);
        QSignalSpy loeschen(&l, &Zellenliste::loeschen);

        // Taken after sorting, in viewport coordinates, which is why the mouse events go to the
        // viewport and not to the table.
        const QRect feld = t->visualRect(t->model()->index(1, 0));
        // The view takes a double click only after a press on the same row.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, feld.center());
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, feld.center());
        QCOMPARE(bearbeiten.count(), 1);
        QCOMPARE(bearbeiten.at(0).at(0).toInt(), 0);  // "b" is the table's first cell

        zeileWaehlen(l, 0);
        t->setFocus();
        QTest::keyClick(t, Qt::Key_Return);
        // The double click has already been counted, so the one from Return is the second, at
        // index 1.
        QCOMPARE(bearbeiten.count(), 2);
        QCOMPARE(bearbeiten.at(1).at(0).toInt(), 1);  // "C"
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(loeschen.count(), 1);
        QCOMPARE(loeschen.at(0).at(0).toInt(), 1);
    }

    void kopierenUndEinfuegen()
    {
        Zellenliste l;
        l.show();
        l.zellenZeigen(drei);
        QTableView* t = tabelle(l);
        t->selectRow(0);
        // Select without Clear keeps row 0, so the selection has a gap at row 1. Rows extends it
        // from one field to the full row.
        t->selectionModel()->select(t->model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
        const QStringList zeilen = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(zeilen.size(), 4);  // header, two cells, the last LF
        QVERIFY(zeilen[0].startsWith(QStringLiteral("Name\tGewicht [g]\t")));
        QVERIFY(zeilen[1].startsWith(QStringLiteral("b\t23.5\t1.2\t900\t0.0050\t10.0\t20.0\t5.49\tLäden\tNiMH")));
        QVERIFY(zeilen[2].startsWith(QStringLiteral("a\t")));

        QSignalSpy einfuegen(&l, &Zellenliste::einfuegen);
        QApplication::clipboard()->setText(QStringLiteral("x\t1"));
        QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(einfuegen.count(), 1);
        // The list passes the clipboard text on unchanged and does not split it into fields
        // itself.
        QCOMPARE(einfuegen.at(0).at(0).toString(), QStringLiteral("x\t1"));
    }

    void groesseBleibt()
    {
        {
            Zellenliste l;
            l.show();
            l.resize(531, 287);
            QTRY_COMPARE(l.size(), QSize(531, 287));
            l.close();
        }
        // This window is never resized here, so its size can only come from what the first one
        // left behind. The wait allows for a window system that applies sizes late.
        Zellenliste l;
        l.show();
        QTRY_COMPARE(l.size(), QSize(531, 287));
    }
};

ZELLOMAT_QTEST(ZellenlisteTest)
#include "zellenliste_test.moc"
