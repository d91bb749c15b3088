// Draws the main window after the packs of a cell file were computed, and
// saves it as a PNG; with further names also the print preview of those packs
// and the comparison window.
// Usage: zellomat_bildschirmfoto CELLFILE PNG [PREVIEW_PNG [COMPARISON_PNG]]
//        zellomat_bildschirmfoto --fenster CELLFILE FOLDER
// The second form draws the windows around the grid into FOLDER: the grid
// with two extra columns, the flight columns, the profile window with a
// preset beside the grid and the preview of FOLDER/flugprotokoll.csv, the
// conditions window beside the grid, the cell list and the import preview,
// the flight window with two pinned packs and the menu of models.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSettings>

#include "datei/einstellungen.h"
#include <QStandardPaths>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/text/spalten.h"
#include "core/text/text1252.h"
#include "core/text/zahlen.h"
#include "core/zellen/zellcsv.h"
#include "ui/packs/Bedingungen.h"
#include "ui/dokument/Berechnungslauf.h"
#include "ui/dokument/Dokument.h"
#include "ui/hauptfenster/Hauptfenster.h"
#include "ui/profil/ProtokollImport.h"
#include "ui/packs/packmodell.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/flug/Flugverlauf.h"
#include "ui/flug/LernBefehl.h"
#include "ui/flug/LernFenster.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/packs/Vergleich.h"
#include "ui/dokument/Modellbefehle.h"
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include "ui/zellen/Zellenliste.h"
#include "ui/zellen/ZellImportDialog.h"

