// The main window on a desktop: files from the command line and from drops,
// the recent files and the last folder, the shortcuts, the sample file, and
// settings files full of junk.

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/hauptfenster/Befehlszeile.h"
#include "datei/einstellungen.h"
#include "ui/dokument/ZuletztGeoeffnet.h"

using namespace zellhilfe;

namespace {


// Starts every test that touches the settings from an empty file.
void einstellungenLeeren()
{
    // QFile::remove does nothing to a missing file and cannot delete a folder, so a test that puts
    // a folder at this path has to clear it away itself. The parent folder is made here because
    // some tests write the settings file directly, which would fail without it.
    QFile::remove(Einstellungen::pfad());
    QDir().mkpath(QFileInfo(Einstellungen::pfad()).absolutePath());
}

// Finds the submenu by its object name. The callers use the result without a null check, so
// renaming the menu breaks them with a crash rather than a failed comparison.
QMenu* zuletztMenu(THauptfenster& f) { return f.findChild<QMenu*>(QStringLiteral("zuletzt1")); }

// Reads the full paths from the actions' data in menu order, newest first, so the visible text may
// differ without affecting the tests. An action without data would show up as an empty string.
QStringList zuletztEintraege(THauptfenster& f)
{
    QStringList aus;
    for (QAction* a : zuletztMenu(f)->actions()) aus << a->data().toString();
    return aus;
}

// The caller owns the result and must keep it alive until ablegen() returns, since the drag and
// drop events hold only a pointer to it.
std::unique_ptr<QMimeData> urls(const QList<QUrl>& liste)
{
    auto daten = std::make_unique<QMimeData>();
    daten->setUrls(liste);
    return daten;
}

// Sends a drag entering the window and, if it is taken, the drop; returns
// whether the window took the drag.
bool ablegen(THauptfenster& f, const QMimeData* daten)
{
    // A point in window coordinates: centred, 40 pixels above the lower edge.
    const QPoint mitte(f.width() / 2, f.height() - 40);
    QDragEnterEvent eintritt(mitte, Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &eintritt);
    // The drop goes out even after a refused drag, so the refusal tests also show that a drop on
    // its own loads nothing. The result is true only if both events were accepted.
    QDropEvent ablage(QPointF(mitte), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &ablage);
    return eintritt.isAccepted() && ablage.isAccepted();
}

}  // namespace

// Tests of the window's dealings with the desktop. The temporary folder and its sample files are
// shared by all tests, while the settings start afresh for each data row. Tests that need a second
// window build it while the first still lives, and the two share only what the settings file
// carries.
class DesktopTest : public QObject {
    Q_OBJECT

