// The profile window as a user drives it: opening it, the segment table's
// rules, the keys and buttons for rows, the presets, its own undo, the
// planned flight time moved here, the remembered profile, the profile file
// that the command line reads, and a profile taken from a flight log.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>

#include "core/flug/flugprofil.h"
#include "datei/einstellungen.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/packs/Bedingungen.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/profil/Flugprofil.h"
#include "ui/profil/ProtokollImport.h"
#include "ui/packs/packmodell.h"

namespace {

QString trenner() { return QString(QLatin1Char(dezimaltrenner())); }
// "#" stands for the user's decimal separator.
QString mitTrenner(QString text) { return text.replace(QLatin1Char('#'), trenner()); }

using Profil = std::vector<FlugAbschnitt>;

QString alsText(const Profil& p) { return QString::fromStdString(profilText(p)); }

void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

class FlugprofilTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FensterFixture> f;

    TFlugprofil* oeffnen()
    {
        TFlugprofil* p = fensterOeffnen<TFlugprofil>(*f->fenster, "flugprofil1");
        if (p != nullptr) {
            p->activateWindow();
            QApplication::setActiveWindow(p);
        }
        return p;
    }
    static QTableView* tabelle(TFlugprofil* p) { return p->findChild<QTableView*>(QStringLiteral("profilTabelle")); }
    static QAbstractItemModel* modell(TFlugprofil* p) { return tabelle(p)->model(); }
    static QString text(TFlugprofil* p, int zeile, int spalte) { return modell(p)->index(zeile, spalte).data().toString(); }
    // The rows as "Dauer Last Einheit" each, as the table shows them.
    static QStringList zeilen(TFlugprofil* p)
    {
        QStringList aus;
        for (int z = 0; z < modell(p)->rowCount(); ++z)
            aus << QStringLiteral("%1 %2 %3").arg(text(p, z, 0), text(p, z, 1), text(p, z, 2));
        return aus;
    }
    static void bearbeiten(TFlugprofil* p, int zeile, int spalte, const QString& wert)
    {
        QVERIFY(modell(p)->setData(modell(p)->index(zeile, spalte), wert));
    }
    static void aufZeile(TFlugprofil* p, int zeile)
    {
        tabelle(p)->setFocus();
        tabelle(p)->setCurrentIndex(modell(p)->index(zeile, 0));
        tabelle(p)->selectRow(zeile);
    }
    static void vorlage(TFlugprofil* p, int i)
    {
        auto* box = p->findChild<QComboBox*>(QStringLiteral("vorlage"));
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    Annahmen annahmen() const { return f->fenster->dokument().annahmen(); }

private slots:
    void init()
    {
        QSettings s = Einstellungen::oeffnen();
        s.clear();
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
    }
    void cleanup()
    {
        f.reset();
        DateiDialog::antwortVorgeben({});
        protokollVorschauVorgeben({});
    }

    // "Ansicht" → "Flugprofil..." (Ctrl+G) opens one window; the key raises
    // it again and brings it back from the task bar.
    void oeffnenUndWiederholen()
    {
        QAction* a = f->w<QAction>("flugprofil1");
        QVERIFY(a != nullptr);
        QCOMPARE(a->text(), QStringLiteral("Flugprofil..."));
        QCOMPARE(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
        TFlugprofil* p = oeffnen();
        QVERIFY(p != nullptr);
        QCOMPARE(p->objectName(), QStringLiteral("Flugprofil"));
        QCOMPARE(p->windowTitle(), QStringLiteral("Zellomat – Flugprofil"));
        QVERIFY(p->isWindow() && !p->isModal());
        QCOMPARE(zeilen(p), QStringList{QStringLiteral("60 100 %")});
        QCOMPARE(p->findChild<QComboBox*>(QStringLiteral("vorlage"))->currentText(), QStringLiteral("Konstant"));

        p->showMinimized();
        QTRY_VERIFY(p->isMinimized());
        f->fenster->activateWindow();
        QApplication::setActiveWindow(f->fenster.get());
        QTest::keyClick(f->fenster.get(), Qt::Key_G, Qt::ControlModifier);
        QTRY_VERIFY(!p->isMinimized());
        QVERIFY(p->isVisible());
        QCOMPARE(f->fenster->findChildren<TFlugprofil*>().size(), 1);
    }

    // Each edit of a row: whether the row counts, the reason in words when
    // it does not, and the profile in force afterwards.
    void tabellenRegeln_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("grund");  // empty: the row counts
        QTest::addColumn<QString>("profil");

        QTest::newRow("Dauer mit Dezimaltrenner") << 0 << "12#5" << "" << "12.5s@100%,90s@0%";
        QTest::newRow("Last in A") << 2 << "A" << "" << "30s@100A,90s@0%";
        QTest::newRow("Last in W") << 2 << "W" << "" << "30s@100W,90s@0%";
        QTest::newRow("keine Zahl") << 0 << "abc"
                                     << "Nicht aktiv: Dauer: 'abc' ist kein gültiger Gleitkommawert"
                                     << "90s@0%";
        QTest::newRow("negativ") << 1 << "-5" << "Nicht aktiv: Last ist negativ" << "90s@0%";
        QTest::newRow("leer") << 1 << " " << "Nicht aktiv: Last fehlt" << "90s@0%";
        QTest::newRow("Dauer 0 zählt") << 0 << "0" << "" << "0s@100%,90s@0%";
    }
    void tabellenRegeln()
    {
        QFETCH(int, spalte);
        QFETCH(QString, wert);
        QFETCH(QString, grund);
        QFETCH(QString, profil);
        TFlugprofil* p = oeffnen();
        vorlage(p, 1);  // "Segler mit Steigflügen": 30 s at 100 %, 90 s at 0 %
        bearbeiten(p, 0, spalte, mitTrenner(wert));
        QCOMPARE(text(p, 0, 3), grund);
        QCOMPARE(modell(p)->index(0, 1).data(Qt::UserRole).toBool(), !grund.isEmpty());
        QCOMPARE(alsText(p->profil()), profil);
        QCOMPARE(alsText(annahmen().flug.profil), profil);
        QCOMPARE(labelText(*p, "hinweis"), grund.isEmpty() ? QString() : QStringLiteral("1 Zeile ist nicht aktiv."));
        // Mended, the row counts again.
        p->schritte().undo();
        QCOMPARE(text(p, 0, 3), QString());
        QCOMPARE(alsText(p->profil()), QStringLiteral("30s@100%,90s@0%"));
    }

    // A table that lasts 0 s is refused with a note; the last valid profile
    // stays in force until the table lasts again.
    void nullSekundenGiltNicht()
    {
        TFlugprofil* p = oeffnen();
        vorlage(p, 3);  // Hotliner
        bearbeiten(p, 1, 0, QStringLiteral("x"));
        QCOMPARE(alsText(p->profil()), QStringLiteral("15s@100%"));
        bearbeiten(p, 0, 0, QStringLiteral("0"));
        QCOMPARE(alsText(p->profil()), QStringLiteral("15s@100%"));
        QCOMPARE(alsText(annahmen().flug.profil), QStringLiteral("15s@100%"));
        QCOMPARE(labelText(*p, "hinweis"),
                 QStringLiteral("Ein Profil von 0 s gilt nicht: es bleibt das letzte gültige (eigenes). "
                                "1 Zeile ist nicht aktiv."));
        bearbeiten(p, 1, 0, QStringLiteral("5"));
        QCOMPARE(alsText(p->profil()), QStringLiteral("0s@100%,5s@10%"));
        QCOMPARE(labelText(*p, "hinweis"), QString());
    }

    // Rows by key (the table has the focus) and by button; each is one step
    // back and forth in the window's history, by Ctrl+Z, Ctrl+Shift+Z and
    // Ctrl+Y.
    void zeilenBefehle_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<bool>("perTaste");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("danach");  // the loads in order
        QTest::addColumn<int>("aktuell");

        // Kunstflug: 100, 60, 90, 40 %.
        for (const bool taste : {true, false}) {
            const char* art = taste ? "Taste" : "Knopf";
            QTest::addRow("einfügen %s", art) << "zeileEinfuegen" << taste << 1 << "100 60 100 90 40" << 2;
            QTest::addRow("entfernen %s", art) << "zeileEntfernen" << taste << 1 << "100 90 40" << 1;
            QTest::addRow("entfernen letzte %s", art) << "zeileEntfernen" << taste << 3 << "100 60 90" << 2;
            QTest::addRow("hoch %s", art) << "zeileHoch" << taste << 2 << "100 90 60 40" << 1;
            QTest::addRow("runter %s", art) << "zeileRunter" << taste << 2 << "100 60 40 90" << 3;
            QTest::addRow("hoch oben %s", art) << "zeileHoch" << taste << 0 << "100 60 90 40" << 0;
            QTest::addRow("runter unten %s", art) << "zeileRunter" << taste << 3 << "100 60 90 40" << 3;
        }
    }
    void zeilenBefehle()
    {
        QFETCH(QString, befehl);
        QFETCH(bool, perTaste);
        QFETCH(int, zeile);
        QFETCH(QString, danach);
        QFETCH(int, aktuell);
        TFlugprofil* p = oeffnen();
        QAbstractItemModelTester tester(modell(p), QAbstractItemModelTester::FailureReportingMode::QtTest);
        vorlage(p, 2);
        const auto lasten = [p] {
            QStringList l;
            for (int z = 0; z < modell(p)->rowCount(); ++z) l << text(p, z, 1);
            return l.join(QLatin1Char(' '));
        };
        const QString vorher = lasten();
        const int schritte = p->schritte().count();
        aufZeile(p, zeile);
        if (perTaste) {
            const QMap<QString, QKeySequence> tasten = {
                {QStringLiteral("zeileEinfuegen"), QKeySequence(Qt::Key_Insert)},
                {QStringLiteral("zeileEntfernen"), QKeySequence(Qt::Key_Delete)},
                {QStringLiteral("zeileHoch"), QKeySequence(Qt::CTRL | Qt::Key_Up)},
                {QStringLiteral("zeileRunter"), QKeySequence(Qt::CTRL | Qt::Key_Down)},
            };
            QTest::keySequence(tabelle(p), tasten.value(befehl));
        } else {
            p->findChild<QPushButton*>(befehl)->click();
        }
        QCOMPARE(lasten(), danach);
        if (danach == vorher) {
            QCOMPARE(p->schritte().count(), schritte);
            return;
        }
        QCOMPARE(tabelle(p)->currentIndex().row(), aktuell);
        QCOMPARE(p->schritte().count(), schritte + 1);
        QTest::keySequence(p, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(lasten(), vorher);
        QTest::keySequence(p, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(lasten(), danach);
        QTest::keySequence(p, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QTest::keySequence(p, QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(lasten(), danach);
        // The cells' history is not the window's.
        QCOMPARE(f->fenster->dokument().schritte().count(), 0);
    }

    // The planned time's field takes Delete for itself.
    void entfernenNichtImFeld()
    {
        TFlugprofil* p = oeffnen();
        auto* feld = p->findChild<QLineEdit*>(QStringLiteral("flugLandung"));
        feld->setFocus();
        feld->setCursorPosition(0);
        QTest::keyClick(feld, Qt::Key_Delete);
        QCOMPARE(modell(p)->rowCount(), 1);
        QCOMPARE(feld->text(), QString());
    }

    // Each preset replaces the rows as one step; the box names the table's
    // preset; the status bar names a profile other than "Konstant" from the
    // next "Berechne" on.
    void vorlagen_data()
    {
        QTest::addColumn<int>("vorlage");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("profil");
        QTest::addColumn<QString>("status");

        QTest::newRow("Konstant") << 0 << "Konstant" << "" << "";
        QTest::newRow("Segler") << 1 << "Segler mit Steigflügen" << "30s@100%,90s@0%"
                                << "Flugprofil: Segler mit Steigflügen, 120 s je Runde, 6 min geplant";
        QTest::newRow("Kunstflug") << 2 << "Kunstflug" << "10s@100%,20s@60%,10s@90%,20s@40%"
                                   << "Flugprofil: Kunstflug, 60 s je Runde, 6 min geplant";
        QTest::newRow("Hotliner") << 3 << "Hotliner" << "15s@100%,45s@10%"
                                  << "Flugprofil: Hotliner, 60 s je Runde, 6 min geplant";
    }
    void vorlagen()
    {
        QFETCH(int, vorlage);
        QFETCH(QString, name);
        QFETCH(QString, profil);
        QFETCH(QString, status);
        f->zellenSetzen({testZelle("Li", 3.7F, 2000, 20.0F, "LiPo")});
        f->tippeUeber(f->feld("et_minSpannung"), QStringLiteral("10"));
        f->tippeUeber(f->feld("et_maxSpannung"), QStringLiteral("12"));
        f->tippeUeber(f->feld("et_maxStrom"), QStringLiteral("10"));
        TFlugprofil* p = oeffnen();
        f->tippeUeber(p->findChild<QLineEdit*>(QStringLiteral("flugLandung")), QStringLiteral("6"));
        // From a custom table, so that every preset is a change.
        bearbeiten(p, 0, 0, QStringLiteral("7"));
        QCOMPARE(p->findChild<QComboBox*>(QStringLiteral("vorlage"))->currentIndex(), -1);
        const QStringList eigenes = zeilen(p);
        this->vorlage(p, vorlage);
        QCOMPARE(p->findChild<QComboBox*>(QStringLiteral("vorlage"))->currentText(), name);
        QCOMPARE(alsText(p->profil()), profil);
        auto* label = f->fenster->findChild<QLabel*>(QStringLiteral("flugprofilLabel"));
        QVERIFY(label != nullptr);
        QVERIFY(!label->isVisible());  // not before "Berechne"
        f->berechne();
        QCOMPARE(label->isVisible(), !status.isEmpty());
        if (!status.isEmpty()) QCOMPARE(label->text(), status);
        QCOMPARE(alsText(f->fenster->bestand().eingabe().annahmen.flug.profil), profil);
        p->schritte().undo();
        QCOMPARE(zeilen(p), eigenes);
    }

    // A changed profile takes effect at the next "Berechne", like the
    // assumptions; the status bar names what the shown packs were flown with.
    void giltAbBerechne()
    {
        f->zellenSetzen({testZelle("Li", 3.7F, 2000, 20.0F, "LiPo")});
        f->tippeUeber(f->feld("et_minSpannung"), QStringLiteral("10"));
        f->tippeUeber(f->feld("et_maxSpannung"), QStringLiteral("12"));
        f->tippeUeber(f->feld("et_maxStrom"), QStringLiteral("10"));
        f->berechne();
        const auto flugzeit = [&] { return ausCp1252(f->fenster->packModell().ansicht().text(0, spalteFlugzeit, '.')); };
        const QString konstant = flugzeit();
        TFlugprofil* p = oeffnen();
        vorlage(p, 1);
        QCOMPARE(flugzeit(), konstant);
        auto* label = f->fenster->findChild<QLabel*>(QStringLiteral("flugprofilLabel"));
        QVERIFY(!label->isVisible());
        f->berechne();
        QVERIFY(flugzeit() != konstant);
        QCOMPARE(label->text(), QStringLiteral("Flugprofil: Segler mit Steigflügen, 120 s je Runde"));
        QVERIFY(label->isVisible());
    }

    // The planned flight time lives here now; the conditions window no
    // longer has it, and a value remembered under its old key stays.
    void geplanteFlugzeit()
    {
        f.reset();
        {
            QSettings s = Einstellungen::oeffnen();
            s.setValue(QStringLiteral("annahmen/flugLandung"), 4.5);
        }
        f = std::make_unique<FensterFixture>();
        QCOMPARE(annahmen().flug.landungMinuten, 4.5);
        TBedingungen* b = fensterOeffnen<TBedingungen>(*f->fenster, "bedingungen1");
        QVERIFY(b->findChild<QLineEdit*>(QStringLiteral("flugLandung")) == nullptr);
        TFlugprofil* p = oeffnen();
        auto* feld = p->findChild<QLineEdit*>(QStringLiteral("flugLandung"));
        QCOMPARE(feld->text(), mitTrenner(QStringLiteral("4#5")));
        f->tippeUeber(feld, QStringLiteral("8"));
        QCOMPARE(annahmen().flug.landungMinuten, 8.0);
        // A change in the conditions window keeps the profile window's inputs.
        vorlage(p, 2);
        f->tippeUeber(b->findChild<QLineEdit*>(QStringLiteral("flugStart")), QStringLiteral("5"));
        QCOMPARE(annahmen().flug.landungMinuten, 8.0);
        QCOMPARE(annahmen().flug.startTemperatur, 5.0);
        QCOMPARE(alsText(annahmen().flug.profil), QStringLiteral("10s@100%,20s@60%,10s@90%,20s@40%"));
        // An invalid time is marked and keeps the last valid one.
        f->tippeUeber(feld, QStringLiteral("-1"));
        QVERIFY(feld->property("ungueltig").toBool());
        QCOMPARE(annahmen().flug.landungMinuten, 8.0);
        QCOMPARE(Einstellungen::oeffnen().value(QStringLiteral("annahmen/flugLandung")).toDouble(), 8.0);
    }

    // The profile in force and the planned time come back at the next start.
    void gemerkt()
    {
        TFlugprofil* p = oeffnen();
        vorlage(p, 2);
        bearbeiten(p, 1, 2, QStringLiteral("W"));
        bearbeiten(p, 1, 1, mitTrenner(QStringLiteral("250#5")));
        bearbeiten(p, 2, 0, QStringLiteral("kaputt"));
        f->tippeUeber(p->findChild<QLineEdit*>(QStringLiteral("flugLandung")), QStringLiteral("3"));
        f.reset();
        f = std::make_unique<FensterFixture>();
        QCOMPARE(alsText(annahmen().flug.profil), QStringLiteral("10s@100%,20s@250.5W,20s@40%"));
        QCOMPARE(annahmen().flug.landungMinuten, 3.0);
        p = oeffnen();
        QCOMPARE(zeilen(p), (QStringList{QStringLiteral("10 100 %"), mitTrenner(QStringLiteral("20 250#5 W")),
                                         QStringLiteral("20 40 %")}));
        QCOMPARE(p->findChild<QComboBox*>(QStringLiteral("vorlage"))->currentIndex(), -1);
    }

    // "Profil speichern..." writes the table that zellomat-packs
    // --profil-datei reads, through the one save dialog with its replace
    // question; "Profil laden..." reads it back as one step.
    void speichernUndLaden()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("kunstflug.csv"));
        TFlugprofil* p = oeffnen();
        vorlage(p, 2);
        bearbeiten(p, 3, 2, QStringLiteral("A"));
        bearbeiten(p, 3, 1, mitTrenner(QStringLiteral("12#25")));
        DateiDialog::dateinameVorgeben(ordner.filePath(QStringLiteral("kunstflug")));
        p->findChild<QPushButton*>(QStringLiteral("profilSpeichern"))->click();
        QCOMPARE(lesen(datei), QByteArray("\"Dauer[s]\";\"Last\"\r\n10;100%\r\n20;60%\r\n10;90%\r\n20;12.25A\r\n"));
        QCOMPARE(labelText(*p, "status"), QStringLiteral("Profil nach „%1“ gespeichert.").arg(datei));

        // The command line flies what the window wrote.
        QTemporaryDir zellen;
        const QString zelldatei = zellen.filePath(QStringLiteral("zellen.txt"));
        Zellbestand b;
        b.zellenUebernehmen(std::vector<zelle>{testZelle("Li", 3.7F, 2000, 20.0F, "LiPo")});
        const std::string inhalt = b.zelldateiErstellen();
        schreiben(zelldatei, QByteArray(inhalt.data(), static_cast<qsizetype>(inhalt.size())));
        const auto packs = [&](const QStringList& profil) {
            QProcess prozess;
            prozess.start(QStringLiteral(ZELLOMAT_PACKS),
                          QStringList{QStringLiteral("--min"), QStringLiteral("10"), QStringLiteral("--max"),
                                      QStringLiteral("12"), QStringLiteral("--strom"), QStringLiteral("15"),
                                      QStringLiteral("--flug")} +
                              profil + QStringList{zelldatei});
            if (!prozess.waitForFinished(60000) || prozess.exitCode() != 0)
                return QByteArray("<failed>") + prozess.readAllStandardError();
            return prozess.readAllStandardOutput();
        };
        const QByteArray ausDatei = packs({QStringLiteral("--profil-datei"), datei});
        QCOMPARE(ausDatei, packs({QStringLiteral("--profil"), QStringLiteral("10s@100%,20s@60%,10s@90%,20s@12.25A")}));
        QVERIFY(ausDatei != packs({}));

        // Saved again under the same name: the replace question first.
        bool gefragt = false;
        ersetzenBejahen(&gefragt);
        vorlage(p, 3);
        DateiDialog::dateinameVorgeben(datei);
        p->findChild<QPushButton*>(QStringLiteral("profilSpeichern"))->click();
        QVERIFY(gefragt);
        QCOMPARE(lesen(datei), QByteArray("\"Dauer[s]\";\"Last\"\r\n15;100%\r\n45;10%\r\n"));

        // Loaded: the rows of the file, one step; every number exactly as
        // the file has it (this one reads 1 ulp off through a long double).
        schreiben(datei, "Duration[s],Load\n10,35.5A\n60,488.3653625685902 W\n");
        DateiDialog::dateinameVorgeben(datei);
        p->findChild<QPushButton*>(QStringLiteral("profilLaden"))->click();
        QCOMPARE(zeilen(p), (QStringList{mitTrenner(QStringLiteral("10 35#5 A")),
                                         mitTrenner(QStringLiteral("60 488#3653625685902 W"))}));
        QCOMPARE(alsText(p->profil()), QStringLiteral("10s@35.5A,60s@488.3653625685902W"));
        p->schritte().undo();
        QCOMPARE(alsText(p->profil()), QStringLiteral("15s@100%,45s@10%"));

        // A file that does not read changes nothing and says why.
        MeldungsRekorder rekorder;
        schreiben(datei, "Dauer[s];Last\n10;viel\n");
        DateiDialog::dateinameVorgeben(datei);
        p->findChild<QPushButton*>(QStringLiteral("profilLaden"))->click();
        QCOMPARE(rekorder.fehler.size(), 1);
        QVERIFY2(rekorder.fehler.front().contains(QStringLiteral("Zeile 2: Profilabschnitt „10@viel“")),
                 qPrintable(rekorder.fehler.front()));
        QCOMPARE(alsText(p->profil()), QStringLiteral("15s@100%,45s@10%"));
    }

    // Ctrl+S in this window still saves the cell file; Ctrl+Z here is the
    // profile's, never the cells'.
    void strgSSpeichertDieZellen()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("zellen.txt"));
        Zellbestand b;
        b.zellenUebernehmen(std::vector<zelle>{testZelle("A", 1.2F, 2000, 20.0F)});
        const std::string inhalt = b.zelldateiErstellen();
        schreiben(datei, QByteArray(inhalt.data(), static_cast<qsizetype>(inhalt.size())));
        f->fenster->dateiLaden(datei);
        f->fenster->dokument().zelleAnhaengen(testZelle("B", 1.2F, 2000, 20.0F));
        TFlugprofil* p = oeffnen();
        QVERIFY(QTest::qWaitForWindowActive(p));
        QTest::keySequence(p, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(zellNamen(*f->fenster), (QStringList{"A", "B"}));
        QTest::keySequence(p, QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(!f->fenster->dokument().geaendert());
        QCOMPARE(lesen(datei).count("Anbieter"), 2);
    }

    // "Aus Flugprotokoll...": the preview maps the columns by their headers,
    // offers "als Leistung" only with a voltage column, counts what it takes
    // and skips; the result replaces the rows as one step.
    void ausProtokoll_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<bool>("leistung");
        QTest::addColumn<bool>("leistungMoeglich");
        QTest::addColumn<QString>("profil");
        QTest::addColumn<QString>("status");

        const QByteArray mitSpannung = "Time [ms];Current [A];Voltage [V]\n0;10;12\n500;;12\n1000;20;11\n1500;0;12\n";
        QTest::newRow("als Strom") << mitSpannung << false << true << "1s@10A,0.5s@20A"
                                   << "3 Zeilen übernommen, 1 übersprungen.";
        QTest::newRow("als Leistung") << mitSpannung << true << true << "1s@120W,0.5s@220W"
                                      << "3 Zeilen übernommen, 1 übersprungen.";
        QTest::newRow("ohne Spannung") << QByteArray("Zeit;Strom\n00:00.5;4\n00:01;5\n") << true << false << "0.5s@4A"
                                       << "2 Zeilen übernommen, 0 übersprungen.";
    }
    void ausProtokoll()
    {
        QFETCH(QByteArray, log);
        QFETCH(bool, leistung);
        QFETCH(bool, leistungMoeglich);
        QFETCH(QString, profil);
        QFETCH(QString, status);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("flug.csv"));
        schreiben(datei, log);
        TFlugprofil* p = oeffnen();
        vorlage(p, 3);
        bool gezeigt = false;
        protokollVorschauVorgeben([&](ProtokollImportDialog& d) {
            gezeigt = true;
            auto* alsLeistung = d.findChild<QRadioButton*>(QStringLiteral("alsLeistung"));
            if (alsLeistung->isEnabled() != leistungMoeglich) return false;
            if (leistung) QTest::mouseClick(alsLeistung, Qt::LeftButton);
            return true;
        });
        DateiDialog::dateinameVorgeben(datei);
        p->findChild<QPushButton*>(QStringLiteral("ausProtokoll"))->click();
        QVERIFY(gezeigt);
        QCOMPARE(alsText(p->profil()), profil);
        QCOMPARE(labelText(*p, "status"), status);
        QCOMPARE(p->findChild<QComboBox*>(QStringLiteral("vorlage"))->currentIndex(), -1);
        p->schritte().undo();
        QCOMPARE(alsText(p->profil()), QStringLiteral("15s@100%,45s@10%"));
    }

