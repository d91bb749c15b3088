// The flight window: the chart's series against "--verlauf", pinning up to
// four packs, a pin dropped after "Berechne", following the one selection,
// the flights coming from beside the window's thread, and picture, print
// and CSV. Runs in German (C and de_DE) and English
// (en_US, ZELLOMAT_SPRACHE=en).

#include <QAction>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QValueAxis>
#include <map>

#include "core/flug/flugverlauf.h"
#include "datei/einstellungen.h"
#include "testhilfen/testzelle.h"
#include "tests/ui/diagrammhilfe.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/flug/Flugverlauf.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/packs/Vergleich.h"
#include "ui/packs/packmodell.h"

namespace {

bool englisch() { return qEnvironmentVariable("ZELLOMAT_SPRACHE") == QLatin1String("en"); }

// LiPo 3s packs and NiMH 9s and 10s packs between 10 and 12 V.
std::vector<zelle> flugZellen()
{
    return {testZelle("Li A", 3.7F, 2000, 20.0F, "LiPo"), testZelle("Li B", 3.7F, 1500, 20.0F, "LiPo"),
            testZelle("Li C", 3.7F, 2500, 20.0F, "LiPo"), testZelle("Ni D", 1.2F, 3000, 20.0F, "NiMH"),
            testZelle("Ni E", 1.2F, 2000, 20.0F, "NiMH")};
}

// The packs of a chart case, flown at 20 A: a LiPo, a NiMH, a 6s NiCd
// (cut-off 5.4 V) and a LiPo with a long name.
PackVerlauf fallFlug(const QString& name)
{
    const std::map<QString, zelle> packs{
        {QStringLiteral("Adler 2200 3s1p"),
         testpack("Adler 2200", "3s1p",
                  {.spannung = 3.7F, .kapazitaet = 2200, .ri = 0.009F, .maxStromDauer = 30.0F, .typ = "LiPo"})},
        {QStringLiteral("Blitz 2000 SC 8s1p"),
         testpack("Blitz 2000 SC", "8s1p",
                  {.spannung = 1.2F, .kapazitaet = 2000, .ri = 0.012F, .maxStromDauer = 30.0F, .typ = "NiMH"})},
        {QStringLiteral("Nico 1700 6s1p"),
         testpack("Nico 1700", "6s1p",
                  {.spannung = 1.2F, .kapazitaet = 1700, .ri = 0.015F, .maxStromDauer = 30.0F, .typ = "NiCd"})},
        {QStringLiteral("Kondor Langstrecke 5000 mAh 4s2p"),
         testpack("Kondor Langstrecke 5000 mAh", "4s2p",
                  {.spannung = 3.7F, .kapazitaet = 5000, .ri = 0.006F, .maxStromDauer = 40.0F, .typ = "LiPo"})}};
    const auto v = packVerlauf(packs.at(name), 20, Annahmen{});
    return v ? *v : PackVerlauf{};
}

QByteArray dateiBytes(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class FlugverlaufTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FensterFixture> f;
    QTemporaryDir ordner;

    TFlugverlauf* oeffnen() { return fensterOeffnen<TFlugverlauf>(*f->fenster, "flugverlauf1"); }
    // Cells loaded from a file (the command line reads the same one), inputs
    // 10 to 12 V at 20 A, the packs generated.
    QString berechnet(const QString& min = QStringLiteral("10"))
    {
        const QString pfad = ordner.filePath(QStringLiteral("zellen.txt"));
        Zellbestand b;
        b.zellenUebernehmen(flugZellen());
        const std::string inhalt = b.zelldateiErstellen();
        QFile datei(pfad);
        if (datei.open(QIODevice::WriteOnly)) datei.write(inhalt.data(), static_cast<qint64>(inhalt.size()));
        datei.close();
        f->fenster->dateiLaden(pfad);
        neuBerechnen(min);
        return pfad;
    }
    void neuBerechnen(const QString& min)
    {
        f->tippeUeber(f->feld("et_maxStrom"), QStringLiteral("20"));
        f->tippeUeber(f->feld("et_maxSpannung"), QStringLiteral("12"));
        f->tippeUeber(f->feld("et_minSpannung"), min);
        f->berechne();
    }
    // The grid row of the first pack of this type and circuit; -1 if none.
    int zeileVon(const char* typ, const char* schaltung) const
    {
        const PackAnsicht& a = f->fenster->packModell().ansicht();
        for (int z = 0; z < a.zeilen(); ++z) {
            const zelle& p = a.packs[static_cast<std::size_t>(z)];
            if (p.akkutypRef() == typ && p.schaltungRef() == schaltung) return z;
        }
        return -1;
    }
    QString packName(int zeile) const
    {
        const zelle& p = f->fenster->packModell().ansicht().packs[static_cast<std::size_t>(zeile)];
        return ausCp1252(p.nameRef()) + QLatin1Char(' ') + ausCp1252(p.schaltungRef());
    }
    QStringList legende(TFlugverlauf* v) const { return v->diagramm()->legende(); }
    // The window flies its traces beside its thread: waits until it draws
    // the flights of the current selection and packs.
    void verlaufAbwarten() const
    {
        const TFlugverlauf* v = f->fenster->flugverlaufsfenster();
        QVERIFY(v != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!v->rechnet(), 60000);
    }
    QString status() const { return f->fenster->statusBar()->currentMessage(); }

private slots:
    void initTestCase()
    {
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QStandardPaths::setTestModeEnabled(true);
        Einstellungen::oeffnen().clear();
        spracheEinrichten(*QCoreApplication::instance());
    }
    void init()
    {
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
    }
    void cleanup() { f.reset(); }

    // The chart draws the series "--verlauf" prints for the chosen pack,
    // and its CSV is those bytes.
    void serienWieVerlauf_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("schaltung");
        QTest::newRow("LiPo 3s") << "LiPo" << "3s1p";
        QTest::newRow("NiMH 10s") << "NiMH" << "10s1p";
    }
    void serienWieVerlauf()
    {
        QFETCH(QString, typ);
        QFETCH(QString, schaltung);
        const QString zellen = berechnet();
        TFlugverlauf* v = oeffnen();
        QVERIFY(v != nullptr);
        const int zeile = zeileVon(qPrintable(typ), qPrintable(schaltung));
        QVERIFY(zeile >= 0);
        f->fenster->packZeigen(zeile);
        verlaufAbwarten();
        QTRY_COMPARE(v->diagramm()->packAnzahl(), 1);

        QProcess cli;
        cli.start(QStringLiteral(ZELLOMAT_PACKS), {QStringLiteral("--min"), QStringLiteral("10"), QStringLiteral("--max"),
                                                   QStringLiteral("12"), QStringLiteral("--strom"), QStringLiteral("20"),
                                                   QStringLiteral("--verlauf"), packName(zeile), zellen});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QByteArray erwartet = cli.readAllStandardOutput();
        const std::string csv = v->csvText();
        QCOMPARE(QByteArray(csv.data(), static_cast<qsizetype>(csv.size())), erwartet);

        // Every row of the series is a point of each quantity's line.
        const auto gezeigt = packVerlauf(f->fenster->packModell().ansicht().packs[static_cast<std::size_t>(zeile)],
                                         f->fenster->bestand().eingabe().maxStrom,
                                         f->fenster->bestand().eingabe().annahmen);
        QVERIFY(gezeigt.has_value());
        const std::vector<FlugPunkt>& p = gezeigt->punkte;
        const auto punkte = [&](FlugDiagramm::Groesse g) { return v->diagramm()->serie(0, g)->points(); };
        QCOMPARE(punkte(FlugDiagramm::spannung).size(), static_cast<qsizetype>(p.size()));
        for (std::size_t i = 0; i < p.size(); ++i) {
            const auto n = static_cast<qsizetype>(i);
            QCOMPARE(punkte(FlugDiagramm::spannung)[n], QPointF(p[i].t / 60.0, p[i].u));
            QCOMPARE(punkte(FlugDiagramm::strom)[n].y(), p[i].i);
            QCOMPARE(punkte(FlugDiagramm::temperatur)[n].y(), p[i].temp);
            QCOMPARE(punkte(FlugDiagramm::rest)[n].y(), p[i].rest);
        }
        // The cut-off line at s times the cell's cut-off, the limit named.
        QCOMPARE(v->diagramm()->abschaltLinie(0)->points().constFirst().y(), gezeigt->abschaltung);
        const QString marke = v->diagramm()->markenTexte().value(0);
        QVERIFY2(marke.startsWith(englisch() ? QStringLiteral("Voltage after ") : QStringLiteral("Spannung nach ")) ||
                     marke.contains(englisch() ? QStringLiteral(" after ") : QStringLiteral(" nach ")),
                 qPrintable(marke));
        QVERIFY(marke.endsWith(QStringLiteral(" min")));
        QCOMPARE(legende(v), QStringList{packName(zeile)} + (englisch() ? QStringList{"U[V]", "I[A]", "T[°C]", "Left[%]", "Cut-off"}
                                                                     : QStringList{"U[V]", "I[A]", "T[°C]", "Rest[%]", "Abschaltung"}));
        QCOMPARE(v->windowTitle(), englisch() ? QStringLiteral("Zellomat – Flight") : QStringLiteral("Zellomat – Flugverlauf"));
    }

