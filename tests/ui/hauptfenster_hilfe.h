#pragma once
// Driving the main window in tests: its widgets by name, cells and packs put
// straight into its tables, typing into the inputs, mouse releases over the
// grid and reading what the grid shows.

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QFile>
#include <memory>
#include <string>
#include <vector>

#include "core/text/zahlen.h"
#include "tests/ui/testhilfe.h"
#include "ui/dokument/Berechnungslauf.h"
#include "ui/hauptfenster/Hauptfenster.h"

// The grid tests' cells: light, cheap, a peak current twice the steady one
// and a supplier named after the cell.
inline zelle testZelle(const std::string& name, float spannung, std::int32_t kapazitaet, float maxStromDauer,
                       const std::string& typ = "NiMH", float preis = 3.0F)
{
    return testzelle(name, {.gewicht = 30.0F,
                            .spannung = spannung,
                            .kapazitaet = kapazitaet,
                            .ri = 0.01F,
                            .maxStromDauer = maxStromDauer,
                            .maxStromKurz = 2 * maxStromDauer,
                            .preis = preis,
                            .anbieter = "Anbieter " + name,
                            .typ = typ});
}

// "Berechne" runs away from the window's thread: waits until its run ended,
// with the document's announcement of the result when it completed.
inline void aufErgebnisWarten(THauptfenster& fenster)
{
    auto* lauf = fenster.findChild<Berechnungslauf*>();
    QVERIFY(lauf != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!lauf->laeuft(), 60000);
}

// One window per test, shown and active so that focus moves like on screen.
class FensterFixture {
public:
    FensterFixture()
    {
        fenster = std::make_unique<THauptfenster>();
        Hauptfenster = fenster.get();
        tester = std::make_unique<QAbstractItemModelTester>(
            tabelle()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        fenster->show();
        // Under X the window system activates it; offscreen Qt alone does.
        fenster->activateWindow();
        QApplication::setActiveWindow(fenster.get());
        bereit = QTest::qWaitForWindowActive(fenster.get());
    }
    ~FensterFixture()
    {
        tester.reset();
        Hauptfenster = nullptr;
    }
    FensterFixture(const FensterFixture&) = delete;
    FensterFixture& operator=(const FensterFixture&) = delete;

    template <typename W>
    W* w(const char* name) const
    {
        return fenster->findChild<W*>(QString::fromLatin1(name));
    }
    QLineEdit* feld(const char* name) const { return w<QLineEdit>(name); }
    QTableView* tabelle() const { return w<QTableView>("Tabelle"); }
    QHeaderView* kopf() const { return tabelle()->horizontalHeader(); }
    QAbstractItemModel* modell() const { return tabelle()->model(); }

    void zellenSetzen(const std::vector<zelle>& liste) { ::zellenSetzen(*fenster, liste); }
    void packsSetzen(const std::vector<zelle>& liste) { ::packsSetzen(*fenster, liste); }
    // Loads these cells as "...laden" does, from a file written for it.
    void zellenLaden(const std::vector<zelle>& liste)
    {
        Zellbestand datei;
        datei.zellenUebernehmen(liste);
        const std::string inhalt = datei.zelldateiErstellen();
        QTemporaryDir ordner;
        QFile f(ordner.filePath(QStringLiteral("geladen.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt.data(), static_cast<qint64>(inhalt.size()));
        f.close();
        fenster->dateiLaden(f.fileName());
    }
    // Clicks the box itself: Qt takes clicks beside a short caption as
    // beside the box.
    static void ankreuzen(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    // Clicks "Berechne" and waits for its result.
    void berechne()
    {
        w<QPushButton>("calculate")->click();
        aufErgebnisWarten(*fenster);
    }

    // Row 0 is the header, as the grid counts.
    QString text(int zeile, int spalte) const
    {
        if (zeile == 0) return modell()->headerData(spalte, Qt::Horizontal).toString();
        return modell()->index(zeile - 1, spalte).data().toString();
    }
    QStringList spalte(int spalte, int zeilen) const
    {
        QStringList aus;
        for (int z = 1; z <= zeilen; ++z) aus << text(z, spalte);
        return aus;
    }

    void kopfLoslassen(int spalte, Qt::MouseButton knopf = Qt::LeftButton)
    {
        const QPoint pos(kopf()->sectionViewportPosition(spalte) + kopf()->sectionSize(spalte) / 2,
                         kopf()->height() / 2);
        QTest::mouseRelease(kopf()->viewport(), knopf, {}, pos);
    }
    void zelleLoslassen(int zeile, int spalte, Qt::MouseButton knopf = Qt::LeftButton)
    {
        const QRect r = tabelle()->visualRect(modell()->index(zeile - 1, spalte));
        QTest::mouseRelease(tabelle()->viewport(), knopf, {}, r.center());
    }

    // Replaces the whole text of an input as one edit, like typing over a
    // selection.
    void tippeUeber(QLineEdit* f, const QString& text)
    {
        f->setFocus(Qt::TabFocusReason);
        f->selectAll();
        QTest::keyClicks(f, text.left(1));
        f->end(false);
        QTest::keyClicks(f, text.mid(1));
    }

    std::unique_ptr<THauptfenster> fenster;
    std::unique_ptr<QAbstractItemModelTester> tester;
    bool bereit = false;
};
