// Loading and saving the cell file through the main window and its file
// dialog, including saves that fail and must leave the old file whole.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <memory>
#include <unistd.h>

#include "core/text/fehler.h"
#include "datei/dateizugriff.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/gemeinsam/plattform.h"

using namespace zellhilfe;

namespace {

const char* const kindVariable = "ZELLOMAT_KIND_SPEICHERN";

// Fills the window with `anzahl` cells and a listed generation, and sets
// both labels to marks that a load must replace or keep.
void fensterVorbereiten(THauptfenster& f, int anzahl)
{
    std::vector<zelle> alt;
    for (int i = 0; i < anzahl; ++i) alt.push_back(testzelle("Alt" + std::to_string(i)));
    zellenSetzen(f, alt);
    f.calculate_OnClick();
    aufErgebnisWarten(f);
    f.findChild<QLabel*>("verfuegbareZellenLabel")->setText("Marke1");
    f.findChild<QLabel*>("AnzahlPacksLabel")->setText("Marke2");
    for (const char* n : {"ZelleLoeschen", "ZelleEditieren", "speichernunter1"}) aktion(f, n)->setEnabled(true);
}

// The state a failed or cancelled load must not change.
struct Zustand {
    QStringList namen;
    QString label1, label2, menu;
    int zeilen;
    bool operator==(const Zustand&) const = default;
};
Zustand zustand(THauptfenster& f)
{
    return {zellNamen(f), labelText(f, "verfuegbareZellenLabel"), labelText(f, "AnzahlPacksLabel"), zellMenu(f),
            gridZeilen(f)};
}

void dateiLaden(THauptfenster& f, const QString& pfad) { mitZelldatei(pfad, [&] { f.laden_OnClick(); }); }
void dateiSpeichernUeberDialog(THauptfenster& f, const QString& pfad)
{
    mitZelldatei(pfad, [&] { f.speichernunter1Click(); });
}

// The child: saves 100 cells through the real command to the given path and
// prints what the error display would show.
int kindSpeichern(const QString& pfad)
{
    dateigroessenSignalIgnorieren();
    THauptfenster f;
    std::vector<zelle> kinder;
    for (int i = 0; i < maxZellen; ++i) kinder.push_back(testzelle("Kind" + std::to_string(i)));
    zellenSetzen(f, kinder);
    return zellhilfe::mitDateiAusfuehren(pfad, [&] { f.speichernunter1Click(); });
}

}  // namespace

Q_DECLARE_METATYPE(Zustand)

class DateienTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void abbrechen();
    void laden_data();
    void laden();
    void ladenPunktNachKomma();
    void speichernSortiert();
    void speichernBeispiel();
    void speichernUeberschreibt();
    void speichernOhneEndungUndLeer();
    void hinUndZurueck();
    void speichernOhneSchreibrecht();
    void speichernGroessenGrenze();
    void speichernDateisystemVoll();

private:
    QTemporaryDir dir;
    QString pfad(const QString& name) const { return dir.filePath(name); }
    // Runs the child save as a separate process, optionally behind a wrapper
    // command; returns what it printed.
    QString kindAusfuehren(const QStringList& davor, const QString& ziel);
};

void DateienTest::initTestCase()
{
    QVERIFY(dir.isValid());
    // Decimal full stop here; the German locale has a test program of its own.
    QCOMPARE(dezimaltrenner(), '.');
}

void DateienTest::abbrechen()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    fensterVorbereiten(f, 2);
    auto getauscht = zellenVon(f);
    std::swap(getauscht[0], getauscht[1]);  // out of name order
    zellenSetzen(f, getauscht);
    f.calculate_OnClick();  // taking over the cells as a load emptied the grid
    aufErgebnisWarten(f);
    const Zustand vorher = zustand(f);
    QVERIFY(vorher.zeilen > 0);
    MeldungsRekorder rekorder;
    dateiLaden(f, QString());
    QCOMPARE(zustand(f), vorher);
    dateiSpeichernUeberDialog(f, QString());
    QCOMPARE(zustand(f), vorher);
    QCOMPARE(rekorder.fehler + rekorder.hinweise, QStringList());
}

