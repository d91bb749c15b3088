#pragma once
// Shared helpers of the UI tests: access to the main window's tables, a
// recorder for the message boxes, and a driver for modal dialogs that fails
// the test instead of hanging on a dialog nobody expected.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QDialog>
#include <QStringList>
#include <QTest>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <functional>
#include <string>

#include <vector>

#include "core/zellbestand.h"
#include "core/zellen/zelldatei.h"
#include "ui/dokument/Dokument.h"
#include "ui/hauptfenster/Hauptfenster.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/gemeinsam/Rueckfrage.h"
#include "ui/zellen/ZellBefehle.h"
#include "testhilfen/testzelle.h"

// Every UI test keeps the window's settings in Qt's test location (under a
// HOME of its own, see CMakeLists.txt), never in the user's.
inline const bool einstellungenImTestmodus = [] {
    QStandardPaths::setTestModeEnabled(true);
    return true;
}();

// The window's document through its public accessor: what a test sets up
// directly, as a loaded file or a generation would leave it.
inline std::vector<zelle> zellenVon(const THauptfenster& f)
{
    const auto z = f.bestand().zellen();
    return {z.begin(), z.end()};
}
inline std::vector<zelle> packsVon(const THauptfenster& f)
{
    const auto p = f.bestand().packs();
    return {p.begin(), p.end()};
}
// Cells as a load leaves them, announced, so labels and menu follow.
inline void zellenSetzen(THauptfenster& f, const std::vector<zelle>& zellen)
{
    f.dokument().zellenUebernehmen(zellen, f.dokument().datei());
}
inline void packsSetzen(THauptfenster& f, const std::vector<zelle>& packs) { f.bestand().packsUebernehmen(packs); }


// What QCOMPARE shows of a cell that differs: every field, the numbers with
// all the digits that tell two floats apart.
inline char* toString(const zelle& z)
{
    const auto zahl = [](float v) { return QString::number(static_cast<double>(v), 'g', 9); };
    const QStringList felder = {ausCp1252(z.getName()),     zahl(z.getGewicht()),
                                zahl(z.getSpannung()),      QString::number(z.getKapazitaet()),
                                zahl(z.getRi()),            zahl(z.getMaxStromDauer()),
                                zahl(z.getMaxStromKurz()),  zahl(z.getPreis()),
                                ausCp1252(z.getAnbieter()), ausCp1252(z.getAkkutyp()),
                                ausCp1252(z.getSchaltung())};
    return QTest::toString(felder.join(QLatin1Char('|')));
}

inline char* toString(const std::vector<zelle>& zellen)
{
    QByteArray text = "[";
    for (const zelle& z : zellen) {
        char* eine = toString(z);
        text += (text.size() > 1 ? "; " : "") + QByteArray(eine);
        delete[] eine;
    }
    return qstrdup(text + "]");
}

// The main window's widgets as a test reads them.
inline QAction* aktion(THauptfenster& f, const char* name)
{
    return f.findChild<QAction*>(QString::fromLatin1(name));
}

// Opens a non-modal window of the main window through its menu item, as a
// user would, and waits until it is shown; nullptr when none appeared.
template <typename W>
W* fensterOeffnen(THauptfenster& f, const char* menuPunkt)
{
    aktion(f, menuPunkt)->trigger();
    W* fenster = f.findChild<W*>();
    if (fenster != nullptr) (void)QTest::qWaitForWindowExposed(fenster);
    return fenster;
}

// The text of a label of any window or dialog.
inline QString labelText(const QWidget& w, const char* name)
{
    auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<no label>");
}

// The names of the document's cells in table order.
inline QStringList zellNamen(const THauptfenster& f)
{
    QStringList aus;
    for (const zelle& z : f.bestand().zellen()) aus << ausCp1252(z.getName());
    return aus;
}

