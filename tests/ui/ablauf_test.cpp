// The road of a typical session, end to end through the real widgets and
// file dialogs: load the sample file, compute, sort by a header, reload,
// bring the packs back with a click, save and load again.

#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "core/sortierung.h"
#include "core/zelldatei.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/zellhilfe.h"

using Zugriff = HauptfensterZugriff;

class AblaufTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void typischeSitzung();
};

namespace {

std::vector<zelle> packsVon(THauptfenster& f)
{
    const auto& p = Zugriff::packs(f);
    return {p.begin(), p.begin() + Zugriff::anzahlPacks(f)};
}

std::vector<zelle> zellenVon(THauptfenster& f)
{
    const auto& z = Zugriff::zellen(f);
    return {z.begin(), z.begin() + Zugriff::anzahlZellen(f)};
}

void laden(THauptfenster& f, const QString& pfad)
{
    mitModalemDialog(zellhilfe::dateiWaehlen(pfad), [&] { zellhilfe::aktion(f, "laden1")->trigger(); });
}

}  // namespace

void AblaufTest::typischeSitzung()
{
    MeldungsRekorder meldungen;
    FensterFixture fx;
    QVERIFY(fx.bereit);
    THauptfenster& f = *fx.fenster;

    laden(f, QStringLiteral(ZELLOMAT_BEISPIEL));
    QCOMPARE(Zugriff::anzahlZellen(f), 12);
    QCOMPARE(fx.label("verfuegbareZellenLabel"), QStringLiteral("12"));
    QCOMPARE(zellhilfe::zellMenu(f), QStringLiteral("111"));

    fx.berechne();
    const int erzeugt = Zugriff::anzahlPacks(f);
    QVERIFY(erzeugt > 12);
    QCOMPARE(fx.label("AnzahlPacksLabel"), QString::number(erzeugt));
    const int gezeigt = zellhilfe::gridZeilen(f);
    QVERIFY(gezeigt > 0);

    // Sorting by "Preis/Ah" gives the exchange sort's order, and the grid
    // follows it.
    std::vector<zelle> erwartet = packsVon(f);
    packsTauschSortieren(erwartet, 10, Zugriff::maxStrom(f));
    fx.kopfLoslassen(10);
    QVERIFY(packsVon(f) == erwartet);
    QCOMPARE(fx.text(1, 0), ausCp1252(erwartet.front().getName()));

    // A load empties the grid but keeps the packs; a click on a data row
    // shows them again, in their sorted order.
    laden(f, QStringLiteral(ZELLOMAT_BEISPIEL));
    QCOMPARE(zellhilfe::gridZeilen(f), 0);
    QCOMPARE(fx.label("AnzahlPacksLabel"), QStringLiteral("0"));
    QCOMPARE(Zugriff::anzahlPacks(f), erzeugt);
    fx.zelleLoslassen(1, 3);
    QCOMPARE(zellhilfe::gridZeilen(f), gezeigt);
    QCOMPARE(fx.text(1, 0), ausCp1252(erwartet.front().getName()));

    // Saving sorts the cells by name and writes them; loading that file
    // gives the same cells in the same order.
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString ziel = ordner.filePath(QStringLiteral("akkus.txt"));
    mitModalemDialog(zellhilfe::dateiWaehlen(ziel), [&] { zellhilfe::aktion(f, "speichernunter1")->trigger(); });
    const std::vector<zelle> gespeichert = zellenVon(f);
    QVERIFY(std::is_sorted(gespeichert.begin(), gespeichert.end(),
                           [](const zelle& a, const zelle& b) { return textKleiner(a.nameRef(), b.nameRef()); }));
    const QByteArray bytes = zellhilfe::dateiInhalt(ziel);
    QCOMPARE(bytes.toStdString(), zelldateiSchreiben(gespeichert));
    laden(f, ziel);
    QVERIFY(zellenVon(f) == gespeichert);

    QVERIFY2(meldungen.fehler.isEmpty(), qPrintable(meldungen.fehler.join('\n')));
    QVERIFY2(meldungen.hinweise.isEmpty(), qPrintable(meldungen.hinweise.join('\n')));
}

QTEST_MAIN(AblaufTest)
#include "ablauf_test.moc"