void DateienTest::laden_data()
{
    QTest::addColumn<QByteArray>("inhalt");  // "<fehlt>": no file
    QTest::addColumn<QStringList>("namen");  // empty with a message: unchanged
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<QString>("hinweis");

    QByteArray hundertEins;
    for (int i = 0; i < 101; ++i) hundertEins += datensatz("Z" + QByteArray::number(i));
    QStringList hundert;
    for (int i = 0; i < 100; ++i) hundert << "Z" + QString::number(i);
    const QString nichtGefunden =
        QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: Datei oder Verzeichnis nicht gefunden.");

    QTest::newRow("zwei Zellen") << datensatz("a") + datensatz("b") << QStringList{"a", "b"} << "" << "";
    QTest::newRow("LF statt CR LF") << QByteArray(datensatz("a")).replace("\r", "") << QStringList{"a"} << "" << "";
    // A file without a record is no cell file: refused, nothing emptied.
    const QString keineZellen = QStringLiteral("Die Datei „%1“ enthält keine Zellen.");
    QTest::newRow("leer") << QByteArray() << QStringList() << keineZellen << "";
    QTest::newRow("ohne Klammer") << QByteArray("nur Text\r\n") << QStringList() << keineZellen << "";
    QTest::newRow("Zahl mit Einheit") << datensatz("a", "52 g") + datensatz("b", "x") << QStringList{"a", "b"} << ""
                                      << "Zeile 3: „52 g“ ist keine Zahl und wurde als 52 gelesen. "
                                         "Insgesamt 2 solche Zeilen.";
    QTest::newRow("fehlt") << QByteArray("<fehlt>") << QStringList() << nichtGefunden << "";
    QTest::newRow("Kapazitaet 3000.0") << datensatz("a") + datensatz("b", "52.0", "3000.0") << QStringList()
                                       << "Zeile 17: '3000.0' ist kein gültiger Integerwert."
                                       << "";
    QTest::newRow("Dezimalkomma bei Dezimalpunkt") << datensatz("a") + "{\r\nalt\r\n1,5\r\n1\r\n100\r\n2\r\n3\r\n"
                                                   << QStringList()
                                                   << "Zeile 15: '1,5' ist kein gültiger Gleitkommawert. Die Datei wird als "
                                                      "ältere Komma-Variante gelesen, weil Zeile 15 ein Komma enthält („1,5“)."
                                                   << "";
    QTest::newRow("101 Zellen") << hundertEins << hundert << "" << ausCp1252(meldung::zuVieleZellen);
    // Lines of 255 bytes load whole, but a save keeps 254: said at once.
    const QByteArray x255(255, 'x');
    const QByteArray y255(255, 'y');
    QTest::newRow("Namen über 254 Bytes")
        << datensatz(x255) + datensatz(y255) << QStringList{QString(x255), QString(y255)} << ""
        << QStringLiteral("Name „%1…“ wird als „%1…“ gespeichert: die Zelldatei speichert dort höchstens 254 "
                          "Zeichen. Insgesamt 2 solche Texte.")
               .arg(QString(60, QLatin1Char('x')));
    QTest::newRow("letzter Datensatz abgeschnitten")
        << datensatz("a") + "{\r\nb\r\n52.0\r\n" << QStringList{"a"} << "" << ausCp1252(meldung::unvollstaendig);
}

