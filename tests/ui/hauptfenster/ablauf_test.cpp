// The road of a typical session, end to end through the real widgets and
// file dialogs: load the sample file, compute, sort by a header, reload,
// bring the packs back with a click, save and load again.

#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "core/tabelle/sortierung.h"
#include "core/zellen/zelldatei.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"


class AblaufTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void typischeSitzung();
};

namespace {

void laden(THauptfenster& f, const QString& pfad)
{
    zellhilfe::mitZelldatei(pfad, [&] { aktion(f, "laden1")->trigger(); });
}

}  // namespace

void AblaufTest::typischeSitzung()
{
    MeldungsRekorder meldungen;
    FensterFixture fx;
    QVERIFY(fx.bereit);
    THauptfenster& f = *fx.fenster;

    laden(f, QStringLiteral(ZELLOMAT_BEISPIEL));
    QCOMPARE(f.bestand().anzahlZellen(), 12);
    QCOMPARE(labelText(*fx.fenster, "verfuegbareZellenLabel"), QStringLiteral("12"));
    QCOMPARE(zellMenu(f), QStringLiteral("111"));

    fx.berechne();
    const int erzeugt = f.bestand().anzahlPacks();
    QVERIFY(erzeugt > 12);
    QCOMPARE(labelText(*fx.fenster, "AnzahlPacksLabel"), QString::number(erzeugt));
    const int gezeigt = gridZeilen(f);
    QVERIFY(gezeigt > 0);

    // Sorting by "Preis/Ah" gives the exchange sort's order, and the grid
    // follows it.
    std::vector<zelle> erwartet = packsVon(f);
    packsTauschSortieren(erwartet, 10, f.bestand().eingabe().maxStrom);
    fx.kopfLoslassen(10);
    QCOMPARE(packsVon(f), erwartet);
    QCOMPARE(fx.text(1, 0), ausCp1252(erwartet.front().getName()));

    // A load empties the grid but keeps the packs; a click on a data row
    // shows them again, in their sorted order.
    laden(f, QStringLiteral(ZELLOMAT_BEISPIEL));
    QCOMPARE(gridZeilen(f), 0);
    QCOMPARE(labelText(*fx.fenster, "AnzahlPacksLabel"), QStringLiteral("0"));
    QCOMPARE(f.bestand().anzahlPacks(), erzeugt);
    fx.zelleLoslassen(1, 3);
    QCOMPARE(gridZeilen(f), gezeigt);
    QCOMPARE(fx.text(1, 0), ausCp1252(erwartet.front().getName()));

    // Saving sorts the cells by name and writes them; loading that file
    // gives the same cells in the same order.
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString ziel = ordner.filePath(QStringLiteral("akkus.txt"));
    zellhilfe::mitZelldatei(ziel, [&] { aktion(f, "speichernunter1")->trigger(); });
    const std::vector<zelle> gespeichert = zellenVon(f);
    QVERIFY(std::is_sorted(gespeichert.begin(), gespeichert.end(),
                           [](const zelle& a, const zelle& b) { return textKleiner(a.nameRef(), b.nameRef()); }));
    const QByteArray bytes = zellhilfe::dateiInhalt(ziel);
    QCOMPARE(bytes.toStdString(), zelldateiSchreiben(gespeichert));
    laden(f, ziel);
    QCOMPARE(zellenVon(f), gespeichert);

    QVERIFY2(meldungen.fehler.isEmpty(), qPrintable(meldungen.fehler.join('\n')));
    QVERIFY2(meldungen.hinweise.isEmpty(), qPrintable(meldungen.hinweise.join('\n')));
}

ZELLOMAT_QTEST(AblaufTest)
#include "ablauf_test.moc"