    // Four pins, each in its own colour and named in the legend; the fifth
    // is refused with a note; unpinning frees a place.
    void anheftenBisVier()
    {
        berechnet();
        TFlugverlauf* v = oeffnen();
        QStringList namen;
        for (int z = 0; z < TFlugverlauf::hoechstensAngeheftet; ++z) {
            f->fenster->packZeigen(z);
            verlaufAbwarten();
            QVERIFY(v->anheften());
            namen << packName(z);
        }
        QCOMPARE(static_cast<int>(v->angeheftet().size()), 4);
        QSet<int> farben;
        for (const auto& a : v->angeheftet()) farben.insert(a.farbe);
        QCOMPARE(farben.size(), 4);
        f->fenster->packZeigen(4);
        verlaufAbwarten();
        QTRY_COMPARE(v->diagramm()->packAnzahl(), 5);
        for (const QString& n : namen) QVERIFY2(legende(v).contains(n), qPrintable(n));

        v->findChild<QPushButton*>(QStringLiteral("pb_anheften"))->click();
        QCOMPARE(static_cast<int>(v->angeheftet().size()), 4);
        QVERIFY2(status().contains(englisch() ? QStringLiteral("four") : QStringLiteral("vier")), qPrintable(status()));

        // A pinned pack chosen again is drawn once.
        f->fenster->packZeigen(0);
        verlaufAbwarten();
        QTRY_COMPARE(v->diagramm()->packAnzahl(), 4);

        auto* liste = v->findChild<QListWidget*>(QStringLiteral("angeheftet"));
        QCOMPARE(liste->count(), 4);
        liste->setCurrentRow(1);
        v->findChild<QPushButton*>(QStringLiteral("pb_loesen"))->click();
        QCOMPARE(liste->count(), 3);
        QVERIFY(!legende(v).contains(namen[1]));
        f->fenster->packZeigen(4);
        verlaufAbwarten();
        QVERIFY(v->anheften());
        QCOMPARE(static_cast<int>(v->angeheftet().size()), 4);
    }