// A good load replaces table, labels, grid and menu; a failed one changes
// nothing at all.
void DateienTest::laden()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QStringList, namen);
    QFETCH(QString, fehler);
    QFETCH(QString, hinweis);
    const QString datei = pfad(QStringLiteral("laden_%1.txt").arg(QTest::currentDataTag()));
    if (inhalt != "<fehlt>") QVERIFY(dateiSchreiben(datei, inhalt));
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    fensterVorbereiten(f, 3);
    const Zustand vorher = zustand(f);
    QVERIFY(vorher.zeilen > 0);
    MeldungsRekorder rekorder;
    dateiLaden(f, datei);
    QCOMPARE(rekorder.fehler, fehler.isEmpty()            ? QStringList()
                              : fehler.contains("%1") ? QStringList(fehler.arg(datei))
                                                       : QStringList(fehler));
    QCOMPARE(rekorder.hinweise, hinweis.isEmpty() ? QStringList() : QStringList(hinweis));
    if (!fehler.isEmpty()) {
        QCOMPARE(zustand(f), vorher);
        return;
    }
    const Zustand erwartet{namen, QString::number(namen.size()), QStringLiteral("0"),
                           namen.isEmpty() ? QStringLiteral("000") : QStringLiteral("111"), 0};
    QCOMPARE(zustand(f), erwartet);
    if (!namen.isEmpty()) QCOMPARE(f.bestand().zellen()[0], testzelle(nachCp1252(namen[0])));
}

// The comma variant brings no internal resistance, supplier or type: none of
// the earlier cells' values survive.
void DateienTest::ladenPunktNachKomma()
{
    const QString punkt = pfad("punkt.txt");
    const QString komma = pfad("komma.txt");
    QVERIFY(dateiSchreiben(punkt, datensatz("a") + datensatz("b")));
    QVERIFY(dateiSchreiben(komma, "Alte Liste, ohne Dezimalstellen\r\n{\r\nk\r\n52\r\n1\r\n1999\r\n20\r\n5\r\n"));
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    MeldungsRekorder rekorder;
    dateiLaden(f, punkt);
    dateiLaden(f, komma);
    QCOMPARE(rekorder.fehler, QStringList());
    QCOMPARE(f.bestand().anzahlZellen(), 1);
    const zelle& z = f.bestand().zellen()[0];
    QCOMPARE(z.getName(), std::string("k"));
    QCOMPARE(z.getKapazitaet(), 1999);
    QCOMPARE(z.getRi(), 0.0F);
    QCOMPARE(z.getMaxStromKurz(), 20.0F);
    QCOMPARE(z.getAnbieter(), std::string("-"));
    QCOMPARE(z.getAkkutyp(), std::string("-"));
}

// Byte order of code page 1252: capitals, small letters, then the umlauts.
void DateienTest::speichernSortiert()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    const std::vector<std::string> eingabe = {"b", "B", "a", "ab", "\xC4", "a,b"};
    std::vector<zelle> zellen;
    for (const auto& name : eingabe) zellen.push_back(testzelle(name));
    zellenSetzen(f, zellen);
    const Zustand vorher = zustand(f);
    const QString datei = pfad("sortiert.txt");
    MeldungsRekorder rekorder;
    dateiSpeichernUeberDialog(f, datei);
    QCOMPARE(rekorder.fehler, QStringList());
    // The table stays sorted; commas stay in memory but not in the file.
    QCOMPARE(zellNamen(f), QStringList({"B", "a", "a,b", "ab", "b", "Ä"}));
    QCOMPARE(datensatz("B") + datensatz("a") + datensatz("a.b") + datensatz("ab") + datensatz("b") + datensatz("\xC4"),
             dateiInhalt(datei));
    Zustand nachher = zustand(f);
    nachher.namen = vorher.namen;
    QCOMPARE(nachher, vorher);
}

void DateienTest::speichernBeispiel()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    zelle z = testzelle("Testzelle 3000");
    z.setAnbieter("Modellbau-Versand");
    zellenSetzen(f, {z});
    dateiSpeichernUeberDialog(f, pfad("beispiel.txt"));
    QCOMPARE(dateiInhalt(pfad("beispiel.txt")),
             QByteArray("{\r\nTestzelle 3000\r\n52.0\r\n1.2\r\n3000\r\n0.0045\r\n30.0\r\n60.0\r\n5.5\r\n"
                        "Modellbau-Versand\r\nNiMH\r\n\r\n"));
}