    // The preview: columns by header, changed by hand, an error instead of a
    // profile when a column is missing or the time runs backwards.
    void protokollVorschau()
    {
        const ZellCsv csv = zellCsvZerlegen("Stempel;Strom [mA];U (V)\n1;1000;10\n2;2000;11\n1;0;12\n");
        ProtokollImportDialog d(csv, nullptr);
        auto* knopf = d.findChild<QDialogButtonBox*>(QStringLiteral("knoepfe"))->button(QDialogButtonBox::Ok);
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("zuordnung0"))->currentText(), QStringLiteral("nicht übernehmen"));
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("zuordnung1"))->currentText(), QStringLiteral("Strom [mA]"));
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("zuordnung2"))->currentText(), QStringLiteral("Spannung [V]"));
        QCOMPARE(labelText(d, "zusammenfassung"), QStringLiteral("Zeile 1: keine Spalte für die Zeit"));
        QVERIFY(!knopf->isEnabled());
        d.spalteZuordnen(0, ProtokollFeld::zeitS);
        QCOMPARE(labelText(d, "zusammenfassung"), QStringLiteral("Zeile 4: die Zeit läuft rückwärts (1 nach 2)"));
        QVERIFY(!knopf->isEnabled());
        // The voltage column given up: "als Leistung" goes, "als Strom" stays.
        auto* alsLeistung = d.findChild<QRadioButton*>(QStringLiteral("alsLeistung"));
        QVERIFY(alsLeistung->isEnabled());
        alsLeistung->setChecked(true);
        d.spalteZuordnen(2, ProtokollFeld::keines);
        QVERIFY(!alsLeistung->isEnabled());
        QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("alsStrom"))->isChecked());
        // A second time column takes the time from the first.
        d.spalteZuordnen(2, ProtokollFeld::zeitMs);
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("zuordnung0"))->currentText(), QStringLiteral("nicht übernehmen"));
        QCOMPARE(labelText(d, "zusammenfassung"), QStringLiteral("3 Zeilen übernommen, 0 übersprungen (2 Abschnitte)"));
        QVERIFY(knopf->isEnabled());
    }
};

ZELLOMAT_QTEST(FlugprofilTest)
#include "flugprofil_test.moc"
