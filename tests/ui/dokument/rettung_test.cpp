// Nothing lost after a crash: a child program edits through the window's
// own commands until its recovery copy holds the edits, is killed with
// SIGKILL, and the next start offers the copy back. Real processes, real
// files; the question is answered through its seam.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <optional>

#include "core/zellen/rettungskopie.h"
#include "core/zellen/zelleingabe.h"
#include "datei/dateizugriff.h"
#include "datei/zelldateiladen.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testhilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/dokument/Rettung.h"

using namespace zellhilfe;

namespace {

constexpr const char* kindVariable = "ZELLOMAT_RETTUNG_KIND";

// The texts typed for a new cell: an internal resistance that the cell
// file, with its four places, could not keep.
QStringList eingabe(const QString& name)
{
    return {name, "52", "1.2", "3000", "0.00449", "30", "60", "5.5", "Versand", "NiMH"};
}

zelle getippteZelle(const QString& name)
{
    FeldTexte texte;
    const QStringList t = eingabe(name);
    for (int i = 0; i < 10; ++i) texte[static_cast<std::size_t>(i)] = nachCp1252(t[i]);
    return *feldPruefen(texte).ergebnis;
}

// The child: loads the file (if any), then each step through the window's
// commands: a name adds that cell through the add dialog, "-" undoes. Then
// it waits to be killed.
int kindBearbeiten(const QString& auftrag)
{
    const QStringList teile = auftrag.split(QLatin1Char('|'));
    THauptfenster f;
    Hauptfenster = &f;
    f.show();
    Rettung rettung(f.dokument(), f);
    if (!teile.value(0).isEmpty()) f.dateiLaden(teile.value(0));
    for (const QString& schritt : teile.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (schritt == QStringLiteral("-")) {
            aktion(f, "rueckgaengig1")->trigger();
            continue;
        }
        dialogVorgeben([schritt](QDialog& d) {
            felderFuellen(&d, eingabe(schritt));
            if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("pb_okHinzufuegen"))) ok->click();
        });
        aktion(f, "zelleHinzufuegen")->trigger();
    }
    return QApplication::exec();
}

// The one copy in the folder, read; nothing when there is none or several.
std::optional<Rettungskopie> einzigeKopie(const QString& ordner)
{
    const QStringList kopien = QDir(ordner).entryList({QStringLiteral("*.rettung")}, QDir::Files);
    if (kopien.size() != 1) return std::nullopt;
    std::string bytes;
    Meldung grund;
    if (!dateiLesen(QDir(ordner).filePath(kopien.constFirst()), bytes, grund)) return std::nullopt;
    return rettungskopieLesen(bytes);
}

}  // namespace

class RettungTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString pfad(const QString& name) const { return dir.filePath(name); }

private slots:
    void nachAbsturz_data();
    void nachAbsturz();
    void ordner_data();
    void ordner();
    void laufendeProgrammeBehaltenIhreKopie();
    void speichernUndVerwerfenEntfernen_data();
    void speichernUndVerwerfenEntfernen();
    void vorDemDateidialog();
};

// The file the child loads (none: untitled), its steps, the answer, and
// the cells afterwards by name (the file's and the typed ones).
void RettungTest::nachAbsturz_data()
{
    QTest::addColumn<bool>("mitDatei");
    QTest::addColumn<QString>("schritte");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QStringList>("danach");
    QTest::newRow("Ja") << true << "Neu" << "Ja" << QStringList{"Alt", "Neu"};
    QTest::newRow("Nein, unbenannt") << false << "Neu" << "Nein" << QStringList{};
    QTest::newRow("zwei Schritte, einer zurück") << true << "Neu1,Neu2,-" << "Ja" << QStringList{"Alt", "Neu1"};
}