namespace {

bool nichtGeschrieben(const char* pfad)
{
    std::fprintf(stderr, "Das Bild %s konnte nicht geschrieben werden.\n", pfad);
    return true;
}

// Two windows side by side on one picture, the way they stand on a desk.
QImage nebeneinander(QWidget& links, QWidget& rechts)
{
    const QPixmap a = links.grab();
    const QPixmap b = rechts.grab();
    QImage bild(a.width() + 16 + b.width(), std::max(a.height(), b.height()), QImage::Format_RGB32);
    bild.fill(QColor(0x5a, 0x6e, 0x7f));
    QPainter maler(&bild);
    maler.drawPixmap(0, 0, a);
    maler.drawPixmap(a.width() + 16, 0, b);
    return bild;
}

void beruhigen()
{
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Runs the event loop until `fertig` holds, at most a minute: "Berechne" and
// the flight window's traces come from beside the window's thread.
template <typename F>
void abwarten(F fertig)
{
    for (int i = 0; i < 6000 && !fertig(); ++i) {
        QEventLoop warten;
        QTimer::singleShot(10, &warten, &QEventLoop::quit);
        warten.exec();
    }
}

// Conditions as the README's worked example has them, in the settings
// that the main window reads when it is made.
void beispielBedingungen()
{
    QSettings s = Einstellungen::oeffnen();
    s.beginWriteArray(QStringLiteral("bedingungen/zeilen"));
    s.setArrayIndex(0);
    s.setValue(QStringLiteral("spalte"), spalteEntladezeit);
    s.setValue(QStringLiteral("vergleich"), QStringLiteral("mindestens"));
    s.setValue(QStringLiteral("wert"), QStringLiteral("10"));
    s.setArrayIndex(1);
    s.setValue(QStringLiteral("spalte"), spalteErwaermung);
    s.setValue(QStringLiteral("vergleich"), QStringLiteral("hoechstens"));
    s.setValue(QStringLiteral("wert"), QStringLiteral("30"));
    s.endArray();
}

// The grid row of the first pack with that name and circuit; -1 if none.
int packZeile(const THauptfenster& fenster, const char* name, const char* schaltung)
{
    const PackAnsicht& a = fenster.packModell().ansicht();
    for (int z = 0; z < a.zeilen(); ++z) {
        const zelle& p = a.packs[static_cast<std::size_t>(z)];
        if (p.nameRef() == name && p.schaltungRef() == schaltung) return z;
    }
    return -1;
}

// The flight window at 20 A with a LiPo and a NiMH pack pinned, and the
// menu "Datei > Modelle" with two saved models, as the screen shows it.
bool flugUndModelle(THauptfenster& fenster, const QString& ordner)
{
    auto* strom = fenster.findChild<QLineEdit*>(QStringLiteral("et_maxStrom"));
    const QString stromVorher = strom->text();
    strom->setText(QStringLiteral("20"));
    // Every pack, not only those of the example conditions.
    const std::vector<Bedingung> beispiel = fenster.dokument().bedingungen();
    fenster.dokument().bedingungenSetzen({});
    fenster.findChild<QPushButton*>(QStringLiteral("calculate"))->click();
    const auto* lauf = fenster.findChild<Berechnungslauf*>();
    abwarten([lauf] { return lauf == nullptr || !lauf->laeuft(); });
    fenster.findChild<QAction*>(QStringLiteral("flugverlauf1"))->trigger();
    TFlugverlauf* flug = fenster.flugverlaufsfenster();
    flug->resize(1000, 600);
    for (const auto& [name, schaltung] : {std::pair{"Adler 2200", "3s1p"}, std::pair{"Blitz 2000 SC", "8s1p"}}) {
        fenster.packZeigen(packZeile(fenster, name, schaltung));
        (void)flug->anheften();
        abwarten([flug] { return !flug->rechnet(); });
    }
    fenster.packZeigen(-1);
    abwarten([flug] { return !flug->rechnet(); });
    beruhigen();
    const QString bild = ordner + QStringLiteral("/flugverlauf.png");
    if (!flug->grab().save(bild) && nichtGeschrieben(qPrintable(bild))) return false;
    flug->close();
    strom->setText(stromVorher);
    fenster.dokument().bedingungenSetzen(beispiel);

    for (const char* name : {"Easy Glider", "Kunstflug"}) {
        dialogVorgeben([name](QDialog& d) {
            if (auto* frage = qobject_cast<QInputDialog*>(&d)) frage->setTextValue(QLatin1String(name));
            d.accept();
        });
        fenster.findChild<QAction*>(QStringLiteral("alsModellSpeichern1"))->trigger();
    }
    // The menus are windows of their own: the screen shows them together.
    auto* datei = fenster.findChild<QMenu*>(QStringLiteral("menuDatei"));
    auto* modelle = fenster.findChild<QMenu*>(QStringLiteral("modelle1"));
    fenster.raise();
    fenster.activateWindow();
    datei->popup(fenster.menuBar()->mapToGlobal(fenster.menuBar()->actionGeometry(datei->menuAction()).bottomLeft()));
    beruhigen();
    datei->setActiveAction(modelle->menuAction());
    modelle->popup(datei->mapToGlobal(datei->actionGeometry(modelle->menuAction()).topRight()));
    beruhigen();
    QEventLoop warten;
    QTimer::singleShot(300, &warten, &QEventLoop::quit);
    warten.exec();
    const QRect bereich = fenster.frameGeometry().united(modelle->geometry()).adjusted(0, 0, 8, 8);
    const QPixmap schirm = QGuiApplication::primaryScreen()->grabWindow(0, bereich.x(), bereich.y(),
                                                                         std::min(bereich.width(), 900), 330);
    modelle->hide();
    datei->hide();
    Modellbefehle::speichern({});
    const QString menuBild = ordner + QStringLiteral("/modelle.png");
    return schirm.save(menuBild) || !nichtGeschrieben(qPrintable(menuBild));
}

// The windows of the "--fenster" form; false when a picture was not written.
bool fensterBilder(THauptfenster& fenster, const QString& ordner)
{
    const auto speichern = [&](const QImage& bild, const char* name) {
        const QString pfad = ordner + QLatin1Char('/') + QLatin1String(name);
        return bild.save(pfad) || !nichtGeschrieben(qPrintable(pfad));
    };
    const auto zweiSpalten = [&](bool an) {
        for (const char* name : {"mehrLeistung", "mehrErwaermung"}) {
            auto* aktion = fenster.findChild<QAction*>(QLatin1String(name));
            if (aktion->isChecked() != an) aktion->trigger();
        }
    };
    zweiSpalten(true);
    fenster.resize(fenster.width() + 180, fenster.height());
    fenster.findChild<QPushButton*>(QStringLiteral("calculate"))->click();
    beruhigen();
    if (!speichern(fenster.grab().toImage(), "spalten.png")) return false;

    // The five flight columns of the sample at 20 A, the README's example.
    zweiSpalten(false);
    const auto flugSpalten = [&](bool an) {
        for (const char* name : {"mehrFlugzeit", "mehrGrenze", "mehrRest", "mehrUmin", "mehrTmax"}) {
            auto* aktion = fenster.findChild<QAction*>(QLatin1String(name));
            if (aktion->isChecked() != an) aktion->trigger();
        }
    };
    flugSpalten(true);
    // Every pack, not only those of the example conditions.
    const std::vector<Bedingung> beispiel = fenster.dokument().bedingungen();
    fenster.dokument().bedingungenSetzen({});
    auto* strom = fenster.findChild<QLineEdit*>(QStringLiteral("et_maxStrom"));
    const QString stromVorher = strom->text();
    strom->setText(QStringLiteral("20"));
    fenster.resize(fenster.width() + 220, fenster.height());
    fenster.findChild<QPushButton*>(QStringLiteral("calculate"))->click();
    beruhigen();
    if (!speichern(fenster.grab().toImage(), "flug.png")) return false;

    // The profile window with the preset "Kunstflug" and 6 min planned,
    // beside the grid flown through it.
    fenster.findChild<QAction*>(QStringLiteral("flugprofil1"))->trigger();
    auto* profil = fenster.findChild<QWidget*>(QStringLiteral("Flugprofil"));
    auto* vorlage = profil->findChild<QComboBox*>(QStringLiteral("vorlage"));
    const auto vorlageWaehlen = [vorlage](int i) {
        vorlage->setCurrentIndex(i);
        emit vorlage->activated(i);
    };
    auto* landung = profil->findChild<QLineEdit*>(QStringLiteral("flugLandung"));
    vorlageWaehlen(2);
    landung->setText(QStringLiteral("6"));
    fenster.findChild<QPushButton*>(QStringLiteral("calculate"))->click();
    beruhigen();
    if (!speichern(nebeneinander(fenster, *profil), "flugprofil.png")) return false;
    // The preview of the README's example log.
    QFile log(ordner + QStringLiteral("/flugprotokoll.csv"));
    if (log.open(QIODevice::ReadOnly)) {
        const QByteArray inhalt = log.readAll();
        ProtokollImportDialog protokoll(protokollZerlegen(inhalt.toStdString()), profil);
        protokoll.resize(820, 640);
        protokoll.show();
        beruhigen();
        if (!speichern(protokoll.grab().toImage(), "flugprotokoll.png")) return false;
        protokoll.reject();
    }
    vorlageWaehlen(0);
    landung->setText(QStringLiteral("0"));
    profil->close();
    flugSpalten(false);
    fenster.dokument().bedingungenSetzen(beispiel);
    strom->setText(stromVorher);
    fenster.resize(fenster.width() - 220, fenster.height());
    zweiSpalten(true);

    fenster.findChild<QAction*>(QStringLiteral("bedingungen1"))->trigger();
    auto* bedingungen = fenster.findChild<QWidget*>(QStringLiteral("Bedingungen"));
    beruhigen();
    fenster.findChild<QPushButton*>(QStringLiteral("calculate"))->click();
    beruhigen();
    if (!speichern(nebeneinander(fenster, *bedingungen), "bedingungen.png")) return false;
    bedingungen->close();

    fenster.findChild<QAction*>(QStringLiteral("zellen1"))->trigger();
    auto* liste = fenster.findChild<QWidget*>(QStringLiteral("Zellenliste"));
    liste->resize(980, 380);
    beruhigen();
    if (!speichern(liste->grab().toImage(), "zellenliste.png")) return false;
    liste->close();

    // Some sample cells as a builder's sheet has them: the weight column
    // called "Masse", Ri in mΩ and the continuous current as a C-rate.
    const auto zellen = fenster.dokument().bestand().zellen();
    // The converted columns first, so that the picture shows them.
    std::string csv = "Name;Ri [mOhm];Dauerstrom [C];Kapazit\xC3\xA4t [mAh];Masse [g];Spannung [V];"
                      "Spitzenstrom [A];Preis [\xE2\x82\xAC];Anbieter;Typ\r\n";
    for (const zelle& z : zellen.first(std::min<std::size_t>(zellen.size(), 6))) {
        const double rate = z.getKapazitaet() > 0 ? z.getMaxStromDauer() * 1000.0 / z.getKapazitaet() : 0.0;
        csv += cp1252ZuUtf8(z.nameRef()) + ";" + zellZahl(z.getRi() * 1000.0F, 1, ',') + ";" +
               zellZahl(static_cast<float>(std::round(rate * 10.0) / 10.0), 1, ',') + ";" +
               std::to_string(z.getKapazitaet()) + ";" + zellZahl(z.getGewicht(), 1, ',') + ";" +
               zellZahl(z.getSpannung(), 1, ',') + ";" +
               zellZahl(z.getMaxStromKurz(), 1, ',') + ";" + zellZahl(z.getPreis(), 1, ',') + ";" +
               cp1252ZuUtf8(z.anbieterRef()) + ";" + cp1252ZuUtf8(z.akkutypRef()) + "\r\n";
    }
    ZellImportDialog vorschau(zellCsvZerlegen(csv), {}, &fenster);
    vorschau.resize(1100, 520);
    vorschau.show();
    beruhigen();
    bool ok = speichern(vorschau.grab().toImage(), "import.png");
    vorschau.reject();

    // A large window: the columns take the room, Anbieter first.
    const QSize normal = fenster.size();
    fenster.resize(1500, 820);
    fenster.findChild<QPushButton*>(QStringLiteral("calculate"))->click();
    beruhigen();
    ok = ok && speichern(fenster.grab().toImage(), "gross.png");
    fenster.resize(normal);
    ok = ok && flugUndModelle(fenster, ordner);
    // The fit's window on the README's log, made by the model for Adler 2200
    // 3s1p with 16 mOhm, 1850 mAh and a start at 95 %.
    DateiDialog::dateinameVorgeben(ordner + QStringLiteral("/lernprotokoll.csv"));
    protokollVorschauVorgeben([](ProtokollImportDialog&) { return true; });
    lernPackVorgeben([](TLernPackDialog& d) {  // cppcheck-suppress constParameter
        d.zellWahl()->setCurrentIndex(d.zellWahl()->findText(QStringLiteral("Adler 2200")));
        d.schaltungsFeld()->setText(QStringLiteral("3s1p"));
        return true;
    });
    lernFensterVorgeben([&](TLernFenster& w) {
        w.show();
        beruhigen();
        ok = ok && speichern(w.grab().toImage(), "lernen.png");
        return false;
    });
    fenster.findChild<QAction*>(QStringLiteral("lernen1"))->trigger();
    lernenAbwarten(fenster);
    protokollVorschauVorgeben({});
    lernPackVorgeben({});
    lernFensterVorgeben({});
    // The pictures drawn after these start from the program's defaults.
    zweiSpalten(false);
    Einstellungen::oeffnen().remove(QStringLiteral("bedingungen"));
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The picture neither reads nor changes the user's recent files.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // Pictures in the user's language, as the program itself shows them.
    spracheEinrichten(app);
    // A picture for the documentation leaves the user's settings alone.
    QStandardPaths::setTestModeEnabled(true);
    if (argc == 4 && QLatin1String(argv[1]) == QLatin1String("--fenster")) {
        anzeigenVorgeben({[](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); },
                        [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); }});
        beispielBedingungen();
        THauptfenster fenster;
        fenster.dateiLaden(QString::fromLocal8Bit(argv[2]));
        fenster.show();
        return fensterBilder(fenster, QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "Aufruf: %s ZELLDATEI BILD.png [VORSCHAU.png [VERGLEICH.png]]\n", argv[0]);
        return 2;
    }
    // Messages go to the terminal instead of boxes; an error ends the run.
    bool fehler = false;
    const auto melden = [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); };
    anzeigenVorgeben({[&](const QString& m) {
                        melden(m);
                        fehler = true;
                    },
                    melden});

    THauptfenster fenster;
    fenster.dateiLaden(QString::fromLocal8Bit(argv[1]));
    if (fehler) return 1;

    fenster.show();
    fenster.findChild<QPushButton*>(QStringLiteral("calculate"))->click();
    QApplication::processEvents();
    if (!fenster.grab().save(QString::fromLocal8Bit(argv[2])) && nichtGeschrieben(argv[2])) return 1;

    if (argc >= 4) {
        // The preview is modal: grab it once its first page is laid out.
        bool gespeichert = false;
        dialogVorgeben([&](QDialog& vorschau) {
            vorschau.resize(900, 680);
            QEventLoop warten;
            QTimer::singleShot(500, &warten, &QEventLoop::quit);
            warten.exec();
            gespeichert = vorschau.grab().save(QString::fromLocal8Bit(argv[3]));
            vorschau.reject();
        });
        fenster.findChild<QAction*>(QStringLiteral("drucken1"))->trigger();
        if (!gespeichert && nichtGeschrieben(argv[3])) return 1;
    }
    if (argc == 5) {
        fenster.findChild<QAction*>(QStringLiteral("vergleich1"))->trigger();
        TVergleich* vergleich = fenster.vergleichsfenster();
        vergleich->setGeometry(40, 40, 960, 600);
        // A pack chosen in the grid shows its marker in the chart.
        fenster.packZeigen(fenster.packModell().ansicht().zeilen() / 2);
        // Lets the chart lay out and draw before it is grabbed.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        if (!vergleich->grab().save(QString::fromLocal8Bit(argv[4])) && nichtGeschrieben(argv[4])) return 1;
    }
    return 0;
}
