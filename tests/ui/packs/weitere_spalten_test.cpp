// "Ansicht > Weitere Spalten": the pack quantities as extra grid columns,
// shown, sorted, hidden, remembered, and carried by export, copy and print.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/tabelle/csv.h"
#include "core/tabelle/packwerte.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/packs/PackDruck.h"
#include "datei/einstellungen.h"
#include "ui/dokument/ZuletztGeoeffnet.h"
#include "ui/packs/packmodell.h"

namespace {

// In menu order, which is also the order of the columns behind "Anbieter", whatever the order of
// ticking.
const QStringList aktionsNamen = {"mehrEnergie",      "mehrEnergiedichte", "mehrLeistung", "mehrVerlust",
                                  "mehrWirkungsgrad", "mehrErwaermung",    "mehrReserve",  "mehrFlugzeit",
                                  "mehrGrenze",       "mehrRest",          "mehrUmin",     "mehrTmax"};

// Four 1s1p packs at 10 A with different resistances and weights; one
// without weight has no temperature rise.
std::vector<zelle> vierPacks()
{
    std::vector<zelle> packs;
    // Each pair is resistance and weight. By resistance the packs sort as 1, 0, 3, 2, which
    // differs from the order they are entered in, so a sort that does nothing is noticed.
    const std::vector<std::pair<float, float>> riGewicht = {{0.05F, 100.0F}, {0.01F, 50.0F}, {0.2F, 0.0F}, {0.1F, 80.0F}};
    for (std::size_t i = 0; i < riGewicht.size(); ++i) {
        // Only the last pack is NiCd, which lets tooltips() see the text for two different types.
        zelle p = testZelle("Pack " + std::to_string(i), 12.0F, 2000, 20.0F, i == 3 ? "NiCd" : "LiPo");
        p.setSchaltung("1s1p");
        p.setRi(riGewicht[i].first);
        p.setGewicht(riGewicht[i].second);
        packs.push_back(p);
    }
    return packs;
}

}  // namespace

class WeitereSpaltenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FensterFixture> f;
    // The result is null if the main window has no action of that name. It looks in the current
    // window, so it must be called afresh after f is replaced.
    QAction* aktion(const QString& name) const { return f->fenster->findChild<QAction*>(name); }
    void packsZeigen()
    {
        f->packsSetzen(vierPacks());
        // Setting the packs does not show them yet; the mouse release in the grid triggers the
        // refresh that does.
        f->zelleLoslassen(1, 0);
    }
    QStringList koepfe() const
    {
        QStringList aus;
        // Row 0 of f->text() is the heading line, so pack rows start at 1.
        for (int s = 0; s < f->modell()->columnCount(); ++s) aus << f->text(0, s);
        return aus;
    }