void DateienTest::speichernUeberschreibt()
{
    const QString datei = pfad("lang.txt");
    QVERIFY(dateiSchreiben(datei, QByteArray(5000, 'x')));
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    zellenSetzen(f, {testzelle("a")});
    MeldungsRekorder rekorder;
    bool gefragt = false;
    ersetzenBejahen(&gefragt);
    dateiSpeichernUeberDialog(f, datei);
    QVERIFY(gefragt);
    QCOMPARE(rekorder.fehler, QStringList());
    QCOMPARE(dateiInhalt(datei), datensatz("a"));
    QVERIFY(QFileInfo(datei).isWritable());
}

// A name typed without an extension gets ".txt" under the text filter, and
// the replace question comes after that; no cells give 0 bytes.
void DateienTest::speichernOhneEndungUndLeer()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    const QString datei = pfad("ohneEndung");
    dateiSpeichernUeberDialog(f, datei);
    QVERIFY(!QFileInfo::exists(datei));
    QCOMPARE(dateiInhalt(datei + ".txt"), QByteArray());
    zellenSetzen(f, {testzelle("a")});
    bool gefragt = false;
    ersetzenBejahen(&gefragt);
    mitZelldatei(datei, [&] { f.speichernunter1Click(); }, QStringLiteral("ohneEndung.txt"));
    QVERIFY(gefragt);
    QCOMPARE(dateiInhalt(datei + ".txt"), datensatz("a"));
}

// Saved and loaded again: the same cells in name order, numbers rounded as
// written, commas turned into full stops.
void DateienTest::hinUndZurueck()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    zelle z = testzelle("Zelle, 2", {.spannung = 1.25F, .typ = "LiPo"});
    z.setGewicht(12345.6F);
    z.setRi(0.012345F);
    z.setPreis(0.25F);
    z.setKapazitaet(-7);
    z.setAnbieter(nachCp1252(QStringLiteral("Händler €")));
    zellenSetzen(f, {z, testzelle("Zelle 1")});
    const QString datei = pfad("rund.txt");
    MeldungsRekorder rekorder;
    dateiSpeichernUeberDialog(f, datei);
    zellenSetzen(f, {});
    // Through the menu item, as the user does.
    mitZelldatei(datei, [&] { aktion(f, "laden1")->trigger(); });
    QCOMPARE(rekorder.fehler, QStringList());
    // The negative capacity loads as saved, with its warning.
    QCOMPARE(rekorder.hinweise, QStringList("Zeile 17: Zelle „Zelle. 2“ hat einen negativen Wert („-7“)."));
    QCOMPARE(f.bestand().anzahlZellen(), 2);
    QCOMPARE(f.bestand().zellen()[0], testzelle("Zelle 1"));
    // Every number comes back exactly; only the comma in the name changes.
    zelle erwartet = z;
    erwartet.setName("Zelle. 2");
    const zelle& geladen = f.bestand().zellen()[1];
    QCOMPARE(geladen, erwartet);
}