// Rows of the grid that show a pack; the grid keeps empty rows below them.
inline int gridZeilen(THauptfenster& f)
{
    auto* v = f.findChild<QAbstractItemView*>(QStringLiteral("Tabelle"));
    if (v == nullptr || v->model() == nullptr) return -1;
    const QAbstractItemModel* m = v->model();
    int zeilen = 0;
    while (zeilen < m->rowCount() && !m->index(zeilen, 1).data().toString().isEmpty()) ++zeilen;
    return zeilen;
}

// The enabled state of the three items that need cells, in one text.
inline QString zellMenu(THauptfenster& f)
{
    QString s;
    for (const char* n : {"ZelleLoeschen", "ZelleEditieren", "speichernunter1"}) {
        QAction* a = aktion(f, n);
        s += a == nullptr ? QStringLiteral("?") : (a->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return s;
}

// Collects what the default exception display and the warning box would
// show; restores the real boxes when it goes out of scope.
class MeldungsRekorder {
public:
    MeldungsRekorder()
    {
        anzeigenVorgeben({[this](const QString& m) { fehler << m; }, [this](const QString& m) { hinweise << m; }});
    }
    ~MeldungsRekorder() { anzeigenVorgeben({}); }
    MeldungsRekorder(const MeldungsRekorder&) = delete;
    MeldungsRekorder& operator=(const MeldungsRekorder&) = delete;

    QStringList fehler;
    QStringList hinweise;
};

// Runs `handeln` inside the next cell dialog's own event loop, through the
// dialogs' seam; `ausloesen` opens the dialog and blocks in its exec() until
// `handeln` closes it. A dialog left open is closed after the time, so that
// the test ends and fails.
inline void mitZellDialog(const std::function<void(QDialog*)>& handeln, const std::function<void()>& ausloesen,
                          int wartezeitMs = 20000)
{
    bool bearbeitet = false;
    dialogVorgeben([&](QDialog& dialog) {
        bearbeitet = true;
        QTimer::singleShot(wartezeitMs, &dialog, &QDialog::reject);
        handeln(&dialog);
    });
    ausloesen();
    QVERIFY2(bearbeitet, "no cell dialog was run");
}

// Answers the next question with the button of this caption and notes that
// it was asked; with `frageEnthaelt`, only a question holding that text
// counts as asked. `frage`, when given, gets the question's text.
inline void antwortGeben(const QString& knopf, bool* gefragt = nullptr, const QString& frageEnthaelt = {},
                         QString* frage = nullptr)
{
    rueckfrageVorgeben([knopf, gefragt, frageEnthaelt, frage](const QString& text) {
        if (gefragt != nullptr) *gefragt = frageEnthaelt.isEmpty() || text.contains(frageEnthaelt);
        if (frage != nullptr) *frage = text;
        return knopf;
    });
}

// Answers the next replace question of a save with "Ja".
inline void ersetzenBejahen(bool* gefragt = nullptr)
{
    antwortGeben(QStringLiteral("Ja"), gefragt, QStringLiteral("ersetzt"));
}

// The text of a PDF file as pdftotext reads it, optionally keeping the
// layout; "<!...>" when it cannot be read.
inline QString pdfText(const QString& pdf, bool layout = false)
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programm.isEmpty()) return QStringLiteral("<!pdftotext missing: scripts/deps --test installs poppler-utils>");
    QStringList argumente;
    if (layout) argumente << QStringLiteral("-layout");
    argumente << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdf << QStringLiteral("-");
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringLiteral("<!pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs `handeln` on the next modal dialog once it is shown, through the
// dialogs' seam; `ausloesen` opens the dialog and blocks in it until
// `handeln` closes it. A dialog left open by a failed check is closed, so
// that the test ends and fails.
inline void mitModalemDialog(const std::function<void(QDialog*)>& handeln, const std::function<void()>& ausloesen)
{
    bool bearbeitet = false;
    dialogVorgeben([&](QDialog& dialog) {
        bearbeitet = true;
        handeln(&dialog);
        if (QTest::currentTestFailed() && dialog.isVisible()) dialog.reject();
    });
    ausloesen();
    dialogVorgeben({});
    QVERIFY2(bearbeitet, "no modal dialog appeared");
}