private slots:
    void init()
    {
        // Ticked columns are remembered across windows, so they are removed before the new window
        // reads them. Otherwise a test that leaves columns ticked would change the starting point
        // of the next.
        Einstellungen::oeffnen().remove(QStringLiteral("Ansicht"));
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
    }
    void cleanup() { f.reset(); }

    void menuUnangekreuzt()
    {
        auto* menu = f->w<QMenu>("weitereSpalten1");
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Weitere Spalten"));
        QStringList namen, texte;
        for (QAction* a : menu->actions()) {
            namen << a->objectName();
            texte << a->text();
            QVERIFY(a->isCheckable());
            QVERIFY(!a->isChecked());
        }
        QCOMPARE(namen, aktionsNamen);
        QCOMPARE(texte, QStringList({"Energie[Wh]", "Energiedichte[Wh/kg]", "Leistung[W]", "Verlust[W]",
                                     "Wirkungsgrad[%]", "Erwärmung[K]", "Reserve[%]", "Flugzeit[min]", "Grenze",
                                     "Rest[%]", "Umin[V]", "Tmax[°C]"}));
        // Twelve columns are the plain grid, numbered 0 to 11; the first extra column therefore
        // always appears at 12.
        QCOMPARE(f->modell()->columnCount(), 12);
    }

    // Ticked in any order, the columns follow "Anbieter" in menu order, with
    // the core's texts; unticked, they go and the others keep their widths.
    void zeigenUndVerbergen()
    {
        packsZeigen();
        // An odd width that no default is likely to match; it is checked again after all extras
        // have come and gone.
        f->kopf()->resizeSection(3, 77);
        // Ticked against the menu order, yet the headings below come out with "Leistung[W]" first.
        aktion("mehrErwaermung")->trigger();
        aktion("mehrLeistung")->trigger();
        QCOMPARE(f->modell()->columnCount(), 14);
        QCOMPARE(koepfe().mid(11), QStringList({"Anbieter", "Leistung[W]", "Erwärmung[K]"}));
        QVERIFY(f->kopf()->sectionSize(12) > 0);
        QVERIFY(f->kopf()->sectionSize(13) > 0);
        const PackAnsicht& a = f->fenster->packModell().ansicht();
        for (int z = 0; z < 4; ++z) {
            // Two kinds of numbers meet here: 12 is the place in the grid, which depends on what
            // is ticked, while spalteLeistung is the fixed number of the quantity. The core
            // delivers its text in CP1252, so it is converted before comparing.
            QCOMPARE(f->text(z + 1, 12), ausCp1252(packWertText(a.packs[static_cast<std::size_t>(z)], spalteLeistung,
                                                                   10, a.annahmen, dezimaltrenner())));
        }
        QCOMPARE(f->text(3, 13), QString());  // no weight, no temperature rise
        // The list holds the fixed column numbers in display order, not the places in the grid.
        QCOMPARE(f->fenster->sichtbareSpalten(),
                 (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, spalteLeistung, spalteErwaermung}));

        // "Energie[Wh]" comes earlier in the menu, so it pushes in at 12 and moves the two
        // existing extras to 13 and 14.
        aktion("mehrEnergie")->trigger();
        QCOMPARE(koepfe().mid(12), QStringList({"Energie[Wh]", "Leistung[W]", "Erwärmung[K]"}));
        aktion("mehrLeistung")->trigger();
        QCOMPARE(koepfe().mid(12), QStringList({"Energie[Wh]", "Erwärmung[K]"}));
        aktion("mehrEnergie")->trigger();
        aktion("mehrErwaermung")->trigger();
        QCOMPARE(f->modell()->columnCount(), 12);
        QCOMPARE(f->kopf()->sectionSize(3), 77);
    }

    // A header click sorts by the quantity, smallest first, packs without a
    // value last.
    void sortieren()
    {
        packsZeigen();
        aktion("mehrVerlust")->trigger();
        aktion("mehrErwaermung")->trigger();
        // Place 12 is the loss, which stands before the temperature rise in the menu. At equal
        // current it grows with the resistance: 0.01, 0.05, 0.1, 0.2 gives the packs 1, 0, 3, 2.
        f->kopfLoslassen(12);
        QCOMPARE(f->spalte(0, 4), QStringList({"Pack 1", "Pack 0", "Pack 3", "Pack 2"}));
        f->kopfLoslassen(13);
        // 10 x ri x 2000 x 3.6 / weight: 14.4 (Pack 1), 36 (Pack 0), 90 (Pack 3); Pack 2 none.
        QCOMPARE(f->spalte(0, 4), QStringList({"Pack 1", "Pack 0", "Pack 3", "Pack 2"}));
        // Pack 1 in full: 10 A through 0.01 ohm turn 1 W into heat, 2000 mAh last 720 s at that
        // current, which makes 720 J; 0.05 kg at 1000 J/(kg·K) then warm by 14.4 K. The decimal
        // separator is put in at run time because it depends on the settings of the system.
        QCOMPARE(f->spalte(13, 4), QStringList({QStringLiteral("14") + QLatin1Char(dezimaltrenner()) + "4",
                                                QStringLiteral("36") + QLatin1Char(dezimaltrenner()) + "0",
                                                QStringLiteral("90") + QLatin1Char(dezimaltrenner()) + "0", QString()}));
    }

    void tooltips()
    {
        packsZeigen();
        aktion("mehrErwaermung")->trigger();
        const QString kopf = f->modell()->headerData(12, Qt::Horizontal, Qt::ToolTipRole).toString();
        QVERIFY2(kopf.contains(QStringLiteral("ohne Kühlung")), qPrintable(kopf));
        QVERIFY2(kopf.contains(QStringLiteral("NiCd 1000, NiMH 1000, LiPo 1000, andere 1000")), qPrintable(kopf));
        // The model counts packs from 0, without the heading line that f->text() adds. Row 0 is a
        // LiPo pack and row 3 the NiCd one.
        QCOMPARE(f->modell()->index(0, 12).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Gerechnet mit c = 1000 J/(kg·K) für LiPo"));
        QCOMPARE(f->modell()->index(3, 12).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Gerechnet mit c = 1000 J/(kg·K) für NiCd"));
        aktion("mehrReserve")->trigger();
        QVERIFY(!f->modell()->headerData(13, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
    }

    void gemerkt()
    {
        aktion("mehrWirkungsgrad")->trigger();
        aktion("mehrReserve")->trigger();
        // The first window has to be destroyed before the second is made, so that whatever it
        // stores is there to be read.
        f.reset();
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
        QVERIFY(aktion("mehrWirkungsgrad")->isChecked());
        QVERIFY(aktion("mehrReserve")->isChecked());
        QVERIFY(!aktion("mehrEnergie")->isChecked());
        QCOMPARE(koepfe().mid(12), QStringList({"Wirkungsgrad[%]", "Reserve[%]"}));
        // Unticking must be remembered as well: the third window has to start with the plain
        // twelve columns.
        aktion("mehrWirkungsgrad")->trigger();
        aktion("mehrReserve")->trigger();
        f.reset();
        f = std::make_unique<FensterFixture>();
        QCOMPARE(f->modell()->columnCount(), 12);
    }

    // Export, clipboard and print take the visible columns, extras included.
    void ausgabeTraegtSie()
    {
        packsZeigen();
        aktion("mehrEnergie")->trigger();
        aktion("mehrReserve")->trigger();
        // The box hides the price, column 9, but only from the refresh on the next line; that is
        // why 9 is missing from the list below.
        f->ankreuzen(f->w<QCheckBox>("cb_preis"));
        f->zelleLoslassen(1, 0);
        const std::vector<int> spalten = f->fenster->sichtbareSpalten();
        QCOMPARE(spalten, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, spalteEnergie, spalteReserve}));
        const PackAnsicht& a = f->fenster->packModell().ansicht();
        const QString csv = QString::fromUtf8(packsAlsCsv(a, spalten, dezimaltrenner()));
        // The field separator is derived from the decimal separator, so the two cannot clash. Both
        // %1 are replaced by it, while the percent sign in "Reserve[%]" stays because no digit
        // follows.
        QVERIFY(csv.contains(QStringLiteral("Anbieter%1Energie[Wh]%1Reserve[%]\r\n")
                                 .arg(QLatin1Char(csvFeldtrenner(dezimaltrenner())))));
        // The price is hidden but keeps its place in the model, so the extras are still read at 12
        // and 13, although they stand at 11 and 12 in the list of visible columns.
        QVERIFY(csv.contains(f->text(1, 13)));

        f->tabelle()->setFocus();
        // Copying puts the headings on the first line and the selected row on the second,
        // separated by tabs.
        f->tabelle()->selectRow(0);
        f->w<QAction>("kopieren1")->trigger();
        const QStringList zeilen = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QVERIFY(zeilen.at(0).endsWith(QStringLiteral("Anbieter\tEnergie[Wh]\tReserve[%]")));
        QVERIFY(zeilen.at(1).endsWith(QStringLiteral("\t%1\t%2").arg(f->text(1, 12), f->text(1, 13))));

        // Printed to PDF and read back: the extra headers and values are there.
        PackDruck druck(a, spalten, dezimaltrenner(), QStringLiteral("x"), QStringLiteral("y"));
        QTemporaryDir dir;
        const QString datei = dir.filePath(QStringLiteral("packs.pdf"));
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        drucker.setPageOrientation(QPageLayout::Landscape);
        druck.drucken(drucker);
        const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // Without pdftotext the test fails instead of being skipped, so the tool is a requirement
        // for running it.
        QVERIFY2(!programm.isEmpty(), "pdftotext missing: scripts/deps installs poppler-utils");
        QProcess p;
        // The final "-" sends the text to standard output, and "-layout" keeps the page
        // arrangement. UTF-8 is requested because the result is decoded as such below.
        p.start(programm, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), datei,
                           QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Energie[Wh]")) && text.contains(QStringLiteral("Reserve[%]")),
                 qPrintable(text));
        // The hidden price must be missing from the print too, which shows that the column list is
        // obeyed and not just extended.
        QVERIFY2(!text.contains(QStringLiteral("Preis[€]")), qPrintable(text));
        QVERIFY2(text.contains(f->text(1, 12)), qPrintable(text));
        QVERIFY2(text.contains(f->text(1, 13)), qPrintable(text));
    }
};

ZELLOMAT_TESTMAIN(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    // The test object comes after the application because its windows need one, and being declared
    // later it is also destroyed first.
    WeitereSpaltenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "weitere_spalten_test.moc"