QString DateienTest::kindAusfuehren(const QStringList& davor, const QString& ziel)
{
    // A copy of this program where every user may run it.
    const QString kind = pfad("kind/dateien_test");
    if (!QFileInfo::exists(kind)) {
        QDir().mkpath(pfad("kind"));
        QFile::copy(QCoreApplication::applicationFilePath(), kind);
        QFile::setPermissions(kind, QFile::permissions(kind) | QFileDevice::ExeOther | QFileDevice::ReadOther);
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kindVariable, ziel);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", pfad("kind"));
    p.setProcessEnvironment(env);
    QStringList befehl = davor;
    befehl << kind << QStringLiteral(ZELLOMAT_TESTNAME);
    p.start(befehl.takeFirst(), befehl);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("<child did not finish>");
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        return QStringLiteral("<child failed: %1 %2>").arg(p.exitCode()).arg(QString::fromLocal8Bit(p.readAllStandardError()));
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Run as an unprivileged user: as root, permissions would not stop the write.
void DateienTest::speichernOhneSchreibrecht()
{
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString ordner = pfad("gesperrt");
    QVERIFY(QDir().mkpath(ordner));
    const QString datei = ordner + "/akkus.txt";
    const QByteArray alt = datensatz("alt");
    QVERIFY(dateiSchreiben(datei, alt));
    QVERIFY(QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QStringList davor;
    if (geteuid() == 0) davor << "setpriv" << "--reuid=65534" << "--regid=65534" << "--clear-groups";
    const QString ausgabe = kindAusfuehren(davor, datei);
    QCOMPARE(ausgabe, QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: Keine Berechtigung.").arg(datei));
    QCOMPARE(dateiInhalt(datei), alt);
    QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList("akkus.txt"));
}

void DateienTest::speichernGroessenGrenze()
{
    const QString ordner = pfad("begrenzt");
    QVERIFY(QDir().mkpath(ordner));
    const QString datei = ordner + "/akkus.txt";
    const QByteArray alt = datensatz("alt");
    QVERIFY(dateiSchreiben(datei, alt));
    // 100 cells need about 8 KiB; the limit allows 2 KiB at most.
    const QString ausgabe = kindAusfuehren({"sh", "-c", "ulimit -f 2 && exec \"$0\" \"$@\""}, datei);
    QCOMPARE(ausgabe, QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: Die Datei ist zu groß.").arg(datei));
    QCOMPARE(dateiInhalt(datei), alt);
    QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList("akkus.txt"));
}

// A file system with room for the old file but not for the new one, through
// the save command in this process.
void DateienTest::speichernDateisystemVoll()
{
    if (geteuid() != 0) QSKIP("mounting a small tmpfs needs root; the full-disk case is not run");
    const QString ordner = pfad("voll");
    QVERIFY(QDir().mkpath(ordner));
    QProcess mount;
    mount.start("mount", {"-t", "tmpfs", "-o", "size=8k", "tmpfs", ordner});
    mount.waitForFinished();
    if (mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
        QSKIP(qPrintable("mounting a small tmpfs is not permitted here: " +
                         QString::fromLocal8Bit(mount.readAllStandardError()).trimmed()));
    }
    const auto aushaengen = qScopeGuard([&] { QProcess::execute("umount", {ordner}); });
    const QString datei = ordner + "/akkus.txt";
    const QByteArray alt = datensatz("alt");
    QVERIFY(dateiSchreiben(datei, alt));

    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    std::vector<zelle> voll;
    for (int i = 0; i < maxZellen; ++i) voll.push_back(testzelle("Voll" + std::to_string(i)));
    zellenSetzen(f, voll);
    MeldungsRekorder rekorder;
    ersetzenBejahen();
    dateiSpeichernUeberDialog(f, datei);
    QCOMPARE(rekorder.fehler,
             QStringList(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: Kein freier Platz auf dem Gerät.")
                             .arg(datei)));
    QCOMPARE(dateiInhalt(datei), alt);
    QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList("akkus.txt"));
    // The table is sorted all the same.
    QCOMPARE(zellNamen(f).first(), QStringLiteral("Voll0"));
    QCOMPARE(zellNamen(f)[1], QStringLiteral("Voll1"));
    QCOMPARE(zellNamen(f)[2], QStringLiteral("Voll10"));
}

ZELLOMAT_TESTMAIN(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kindVariable)) return kindSpeichern(qEnvironmentVariable(kindVariable));
    dateigroessenSignalIgnorieren();
    DateienTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "dateien_test.moc"