    // After "Berechne" a pinned pack that is no longer generated goes, the
    // others fly again with the new inputs.
    void geloestNachBerechne()
    {
        berechnet();
        TFlugverlauf* v = oeffnen();
        const int ni9 = zeileVon("NiMH", "9s1p");
        const int li3 = zeileVon("LiPo", "3s1p");
        QVERIFY(ni9 >= 0 && li3 >= 0);
        f->fenster->packZeigen(ni9);
        verlaufAbwarten();
        QVERIFY(v->anheften());
        f->fenster->packZeigen(li3);
        verlaufAbwarten();
        QVERIFY(v->anheften());
        const QString bleibt = packName(li3);
        const double vorher = v->angeheftet().back().verlauf.ergebnis.flugzeit;

        // 9 x 1.2 V = 10.8 V is below 11 V; a lower current flies longer.
        f->tippeUeber(f->feld("et_maxStrom"), QStringLiteral("10"));
        f->tippeUeber(f->feld("et_minSpannung"), QStringLiteral("11"));
        f->berechne();
        verlaufAbwarten();
        QCOMPARE(static_cast<int>(v->angeheftet().size()), 1);
        QCOMPARE(ausCp1252(v->angeheftet().front().name) + QLatin1Char(' ') +
                     ausCp1252(v->angeheftet().front().schaltung),
                 bleibt);
        QVERIFY(v->angeheftet().front().verlauf.ergebnis.flugzeit > vorher);
        QVERIFY2(!status().isEmpty(), "no note about the dropped pin");
    }