void RettungTest::nachAbsturz()
{
    QFETCH(bool, mitDatei);
    QFETCH(QString, schritte);
    QFETCH(QString, antwort);
    QFETCH(QStringList, danach);

    QTemporaryDir lauf;
    const QString datei = mitDatei ? lauf.filePath(QStringLiteral("akkus.txt")) : QString();
    if (mitDatei) QVERIFY(dateiSchreiben(datei, datensatz("Alt")));
    const QString ordner = lauf.filePath(QStringLiteral("zustand/zellomat"));

    // What the child holds when it dies: the file's cells, then the typed ones.
    std::vector<zelle> erwartet;
    if (mitDatei) erwartet = zelldateiLaden(datei, '.').gelesen->zellen;
    for (const QString& schritt : schritte.split(QLatin1Char(','))) {
        if (schritt == QStringLiteral("-"))
            erwartet.pop_back();
        else
            erwartet.push_back(getippteZelle(schritt));
    }

    QProcess kind;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kindVariable, datei + QLatin1Char('|') + schritte);
    env.insert("XDG_STATE_HOME", lauf.filePath(QStringLiteral("zustand")));
    env.insert("HOME", lauf.filePath(QStringLiteral("heim")));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    kind.setProcessEnvironment(env);
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral(ZELLOMAT_TESTNAME)});
    QVERIFY(kind.waitForStarted());
    // Until the copy holds every step; the child never ends by itself.
    QTRY_VERIFY_WITH_TIMEOUT(einzigeKopie(ordner) && einzigeKopie(ordner)->zellen == erwartet, 20000);
    QCOMPARE(kind.state(), QProcess::Running);
    kind.kill();
    QVERIFY(kind.waitForFinished());
    QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
    const Rettungskopie kopie = *einzigeKopie(ordner);

    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    Rettung rettung(f.dokument(), f, ordner);
    QString frage;
    antwortGeben(antwort, nullptr, {}, &frage);
    QCOMPARE(rettung.anbieten(), antwort == QStringLiteral("Ja"));
    rueckfrageVorgeben({});
    QCOMPARE(frage, QStringLiteral("Zellomat wurde nicht ordnungsgemäß beendet. Ungespeicherte Änderungen an „%1“ "
                                   "von %2 wiederherstellen?")
                        .arg(mitDatei ? QStringLiteral("akkus.txt") : QStringLiteral("Unbenannt"),
                             QDateTime::fromMSecsSinceEpoch(kopie.zeitMs).toString(QStringLiteral("HH:mm"))));
    QCOMPARE(zellNamen(f), danach);

    if (antwort == QStringLiteral("Nein")) {
        QCOMPARE(QDir(ordner).entryList(QDir::Files), QStringList{});
        QVERIFY(!f.dokument().geaendert());
        return;
    }
    // Restored exactly, as changed cells of the file, copied anew by this
    // program while the old copy is gone.
    QCOMPARE(zellenVon(f), erwartet);
    QVERIFY(f.dokument().geaendert());
    QVERIFY(f.windowTitle().startsWith(QStringLiteral("akkus.txt*")));
    QCOMPARE(QDir(ordner).entryList({QStringLiteral("*.rettung")}, QDir::Files),
             QStringList{QFileInfo(rettung.kopie()).fileName()});
    QVERIFY(!f.dokument().schritte().canUndo());
    // "Speichern" writes to the file, unasked while nobody else changed it,
    // and the copy goes.
    bool gefragt = false;
    antwortGeben(QStringLiteral("Abbrechen"), &gefragt);
    aktion(f, "speichern1")->trigger();
    rueckfrageVorgeben({});
    QVERIFY(!gefragt);
    QVERIFY(!f.dokument().geaendert());
    QCOMPARE(zelldateiLaden(datei, '.').gelesen->zellen.size(), erwartet.size());
    QCOMPARE(QDir(ordner).entryList(QDir::Files), QStringList{});
}

// $XDG_STATE_HOME when it is an absolute path, else ~/.local/state.
void RettungTest::ordner_data()
{
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QString>("ordner");
    QTest::newRow("gesetzt") << QByteArray("/var/zustand") << "/var/zustand/zellomat";
    QTest::newRow("leer") << QByteArray("") << "/home/anna/.local/state/zellomat";
    QTest::newRow("relativ") << QByteArray("zustand") << "/home/anna/.local/state/zellomat";
}

void RettungTest::ordner()
{
    QFETCH(QByteArray, xdg);
    QFETCH(QString, ordner);
    const QByteArray heim = qgetenv("HOME");
    qputenv("HOME", "/home/anna");
    qputenv("XDG_STATE_HOME", xdg);
    const QString gefunden = Rettung::standardOrdner();
    qputenv("HOME", heim);
    qunsetenv("XDG_STATE_HOME");
    QCOMPARE(gefunden, ordner);
}

