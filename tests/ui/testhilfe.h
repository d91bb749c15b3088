#pragma once
// Shared helpers of the UI tests: access to the main window's tables, a
// recorder for the message boxes, and a driver for modal dialogs that fails
// the test instead of hanging on a dialog nobody expected.

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTest>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>
#include <functional>

#include "core/zelldatei.h"
#include "tests/core/bestandzugriff.h"
#include "ui/Hauptfenster.h"
#include "ui/plattform.h"

// Every UI test keeps the window's settings in Qt's test location (under a
// HOME of its own, see CMakeLists.txt), never in the user's.
inline const bool einstellungenImTestmodus = [] {
    QStandardPaths::setTestModeEnabled(true);
    return true;
}();

// The tables of the window's document, set up directly.
struct HauptfensterZugriff {
    static Zellbestand& bestand(THauptfenster& h) { return h.bestand_; }
    static ZellTabelle& zellen(THauptfenster& h) { return ZellbestandZugriff::zellen(h.bestand_); }
    static std::int32_t& anzahlZellen(THauptfenster& h) { return ZellbestandZugriff::anzahlZellen(h.bestand_); }
    static PackTabelle& packs(THauptfenster& h) { return ZellbestandZugriff::packs(h.bestand_); }
    static std::int32_t& anzahlPacks(THauptfenster& h) { return ZellbestandZugriff::anzahlPacks(h.bestand_); }
    static std::int32_t maxStrom(const THauptfenster& h) { return h.bestand().eingabe().maxStrom; }
    static std::int32_t minSpannung(const THauptfenster& h) { return h.bestand().eingabe().minSpannung; }
    static std::int32_t maxSpannung(const THauptfenster& h) { return h.bestand().eingabe().maxSpannung; }
    // What a successful load does with the cells it read.
    static void zellenUebernehmen(THauptfenster& h, const Ladeergebnis& e) { h.zellenUebernehmen(e); }
};

// Collects what the default exception display and the warning box would
// show; restores the real boxes when it goes out of scope.
class MeldungsRekorder {
public:
    MeldungsRekorder()
    {
        anzeigenSetzen({[this](const QString& m) { fehler << m; }, [this](const QString& m) { hinweise << m; }});
    }
    ~MeldungsRekorder() { anzeigenSetzen({}); }
    MeldungsRekorder(const MeldungsRekorder&) = delete;
    MeldungsRekorder& operator=(const MeldungsRekorder&) = delete;

    QStringList fehler;
    QStringList hinweise;
};

// Runs `handeln` on the next modal dialog once it is shown. If no modal
// dialog appears within the time, the test fails; `ausloesen` is expected
// to block in the dialog's exec() until `handeln` closes it.
inline void mitModalemDialog(const std::function<void(QDialog*)>& handeln, const std::function<void()>& ausloesen,
                             int wartezeitMs = 5000)
{
    bool bearbeitet = false;
    QTimer abfrage;
    abfrage.setInterval(10);
    QElapsedTimer uhr;
    uhr.start();
    QObject::connect(&abfrage, &QTimer::timeout, [&] {
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            abfrage.stop();
            bearbeitet = true;
            handeln(dlg);
        } else if (uhr.elapsed() > wartezeitMs) {
            abfrage.stop();
        }
    });
    abfrage.start();
    // Watchdog: closes whatever modal dialog is still open so the test ends.
    QTimer wachhund;
    QObject::connect(&wachhund, &QTimer::timeout, [] {
        if (auto* w = QApplication::activeModalWidget()) {
            if (auto* d = qobject_cast<QDialog*>(w)) {
                d->reject();
            } else {
                w->close();
            }
        }
    });
    wachhund.start(wartezeitMs * 4);
    ausloesen();
    wachhund.stop();
    abfrage.stop();
    QVERIFY2(bearbeitet, "no modal dialog appeared");
}