    // The chart follows the grid's selection, the comparison window's pick
    // and "Berechne"; with nothing chosen it says so.
    void folgtDerAuswahl()
    {
        TFlugverlauf* v = oeffnen();
        QCOMPARE(v->diagramm()->packAnzahl(), 0);
        QVERIFY(!v->diagramm()->title().isEmpty());
        berechnet();
        QCOMPARE(v->diagramm()->packAnzahl(), 0);
        QVERIFY(!v->diagramm()->title().isEmpty());

        f->fenster->packZeigen(2);
        verlaufAbwarten();
        QTRY_COMPARE(v->gewaehlteZeile(), 2);
        QCOMPARE(v->diagramm()->packAnzahl(), 1);
        QVERIFY(v->diagramm()->title().isEmpty());

        TVergleich* vergleich = fensterOeffnen<TVergleich>(*f->fenster, "vergleich1");
        emit vergleich->packGewaehlt(3);
        verlaufAbwarten();
        QTRY_COMPARE(v->gewaehlteZeile(), 3);
        QVERIFY(legende(v).contains(packName(3)));

        // Berechne at another current: the same row flies anew.
        const double vorher = v->diagramm()->serie(0, FlugDiagramm::strom)->points().constFirst().y();
        f->tippeUeber(f->feld("et_maxStrom"), QStringLiteral("10"));
        f->berechne();
        verlaufAbwarten();
        f->fenster->packZeigen(3);
        verlaufAbwarten();
        QTRY_VERIFY(v->diagramm()->packAnzahl() == 1 &&
                    v->diagramm()->serie(0, FlugDiagramm::strom)->points().constFirst().y() != vorher);

        f->tabelle()->clearSelection();
        QTRY_COMPARE(v->diagramm()->packAnzahl(), 0);
        QVERIFY(!v->diagramm()->title().isEmpty());
    }