// Two programs at once: each keeps its own copy, and neither is offered
// while its program runs, however old its lock.
void RettungTest::laufendeProgrammeBehaltenIhreKopie()
{
    const QString ordner = pfad("laufend");
    FensterFixture eins;
    FensterFixture zwei;
    Rettung r1(eins.fenster->dokument(), *eins.fenster, ordner);
    Rettung r2(zwei.fenster->dokument(), *zwei.fenster, ordner);
    eins.fenster->dokument().zelleAnhaengen(testzelle("Eins"));
    zwei.fenster->dokument().zelleAnhaengen(testzelle("Zwei"));
    QTRY_VERIFY(QFileInfo::exists(r1.kopie()) && QFileInfo::exists(r2.kopie()));
    QVERIFY(r1.kopie() != r2.kopie());
    QFile sperre(r1.kopie() + ".lock");
    QVERIFY(sperre.open(QIODevice::ReadOnly));
    QVERIFY(sperre.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    sperre.close();

    FensterFixture drei;
    Rettung r3(drei.fenster->dokument(), *drei.fenster, ordner);
    bool gefragt = false;
    antwortGeben(QStringLiteral("Nein"), &gefragt);
    QVERIFY(!r3.anbieten());
    rueckfrageVorgeben({});
    QVERIFY(!gefragt);
    QVERIFY(QFileInfo::exists(r1.kopie()) && QFileInfo::exists(r2.kopie()));
}

// The copy goes once nothing unsaved is left: after a save, an undo back to
// the saved cells, "Verwerfen" at close, and a clean exit.
void RettungTest::speichernUndVerwerfenEntfernen_data()
{
    QTest::addColumn<QString>("wie");
    QTest::newRow("Speichern") << "Speichern";
    QTest::newRow("Rückgängig") << "Rückgängig";
    QTest::newRow("Verwerfen beim Schließen") << "Verwerfen";
    QTest::newRow("Ende") << "Ende";
}

void RettungTest::speichernUndVerwerfenEntfernen()
{
    QFETCH(QString, wie);
    const QString datei = pfad("gesichert.txt");
    QVERIFY(dateiSchreiben(datei, datensatz("Alt")));
    auto fx = std::make_unique<FensterFixture>();
    THauptfenster& f = *fx->fenster;
    auto rettung = std::make_unique<Rettung>(f.dokument(), f, pfad("entfernen"));
    const QString kopie = rettung->kopie();
    f.dateiLaden(datei);
    f.dokument().zelleAnhaengen(testzelle("Neu"));
    QTRY_VERIFY(QFileInfo::exists(kopie));
    QVERIFY(QFileInfo::exists(kopie + ".lock"));
    if (wie == "Speichern") aktion(f, "speichern1")->trigger();
    if (wie == "Rückgängig") aktion(f, "rueckgaengig1")->trigger();
    if (wie == "Verwerfen") {
        antwortGeben(QStringLiteral("Verwerfen"));
        QVERIFY(f.close());
    }
    if (wie == "Ende") rettung.reset();
    QVERIFY(!QFileInfo::exists(kopie));
    QVERIFY(!QFileInfo::exists(kopie + ".lock"));
}

// A file dialog that opens finds the copy written, even inside the second
// in which the timer still waits.
void RettungTest::vorDemDateidialog()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    Rettung rettung(f.dokument(), f, pfad("dialog"));
    f.dokument().zelleAnhaengen(testzelle("Eins"));
    QTRY_VERIFY(QFileInfo::exists(rettung.kopie()));
    f.dokument().zelleAnhaengen(testzelle("Zwei"));
    std::optional<Rettungskopie> beimDialog;
    DateiDialog::antwortVorgeben([&](DateiDialog&) {
        std::string bytes;
        Meldung grund;
        if (dateiLesen(rettung.kopie(), bytes, grund)) beimDialog = rettungskopieLesen(bytes);
        return QString();
    });
    aktion(f, "speichernunter1")->trigger();
    QVERIFY(beimDialog.has_value());
    QCOMPARE(beimDialog->zellen, zellenVon(f));
}

ZELLOMAT_TESTMAIN(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kindVariable)) return kindBearbeiten(qEnvironmentVariable(kindVariable));
    RettungTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "rettung_test.moc"
