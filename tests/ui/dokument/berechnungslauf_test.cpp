// "Berechne" away from the window's thread, on a real window system: the
// window keeps answering while a slow run goes on, and however the run ends
// (cancelled by button or Escape, replaced by a second "Berechne", restarted
// by an undo) the grid shows only a complete, current result.

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <memory>
#include <vector>

#include "core/packs/flugannahmen.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/dokument/Berechnungslauf.h"
#include "ui/dokument/Dokument.h"

namespace {

// Low loads that change kind every 0.1 s: no step can span two segments,
// so each pack flies its whole day step by step, some ten milliseconds.
std::vector<FlugAbschnitt> langsamesProfil()
{
    std::vector<FlugAbschnitt> profil;
    for (int i = 0; i < 50; ++i) {
        profil.push_back({0.1, LastArt::strom, 0.05});
        profil.push_back({0.1, LastArt::leistung, 0.3});
    }
    return profil;
}

// The first row's name and circuit and the pack count, as the window shows
// them.
QStringList gezeigt(const FensterFixture& f)
{
    return {f.modell()->rowCount() > 0 ? f.text(1, 0) + " " + f.text(1, 1) : QString(),
            labelText(*f.fenster, "AnzahlPacksLabel")};
}

}  // namespace

class BerechnungslaufTest : public QObject {
    Q_OBJECT

private slots:
    void endet_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::newRow("Abbrechen-Knopf") << "knopf";
        QTest::newRow("Esc im Stromfeld") << "esc";
        QTest::newRow("zweites Berechne") << "neu";
        QTest::newRow("Rückgängig") << "rueckgaengig";
    }

    void endet()
    {
        QFETCH(QString, wie);
        FensterFixture f;
        QVERIFY(f.bereit);
        MeldungsRekorder rekorder;
        Dokument& dokument = f.fenster->dokument();
        auto* lauf = f.fenster->findChild<Berechnungslauf*>();
        QVERIFY(lauf != nullptr);

        // A quick first result that must survive a cancelled run.
        f.zellenSetzen({testZelle("Erste", 1.2F, 2000, 20.0F)});
        f.tippeUeber(f.feld("et_maxSpannung"), QStringLiteral("12"));
        f.berechne();
        const QStringList vorher = gezeigt(f);
        QVERIFY2(vorher.at(0).startsWith(QStringLiteral("Erste ")), qPrintable(vorher.at(0)));

        // A second cell, added as a step that can be undone, and the slow
        // profile: the run now lasts seconds.
        QVERIFY(dokument.zelleAnhaengen(testZelle("Zweite", 1.2F, 2000, 20.0F)));
        Annahmen langsam = dokument.annahmen();
        langsam.flug.profil = langsamesProfil();
        dokument.annahmenSetzen(langsam);
        f.tippeUeber(f.feld("et_maxSpannung"), QStringLiteral("48"));
        QSignalSpy angekuendigt(&dokument, &Dokument::packsGeaendert);
        f.w<QPushButton>("calculate")->click();
        QVERIFY(lauf->laeuft());

        // The window's event loop keeps turning: a timer's ticks come.
        int ticks = 0;
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, [&ticks] { ++ticks; });
        takt.start(10);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 20, 20000);
        QVERIFY2(lauf->laeuft(), "the slow run ended too soon to show anything");
        auto* balken = f.w<QProgressBar>("fortschritt");
        QTRY_VERIFY(balken->isVisible());
        QVERIFY(balken->text().startsWith(QStringLiteral("Flüge: ")));
        QVERIFY(f.w<QPushButton>("abbrechen")->isVisible());
        QCOMPARE(gezeigt(f), vorher);

        if (wie == "knopf" || wie == "esc") {
            if (wie == "knopf")
                QTest::mouseClick(f.w<QPushButton>("abbrechen"), Qt::LeftButton);
            else
                QTest::keyClick(f.feld("et_maxStrom"), Qt::Key_Escape);
            QVERIFY(!lauf->laeuft());
            QCOMPARE(f.fenster->statusBar()->currentMessage(), QStringLiteral("Berechnung abgebrochen."));
            QVERIFY(!balken->isVisible());
            // Whatever the cancelled worker still finishes is dropped.
            QTest::qWait(200);
            QCOMPARE(gezeigt(f), vorher);
            QCOMPARE(angekuendigt.count(), 0);
        } else if (wie == "neu") {
            // A quick profile again, and 24 V: only this run's packs show.
            dokument.annahmenSetzen(Annahmen{});
            f.tippeUeber(f.feld("et_maxSpannung"), QStringLiteral("24"));
            f.berechne();
            QCOMPARE(f.fenster->bestand().eingabe().maxSpannung, 24);
            QCOMPARE(angekuendigt.count(), 1);
            const QStringList neu = gezeigt(f);
            QTest::qWait(200);
            QCOMPARE(angekuendigt.count(), 1);
            QCOMPARE(gezeigt(f), neu);
            QVERIFY(neu.at(1).toInt() > vorher.at(1).toInt());
        } else {
            // The undo takes "Zweite" away and runs again on what is left,
            // with the running inputs: one announcement, no pack of it.
            dokument.schritte().undo();
            QVERIFY(lauf->laeuft());
            aufErgebnisWarten(*f.fenster);
            QCOMPARE(angekuendigt.count(), 1);
            QCOMPARE(f.fenster->bestand().eingabe().maxSpannung, 48);
            for (const zelle& p : f.fenster->bestand().packs()) QCOMPARE(p.nameRef(), std::string("Erste"));
            QVERIFY(f.fenster->bestand().anzahlPacks() > 0);
        }
        QVERIFY(rekorder.fehler.isEmpty());
    }
};

ZELLOMAT_QTEST(BerechnungslaufTest)
#include "berechnungslauf_test.moc"