    // The flights fly beside the window's thread: the newest selection wins,
    // a pin asked for while its pack flies waits for it (and goes when
    // another is chosen first), and a window closed while a flight is on
    // its way flies it anew when shown again.
    void neuesteAuswahlGewinnt_data()
    {
        QTest::addColumn<int>("ablauf");
        QTest::addColumn<int>("gewaehlt");    // row drawn as the chosen pack; -1: none
        QTest::addColumn<int>("angeheftet");  // row pinned; -1: none
        QTest::newRow("zwei Auswahlen") << 0 << 1 << -1;
        QTest::newRow("anheften im Flug") << 1 << -1 << 0;
        QTest::newRow("anheften, dann ein anderes") << 2 << 1 << -1;
        QTest::newRow("geschlossen im Flug") << 3 << 0 << -1;
    }
    void neuesteAuswahlGewinnt()
    {
        QFETCH(int, ablauf);
        QFETCH(int, gewaehlt);
        QFETCH(int, angeheftet);
        berechnet();
        TFlugverlauf* v = oeffnen();
        verlaufAbwarten();
        f->fenster->packZeigen(0);
        if (ablauf == 1 || ablauf == 2) QVERIFY(v->anheften());
        if (ablauf == 0 || ablauf == 2) f->fenster->packZeigen(1);
        if (ablauf == 3) {
            v->close();
            QVERIFY(v->rechnet());
            QCOMPARE(oeffnen(), v);
        }
        verlaufAbwarten();
        QStringList erwartet;
        if (angeheftet >= 0) erwartet << packName(angeheftet);
        if (gewaehlt >= 0) erwartet << packName(gewaehlt);
        QStringList gezeichnet;
        for (const DiagrammFlug& d : v->fluege()) gezeichnet << d.name;
        QCOMPARE(gezeichnet, erwartet);
        QCOMPARE(static_cast<int>(v->angeheftet().size()), angeheftet >= 0 ? 1 : 0);
        QCOMPARE(v->diagramm()->packAnzahl(), static_cast<int>(erwartet.size()));
    }