    QTemporaryDir ordner;
    // Set in initTestCase(), which runs before the data functions, so rows may use these paths.
    // The file behind fehlt is never written.
    QString gut, kaputt, fehlt;

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        gut = ordner.filePath(QStringLiteral("gut.txt"));
        kaputt = ordner.filePath(QStringLiteral("kaputt.txt"));
        fehlt = ordner.filePath(QStringLiteral("fehlt.txt"));
        QVERIFY(dateiSchreiben(gut, datensatz("Eins") + datensatz("Zwei")));
        // The bad integer sits in the second record, after a complete good one. A load that kept
        // what it had read so far would therefore show one cell where startdatei() expects none.
        QVERIFY(dateiSchreiben(kaputt, datensatz("Eins") + datensatz("Zwei", "52.0", "3x00")));
    }
    // QTest calls this before every data row, not just once per function, so no row sees the
    // recent files of the one before it.
    void init() { einstellungenLeeren(); }

    // --- command line ---

    void befehlszeile_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("datei");
        const int starten = static_cast<int>(Befehlszeile::Art::Starten);
        const int ausgeben = static_cast<int>(Befehlszeile::Art::Ausgeben);
        const int fehler = static_cast<int>(Befehlszeile::Art::Fehler);
        QTest::newRow("keine Datei") << QStringList{"Zellomat1_2"} << starten << QString();
        QTest::newRow("eine Datei") << QStringList{"Zellomat1_2", "/a/b.txt"} << starten << "/a/b.txt";
        // After "--" everything is a file name, even with a leading minus. In the next row
        // "--help" therefore starts the program with a file of that name instead of printing the
        // help.
        QTest::newRow("Name mit Minus nach --") << QStringList{"Zellomat1_2", "--", "-x.txt"} << starten << "-x.txt";
        QTest::newRow("--help nach --") << QStringList{"Zellomat1_2", "--", "--help"} << starten << "--help";
        // At most one file is accepted. On an error the file stays empty, so neither of the two
        // names is picked.
        QTest::newRow("zwei Dateien") << QStringList{"Zellomat1_2", "a", "b"} << fehler << QString();
        QTest::newRow("unbekannte Option") << QStringList{"Zellomat1_2", "--gibtsnicht"} << fehler << QString();
        QTest::newRow("Hilfe") << QStringList{"Zellomat1_2", "--help"} << ausgeben << QString();
        QTest::newRow("Version") << QStringList{"Zellomat1_2", "-v"} << ausgeben << QString();
    }
    void befehlszeile()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, art);
        QFETCH(QString, datei);
        const Befehlszeile b = befehlszeileLesen(argumente);
        QCOMPARE(static_cast<int>(b.art), art);
        QCOMPARE(b.datei, datei);
        // The two functions must agree on every row: true for help and version, false for errors
        // and for "--help" after "--". A check that merely searched the arguments for "--help"
        // would fail that last row.
        QCOMPARE(nurTextGefragt(argumente), art == static_cast<int>(Befehlszeile::Art::Ausgeben));
    }

    // The real program answers --help and --version in German, without a
    // display.
    void hilfeUndVersion()
    {
        // The variables are removed from the child's environment only; this test process keeps its
        // own platform.
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
        umgebung.remove(QStringLiteral("DISPLAY"));
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(ZELLOMAT_PROGRAMM), {QStringLiteral("--help")});
        // Also false when the program could not be started at all, so the exit code below belongs
        // to a real run.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QString hilfe = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(hilfe.contains(QStringLiteral("Zeigt diese Hilfe an.")), qPrintable(hilfe));
        QVERIFY2(hilfe.contains(QStringLiteral("Zeigt die Versionsnummer an.")), qPrintable(hilfe));
        QVERIFY2(hilfe.contains(QStringLiteral("[ZELLDATEI]")), qPrintable(hilfe));

        // The process object can be used again because the first run has finished; the reduced
        // environment still applies.
        p.start(QStringLiteral(ZELLOMAT_PROGRAMM), {QStringLiteral("--version")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        // Compares the whole output with its line end, so any additional line on standard output
        // fails the test.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("Zellomat1_2 1.2\n"));
    }

    // "%1" stands for the file's path, which startdatei() fills in, as the temporary folder
    // differs from run to run. An empty error list also means that the file must be remembered.
    void startdatei_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("zellen");
        QTest::addColumn<QStringList>("fehler");
        QTest::newRow("gut") << QStringLiteral("gut") << "2" << QStringList();
        QTest::newRow("fehlt") << QStringLiteral("fehlt") << "0"
                               << QStringList(QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: "
                                                             "Datei oder Verzeichnis nicht gefunden."));
        QTest::newRow("kaputt") << QStringLiteral("kaputt") << "0"
                                << QStringList(QStringLiteral("Zeile 17: '3x00' ist kein gültiger Integerwert."));
    }
    void startdatei()
    {
        QFETCH(QString, datei);
        QFETCH(QString, zellen);
        QFETCH(QStringList, fehler);
        const QString pfad = ordner.filePath(datei + QStringLiteral(".txt"));
        FensterFixture fx;
        QVERIFY(fx.bereit);
        MeldungsRekorder rekorder;
        const Befehlszeile b = befehlszeileLesen({QStringLiteral("Zellomat1_2"), pfad});
        startdateiLaden(*fx.fenster, b.datei, [&fx](const QString& p) { fx.fenster->dateiLaden(p); });
        // Nothing happens before the window's event loop runs.
        QCOMPARE(labelText(*fx.fenster, "verfuegbareZellenLabel"), QStringLiteral("0"));
        // Only texts with a placeholder go through arg(), which warns when there is nothing to
        // replace.
        for (QString& f : fehler) {
            if (f.contains(QLatin1String("%1"))) f = f.arg(pfad);
        }
        // Both waits are needed. For a good file the error list matches at once and the wait for
        // the label lets the load run; for a bad one the label already shows "0" and the wait for
        // the message does so.
        QTRY_COMPARE(rekorder.fehler, fehler);
        QTRY_COMPARE(labelText(*fx.fenster, "verfuegbareZellenLabel"), zellen);
        // A file that failed to load must not enter the list.
        QCOMPARE(zuletztEintraege(*fx.fenster), fehler.isEmpty() ? QStringList(pfad) : QStringList());
    }

    // --- drops ---

    void ablage_data()
    {
        // A drop is taken only if it holds exactly one address and that address is a local file.
        QTest::addColumn<QList<QUrl>>("liste");
        QTest::addColumn<bool>("genommen");
        QTest::newRow("eine Datei") << QList<QUrl>{QUrl::fromLocalFile(gut)} << true;
        QTest::newRow("zwei Dateien") << QList<QUrl>{QUrl::fromLocalFile(gut), QUrl::fromLocalFile(kaputt)} << false;
        QTest::newRow("Netzadresse") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/akkus.txt"))} << false;
        QTest::newRow("keine Adresse") << QList<QUrl>{} << false;
    }
    void ablage()
    {
        QFETCH(QList<QUrl>, liste);
        QFETCH(bool, genommen);
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        MeldungsRekorder rekorder;
        const auto daten = urls(liste);
        QCOMPARE(ablegen(f, daten.get()), genommen);
        // Read without waiting: a drop that is taken must have loaded its file by the time the
        // event has been handled.
        QCOMPARE(labelText(f, "verfuegbareZellenLabel"), genommen ? QStringLiteral("2") : QStringLiteral("0"));
        QCOMPARE(rekorder.fehler, QStringList());
        QCOMPARE(rekorder.hinweise, QStringList());
    }

    // The text is the path of a file that exists and loads, so the refusal comes from the kind of
    // data and not from a missing file.
    void textAblageWirdAbgelehnt()
    {
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        MeldungsRekorder rekorder;
        QMimeData daten;
        daten.setText(gut);
        QVERIFY(!ablegen(f, &daten));
        QCOMPARE((f).bestand().anzahlZellen(), 0);
        QVERIFY(rekorder.fehler.isEmpty());
    }

    // A broken file dropped gets the load's message, as "...laden" gives it.
    void kaputteDateiAbgelegt()
    {
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        MeldungsRekorder rekorder;
        const auto daten = urls({QUrl::fromLocalFile(kaputt)});
        // The drop counts as accepted although the load fails: the address decides about the drop,
        // and the content shows up only in the message.
        QVERIFY(ablegen(f, daten.get()));
        QCOMPARE(rekorder.fehler, QStringList(QStringLiteral("Zeile 17: '3x00' ist kein gültiger Integerwert.")));
    }

    // --- recent files ---

    void zuletztReihenfolgeUndHoechstzahl()
    {
        ZuletztGeoeffnet liste;
        // arg() replaces both "%1" in the pattern, so i = 5 gives "/ordner5/d5.txt". After eight
        // entries the six newest are left, d8 down to d3.
        for (int i = 1; i <= 8; ++i) liste.merken(QStringLiteral("/ordner%1/d%1.txt").arg(i));
        // Remembering a known file moves it to the front instead of adding it twice: d8 d7 d6 d5
        // d4 d3 becomes d5 d8 d7 d6 d4 d3, still six entries.
        liste.merken(QStringLiteral("/ordner5/d5.txt"));
        const QStringList erwartet{"/ordner5/d5.txt", "/ordner8/d8.txt", "/ordner7/d7.txt",
                                   "/ordner6/d6.txt", "/ordner4/d4.txt", "/ordner3/d3.txt"};
        QCOMPARE(liste.dateien(), erwartet);
        QCOMPARE(liste.ordner(), QStringLiteral("/ordner5"));
        // A second reader sees what the first wrote.
        QCOMPARE(ZuletztGeoeffnet().dateien(), erwartet);
        // Counted through a new reader, so the removal has to reach the settings and not just this
        // object.
        liste.entfernen(QStringLiteral("/ordner8/d8.txt"));
        QCOMPARE(ZuletztGeoeffnet().dateien().size(), 5);
    }

    // A successful load and a successful save both put their file at the front of the list. The
    // two failed loads in between must change neither the list nor the name proposed for saving.
    void ladenUndSpeichernMerken()
    {
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        MeldungsRekorder rekorder;
        f.dateiLaden(gut);
        f.dateiLaden(kaputt);  // a failed load is not remembered
        f.dateiLaden(fehlt);
        QCOMPARE(rekorder.fehler.size(), 2);
        QCOMPARE(zuletztEintraege(f), QStringList(gut));
        const QString kopie = ordner.filePath(QStringLiteral("unter/kopie.txt"));
        // The target folder must exist before the save, as the test relies on the file being
        // written there.
        QVERIFY(QDir().mkpath(QFileInfo(kopie).absolutePath()));
        // "...speichern unter" proposes the file loaded last.
        mitZelldatei(kopie, [&] { f.speichernunter1Click(); }, QStringLiteral("gut.txt"));
        QCOMPARE(zuletztEintraege(f), QStringList({kopie, gut}));
        QVERIFY(zuletztMenu(f)->isEnabled());
        // A new window starts with the list, and with nothing else of it.
        THauptfenster neu;
        QCOMPARE(zuletztEintraege(neu), QStringList({kopie, gut}));
        QCOMPARE(labelText(neu, "verfuegbareZellenLabel"), QStringLiteral("0"));
        QCOMPARE((neu).bestand().anzahlZellen(), 0);
    }

    // Choosing a listed file that has since vanished gives the usual error and drops the entry,
    // from the menu as well as from the settings. The file is deleted only after its load, because
    // a file that never loaded would not be in the list.
    void fehlendeDateiVerlaesstDieListe()
    {
        const QString weg = ordner.filePath(QStringLiteral("gleich_weg.txt"));
        QVERIFY(dateiSchreiben(weg, datensatz("Weg")));
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        f.dateiLaden(gut);
        f.dateiLaden(weg);
        QVERIFY(QFile::remove(weg));
        MeldungsRekorder rekorder;
        // The file loaded last comes first, so this triggers the deleted one. Once its entry is
        // gone, the same call further down reaches the good file.
        zuletztMenu(f)->actions().constFirst()->trigger();
        QCOMPARE(rekorder.fehler,
                 QStringList(QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: "
                                            "Datei oder Verzeichnis nicht gefunden.")
                                 .arg(weg)));
        QCOMPARE(zuletztEintraege(f), QStringList(gut));
        QCOMPARE(ZuletztGeoeffnet().dateien(), QStringList(gut));
        // The cells of the last good load are the ones the failed load left.
        zuletztMenu(f)->actions().constFirst()->trigger();
        QCOMPARE(labelText(f, "verfuegbareZellenLabel"), QStringLiteral("2"));
    }

    void dialogeStartenImLetztenOrdner()
    {
        const QString unter = ordner.filePath(QStringLiteral("letzter"));
        QVERIFY(QDir().mkpath(unter));
        QVERIFY(dateiSchreiben(unter + QStringLiteral("/akkus.txt"), datensatz("Hier")));
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        MeldungsRekorder rekorder;
        mitZelldatei(unter + QStringLiteral("/akkus.txt"), [&] { f.laden_OnClick(); });
        QCOMPARE(rekorder.fehler, QStringList());
        QCOMPARE(labelText(f, "verfuegbareZellenLabel"), QStringLiteral("1"));
        // This window has opened no file itself, so the folder it proposes can only come from the
        // settings.
        THauptfenster neu;
        QString gezeigt;
        // Both commands are called directly as member functions, so the save dialog opens even
        // though the new window has no cells.
        for (auto befehl : {&THauptfenster::laden_OnClick, &THauptfenster::speichernunter1Click}) {
            // Cleared on each pass, or a second command that opened no dialog would pass with the
            // folder left by the first.
            gezeigt.clear();
            DateiDialog::antwortVorgeben([&](DateiDialog& d) {
                gezeigt = d.directory().absolutePath();
                return QString();
            });
            (neu.*befehl)();
            QCOMPARE(gezeigt, QDir(unter).absolutePath());
        }
    }

    // Junk in the settings never stops the start or the menu: at most six
    // absolute paths survive, and the window opens as always.
    void einstellungenMitMuell_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QByteArray viele = "[zuletzt]\ndateien=";
        // All 500 paths are absolute and differ from one another, so only the upper limit can
        // shorten the list.
        for (int i = 0; i < 500; ++i) viele += "/gibt/es/nicht/" + QByteArray::number(i) + ".txt, ";
        viele += "\n";
        QTest::newRow("Hunderte Einträge") << viele;
        // QSettings reads the "@" forms as typed values, so the program meets something other than
        // the list of strings and the folder name it expects.
        QTest::newRow("falsche Typen") << QByteArray("[zuletzt]\ndateien=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x7)\n"
                                                     "ordner=@Rect(1 2 3 4)\n");
        QTest::newRow("Zahl und relative Namen") << QByteArray("[zuletzt]\ndateien=42, relativ.txt, , ../x\n");
        // The length is passed because the data contain a zero byte; without it the array would
        // end after the first two bytes.
        QTest::newRow("Binärmüll") << QByteArray("\xff\xfe\x00\x01[[[=\n\x80\x81\n=====\n", 17);
        // Four spellings of the same file, /a.txt. No entry may turn up twice in the list.
        QTest::newRow("doppelte") << QByteArray("[zuletzt]\ndateien=/a.txt, /a.txt, //a.txt, /b/../a.txt\n");
    }
    // Compares a window started on junk with one started on empty settings. The first window is
    // gone before the junk is written, so only the second one reads it.
    void einstellungenMitMuell()
    {
        QFETCH(QByteArray, inhalt);
        QRect ohneEinstellungen;
        {
            FensterFixture leer;
            ohneEinstellungen = leer.fenster->geometry();
        }
        QVERIFY(dateiSchreiben(Einstellungen::pfad(), inhalt));
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        QCOMPARE(f.geometry(), ohneEinstellungen);
        const QStringList eintraege = zuletztEintraege(f);
        QVERIFY(eintraege.size() <= ZuletztGeoeffnet::hoechstzahl);
        for (const QString& e : eintraege) QVERIFY2(QDir::isAbsolutePath(e), qPrintable(e));
        // The set drops repeated entries, so equal sizes mean that no path is listed twice.
        QCOMPARE(eintraege.size(), QSet<QString>(eintraege.begin(), eintraege.end()).size());
        // The submenu can be opened exactly when it has something to offer.
        QCOMPARE(zuletztMenu(f)->isEnabled(), !eintraege.isEmpty());
        QCOMPARE(f.findChild<QLineEdit*>("et_minSpannung")->text(), QStringLiteral("8"));
        QCOMPARE((f).bestand().anzahlZellen(), 0);
        // The program goes on: a load is remembered on top of what is left.
        f.dateiLaden(gut);
        QCOMPARE(zuletztEintraege(f).constFirst(), gut);
        QVERIFY(zuletztEintraege(f).size() <= ZuletztGeoeffnet::hoechstzahl);
    }

    // A settings path that cannot be read (a folder) or written leaves the
    // list empty and the window working.
    void einstellungenUnlesbar()
    {
        // Makes a folder with the very name of the settings file, so that it can be neither read
        // nor written as a file.
        QVERIFY(QDir().mkpath(Einstellungen::pfad()));
        {
            FensterFixture fx;
            THauptfenster& f = *fx.fenster;
            QVERIFY(zuletztEintraege(f).isEmpty());
            QVERIFY(!zuletztMenu(f)->isEnabled());
            f.dateiLaden(gut);
            QCOMPARE(labelText(f, "verfuegbareZellenLabel"), QStringLiteral("2"));
            // The entry shows in the running window although it could not be stored, so the menu
            // must not depend on reading it back from the settings.
            QCOMPARE(zuletztEintraege(f), QStringList(gut));
        }
        // Needed because init() removes only a file; a folder left here would block the settings
        // of the tests that follow. The window is already destroyed at this point.
        QVERIFY(QDir(Einstellungen::pfad()).removeRecursively());
    }

    void dateiMenu()
    {
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        auto* datei = f.findChild<QMenu*>(QStringLiteral("menuDatei"));
        const QList<QAction*> a = datei->actions();
        const qsizetype speichern = a.indexOf(aktion(f, "speichernunter1"));
        // A submenu appears among its parent's actions as its menuAction(). indexOf() gives -1 for
        // a missing entry, so the two checks below also prove that both entries are there.
        const qsizetype zuletzt = a.indexOf(zuletztMenu(f)->menuAction());
        QVERIFY(speichern >= 0);
        QVERIFY(zuletzt > speichern);
        QCOMPARE(zuletztMenu(f)->title(), QStringLiteral("Zuletzt geöffnet"));
        QCOMPARE(a.constLast(), aktion(f, "beenden1"));
        QVERIFY(a[a.size() - 2]->isSeparator());
        QCOMPARE(aktion(f, "beenden1")->text(), QStringLiteral("Beenden"));
        QCOMPARE(aktion(f, "beispieldaten1")->text(), QStringLiteral("Beispieldaten laden"));
        QVERIFY(f.findChild<QMenu*>(QStringLiteral("Info1"))->actions().contains(aktion(f, "beispieldaten1")));
    }

    // --- sample ---

    void beispieldaten()
    {
        // The sample must load without a file dialog and be usable as it is: its 12 cells have to
        // yield at least one pack with the window's initial inputs.
        FensterFixture fx;
        QCOMPARE((*fx.fenster).bestand().anzahlZellen(), 0);
        MeldungsRekorder rekorder;
        aktion(*fx.fenster, "beispieldaten1")->trigger();
        QVERIFY(rekorder.fehler.isEmpty());
        QCOMPARE(labelText(*fx.fenster, "verfuegbareZellenLabel"), QStringLiteral("12"));
        fx.berechne();
        QVERIFY(labelText(*fx.fenster, "AnzahlPacksLabel").toInt() > 0);
    }

    // --- keys ---

    void tastenImMenu_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QKeySequence>("taste");
        QTest::newRow("laden") << "laden1" << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("speichern unter") << "speichernunter1" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        QTest::newRow("Zelle hinzufügen") << "zelleHinzufuegen" << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("Zelle editieren") << "ZelleEditieren" << QKeySequence(Qt::CTRL | Qt::Key_B);
        QTest::newRow("Beenden") << "beenden1" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    }
    void tastenImMenu()
    {
        QFETCH(QString, name);
        QFETCH(QKeySequence, taste);
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        auto* a = aktion(f, name.toLatin1().constData());
        QVERIFY(a != nullptr);
        // Looks through all keys of the action, since it may have several and shortcut() returns
        // only the first.
        QVERIFY2(a->shortcuts().contains(taste), qPrintable(a->shortcut().toString()));
    }

    // Sends the keys to the window itself, so it tests that they are delivered, where
    // tastenImMenu() only checks that they are assigned. The order matters: a file is loaded
    // before the commands that need cells, and Ctrl+Q comes last because it closes the window.
    void tastenLoesenAus()
    {
        FensterFixture fx;
        QVERIFY(fx.bereit);
        THauptfenster& f = *fx.fenster;
        // Offscreen, no window becomes active by itself after a dialog.
        const auto aktivieren = [&f] {
            QApplication::setActiveWindow(&f);
            QVERIFY(QTest::qWaitForWindowActive(&f));
        };
        // Each key opens its command's dialog, answered through its seam:
        // cancelled at once.
        const auto dateiDialog = [&](const QKeySequence& taste, const char* name) {
            // Shortcuts reach the window once it is active again.
            aktivieren();
            bool gesehen = false;
            // The handler notes that the dialog came up and returns an empty name, which cancels
            // it, so no file is loaded or written.
            DateiDialog::antwortVorgeben([&](DateiDialog&) {
                gesehen = true;
                return QString();
            });
            QTest::keySequence(&f, taste);
            // Withdraws the answer if the key opened no dialog; otherwise it would still be
            // waiting for a later one.
            DateiDialog::antwortVorgeben({});
            QVERIFY2(gesehen, name);
        };
        const auto zellDialog = [&](const QKeySequence& taste, const char* name) {
            aktivieren();
            bool gesehen = false;
            // The first function answers the dialog, the second one opens it. Rejecting leaves the
            // cells unchanged.
            mitZellDialog(
                [&](QDialog* d) {
                    gesehen = true;
                    d->reject();
                },
                [&] { QTest::keySequence(&f, taste); });
            QVERIFY2(gesehen, name);
        };
        dateiDialog(QKeySequence(Qt::CTRL | Qt::Key_O), "laden");
        zellDialog(QKeySequence(Qt::CTRL | Qt::Key_N), "hinzufügen");
        // Edit and save need cells.
        f.dateiLaden(gut);
        zellDialog(QKeySequence(Qt::CTRL | Qt::Key_B), "editieren");
        dateiDialog(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "speichern unter");
        aktivieren();
        QTest::keySequence(&f, QKeySequence(Qt::CTRL | Qt::Key_Q));
        QTRY_VERIFY(!f.isVisible());
    }

    // Return in a field and F9 apply the field's exit rule before the
    // generation reads the inputs, as a click on "Berechne" does.
    void berechnenPerTaste_data()
    {
        // The other inputs keep their initial values 8, 12 and 10. A lower limit of 15 or 100
        // becomes 11, one below the upper limit of 12; an upper limit of 5 or 3 becomes 9, one
        // above the lower limit of 8. An upper limit of 60 is cut to 48, and a current of 25 stays
        // as typed.
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("strom");
        QTest::newRow("Return, untere Grenze zu hoch") << "et_minSpannung" << "15" << int(Qt::Key_Return) << 11 << 12 << 10;
        QTest::newRow("Enter, obere Grenze zu niedrig") << "et_maxSpannung" << "5" << int(Qt::Key_Enter) << 8 << 9 << 10;
        QTest::newRow("Return, obere Grenze über 48") << "et_maxSpannung" << "60" << int(Qt::Key_Return) << 8 << 48 << 10;
        QTest::newRow("Return im Strom") << "et_maxStrom" << "25" << int(Qt::Key_Return) << 8 << 12 << 25;
        QTest::newRow("F9, untere Grenze zu hoch") << "et_minSpannung" << "100" << int(Qt::Key_F9) << 11 << 12 << 10;
        QTest::newRow("F9, obere Grenze zu niedrig") << "et_maxSpannung" << "3" << int(Qt::Key_F9) << 8 << 9 << 10;
    }
    void berechnenPerTaste()
    {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(int, taste);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, strom);
        FensterFixture fx;
        QVERIFY(fx.bereit);
        // The generation needs a cell to build packs from, or the last check could not hold.
        fx.zellenSetzen({testZelle("A", 1.2F, 2000, 20.0F)});
        QLineEdit* f = fx.feld(feld.toLatin1().constData());
        fx.tippeUeber(f, text);
        // While the focus stays in the field it keeps the raw text, even one out of range. The
        // correction seen below is therefore the work of the key.
        QCOMPARE(f->text(), text);
        QTest::keyClick(f, static_cast<Qt::Key>(taste));
        aufErgebnisWarten(*fx.fenster);
        QCOMPARE((*fx.fenster).bestand().eingabe().minSpannung, min);
        QCOMPARE((*fx.fenster).bestand().eingabe().maxSpannung, max);
        QCOMPARE((*fx.fenster).bestand().eingabe().maxStrom, strom);
        // The corrected limits must also be written back to the fields, so that the window shows
        // the values it calculated with.
        QCOMPARE(fx.feld("et_minSpannung")->text(), QString::number(min));
        QCOMPARE(fx.feld("et_maxSpannung")->text(), QString::number(max));
        QVERIFY(labelText(*fx.fenster, "AnzahlPacksLabel").toInt() > 0);
    }
};

ZELLOMAT_TESTMAIN(int argc, char** argv)
{
    // Set before any dialog can be opened, so that file dialogs are Qt's own widgets and not those
    // of the desktop.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    // Created after the application and destroyed before it, so the test object never outlives it.
    // qExec() returns zero only if no test failed, and that becomes the exit code.
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_test.moc"