    // Ctrl+T brings the window back when it was minimised.
    void tasteHoltZurueck()
    {
        TFlugverlauf* v = oeffnen();
        QCOMPARE(aktion(*f->fenster, "flugverlauf1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        v->showMinimized();
        QTRY_VERIFY(v->isMinimized());
        aktion(*f->fenster, "flugverlauf1")->trigger();
        QTRY_VERIFY(!v->isMinimized() && v->isVisible());
    }

    // No text of the chart overlaps another text or a limit's marker, none
    // runs off it, every name and label is shown whole: in the window at
    // its default size and in the picture at the default size. A 6s NiCd's
    // cut-off (5.4 V) stands clear of its panel's bottom.
    void keineUeberlappung_data()
    {
        QTest::addColumn<QStringList>("packs");
        QTest::addColumn<double>("landung");
        QTest::addColumn<bool>("bild");
        const QStringList drei{QStringLiteral("Adler 2200 3s1p"), QStringLiteral("Blitz 2000 SC 8s1p"),
                               QStringLiteral("Kondor Langstrecke 5000 mAh 4s2p")};
        for (const bool bild : {false, true}) {
            const char* wo = bild ? "bild" : "fenster";
            QTest::addRow("einPack %s", wo) << QStringList{QStringLiteral("Adler 2200 3s1p")} << 0.0 << bild;
            QTest::addRow("angeheftetMitLandung %s", wo) << drei << 4.0 << bild;
            QTest::addRow("nicd6s %s", wo) << QStringList{QStringLiteral("Nico 1700 6s1p")} << 0.0 << bild;
            QTest::addRow("fuenfPacks %s", wo)
                << drei + QStringList{QStringLiteral("Nico 1700 6s1p"), QStringLiteral("Adler 2200 3s1p")} << 5.0
                << bild;
        }
    }
    void keineUeberlappung()
    {
        QFETCH(QStringList, packs);
        QFETCH(double, landung);
        QFETCH(bool, bild);
        std::vector<PackVerlauf> verlaeufe;
        for (const QString& p : packs) verlaeufe.push_back(fallFlug(p));
        std::vector<DiagrammFlug> fluege;
        for (int k = 0; k < packs.size(); ++k)
            fluege.push_back({packs[k], &verlaeufe[static_cast<std::size_t>(k)], flugFarbe(k)});

        QGraphicsScene bildSzene;
        FlugDiagramm* d = nullptr;
        if (bild) {
            const DiagrammTitel titel{QStringLiteral("Flugverlauf: ") + packs.join(QStringLiteral(", ")),
                                      QStringLiteral("Leerlauf-Spannung 10 bis 12 V · Profil: Flugprotokoll "
                                                     "Flik-Wing, 13:42 min, Ø 48 W · ")
                                          .repeated(3)};
            titelDiagrammAufbauen(bildSzene, QSize(1600, 1000), titel, [&](double faktor) {
                d = new FlugDiagramm;
                d->skalieren(faktor);
                d->fuellen(fluege, landung);
                return d;
            });
        } else {
            TFlugverlauf* v = oeffnen();
            // The window's own flights (none here) come first; the chart is
            // filled after them, so they cannot overwrite it.
            verlaufAbwarten();
            v->resize(900, 560);
            d = v->diagramm();
            d->fuellen(fluege, landung);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        const QGraphicsScene& szene = *d->scene();
        std::vector<QRectF> marken;
        for (const QRectF& m : d->markenOrte()) marken.push_back(d->mapRectToScene(m));
        QCOMPARE(static_cast<int>(marken.size()), packs.size());
        int anzahl = 0;
        const QStringList u = ueberlappungen(szene, anzahl, marken);
        QVERIFY2(u.isEmpty(), qPrintable(u.join(QStringLiteral("; "))));
        QVERIFY2(anzahl >= 20, qPrintable(QString::number(anzahl)));

        // Every name in the legend, every limit and line label shown whole.
        QStringList sichtbar;
        for (const QGraphicsItem* i : szene.items()) {
            if (const auto* t = dynamic_cast<const QGraphicsSimpleTextItem*>(i); t != nullptr && t->isVisible())
                sichtbar << t->text();
        }
        QStringList erwartet = packs + d->markenTexte() + d->linienTexte();
        erwartet.removeAll(QString());
        for (const QString& t : erwartet) QVERIFY2(sichtbar.contains(t), qPrintable(t));
        QCOMPARE(d->legende().mid(0, packs.size()), packs);

        // A cut-off at the lowest voltage still stands clear of the bottom.
        for (int k = 0; k < packs.size(); ++k) {
            const QValueAxis* u = d->achse(FlugDiagramm::spannung);
            const double hoehe = (d->abschaltLinie(k)->points().constFirst().y() - u->min()) / (u->max() - u->min());
            QVERIFY2(hoehe >= 0.08, qPrintable(packs[k] + QLatin1Char(' ') + QString::number(hoehe)));
        }
    }

    // The profile in the picture's subtitle: a short one segment by
    // segment, a long one (a log's) by its name, length and mean load.
    void profilKurz_data()
    {
        QTest::addColumn<int>("abschnitte");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("en");
        QTest::newRow("kurz") << 2 << QString() << "Profil: 60s@48W,762s@48W" << "Profile: 60s@48W,762s@48W";
        QTest::newRow("langMitName") << 13 << "Flugprotokoll Flik-Wing"
                                     << "Profil: Flugprotokoll Flik-Wing, 13:42 min, \u00D8 48 W"
                                     << "Profile: Flugprotokoll Flik-Wing, 13:42 min, \u00D8 48 W";
        QTest::newRow("langOhneName") << 13 << QString() << "Profil: 13 Abschnitte, 13:42 min, \u00D8 48 W"
                                      << "Profile: 13 segments, 13:42 min, \u00D8 48 W";
    }
    void profilKurz()
    {
        QFETCH(int, abschnitte);
        QFETCH(QString, name);
        QFETCH(QString, de);
        QFETCH(QString, en);
        // 13:42 min at 48 W: the last segment takes what the others leave.
        std::vector<FlugAbschnitt> profil(static_cast<std::size_t>(abschnitte), FlugAbschnitt{60, LastArt::leistung, 48});
        profil.back().dauer = 822 - 60.0 * (abschnitte - 1);
        QCOMPARE(TFlugverlauf::profilKurz(profil, name.toStdString()), englisch() ? en : de);
    }

    // Picture (PNG and SVG at the default size with the title), one printed
    // page, and the CSV through the save dialog, in the UI language.
    void ausgabe()
    {
        MeldungsRekorder rekorder;
        berechnet();
        TFlugverlauf* v = oeffnen();
        f->fenster->packZeigen(0);
        verlaufAbwarten();
        QVERIFY(v->anheften());
        f->fenster->packZeigen(1);
        verlaufAbwarten();
        QTRY_COMPARE(v->diagramm()->packAnzahl(), 2);

        const DiagrammTitel titel = v->bildTitel();
        QCOMPARE(titel.groessen, (englisch() ? QStringLiteral("Flight: ") : QStringLiteral("Flugverlauf: ")) +
                                     packName(0) + QStringLiteral(", ") + packName(1));
        QVERIFY(titel.eingaben.startsWith(englisch() ? QStringLiteral("Open-circuit voltage 10 to 12 V")
                                                     : QStringLiteral("Leerlauf-Spannung 10 bis 12 V")));
        QVERIFY2(titel.eingaben.contains(englisch() ? QStringLiteral("Profile: ") : QStringLiteral("Profil: ")),
                 qPrintable(titel.eingaben));
        QVERIFY(titel.eingaben.endsWith(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));

        QCOMPARE(v->bildGroesse(), QSize(1600, 1000));
        const QString png = ordner.filePath(QStringLiteral("flug.png"));
        QVERIFY(v->bildSpeichern(png));
        QCOMPARE(QImage(png).size(), QSize(1600, 1000));
        const QString svg = ordner.filePath(QStringLiteral("flug.svg"));
        QVERIFY(v->bildSpeichern(svg));
        const QString inhalt = QString::fromUtf8(dateiBytes(svg));
        QVERIFY(inhalt.contains(QStringLiteral("viewBox=\"0 0 1600 1000\"")));
        QVERIFY(inhalt.contains(titel.groessen.toHtmlEscaped()));
        QVERIFY(inhalt.contains(englisch() ? QStringLiteral("Voltage[V]") : QStringLiteral("Spannung[V]")));

        const QString pdf = ordner.filePath(QStringLiteral("flug.pdf"));
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        drucker.setPageOrientation(QPageLayout::Landscape);
        v->drucken(drucker);
        const QString text = pdfText(pdf);
        QCOMPARE(text.count(QLatin1Char('\f')), 1);
        QVERIFY2(text.contains(packName(0)), qPrintable(text));
        QVERIFY2(text.contains(englisch() ? QStringLiteral("Flight:") : QStringLiteral("Flugverlauf:")), qPrintable(text));

        // Two packs: the pack column first, the header in the UI language,
        // the separator that goes with the decimal mark.
        const QString csv = ordner.filePath(QStringLiteral("flug.csv"));
        DateiDialog::dateinameVorgeben(csv);
        v->findChild<QPushButton*>(QStringLiteral("pb_datenExportieren"))->click();
        const QByteArray bytes = dateiBytes(csv);
        const char t = dezimaltrenner() == ',' ? ';' : ',';
        QVERIFY2(bytes.startsWith(QByteArray("\xEF\xBB\xBFPack") + t + "t[s]" + t + "U[V]" + t + "I[A]" + t +
                                  "T[\xC2\xB0" "C]" + t + (englisch() ? "Left[%]" : "Rest[%]") + "\r\n"),
                 bytes.left(80).constData());
        QVERIFY(bytes.contains(packName(1).toUtf8() + t + QByteArray("0") + dezimaltrenner() + "0" + t));
        const std::string erwartet = v->csvText();
        QCOMPARE(bytes, QByteArray(erwartet.data(), static_cast<qsizetype>(erwartet.size())));
        QVERIFY(status().contains(csv));
        QVERIFY(rekorder.fehler.isEmpty());
    }
};

ZELLOMAT_QTEST(FlugverlaufTest)
#include "flugverlauf_test.moc"
