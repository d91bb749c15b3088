// The comparison window: made on first use, follows the grid, its axes, the
// front of the core function in chart and list, a click selecting the row,
// the picture and the remembered geometry.

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineSeries>
#include <QMenuBar>
#include <QScatterSeries>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeWidget>
#include <QValueAxis>
#include <algorithm>

#include "datei/einstellungen.h"
#include "core/tabelle/pareto.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/packs/packmodell.h"
#include "ui/packs/Vergleich.h"

namespace {

// Three types and one other: LiPo 3.7 V, NiMH 1.2 V, NiCd 1.2 V and "-".
std::vector<zelle> gemischteZellen()
{
    zelle leicht = testZelle("Leicht", 3.7F, 800, 10.0F, "LiPo", 8.0F);
    leicht.setGewicht(20.0F);
    zelle schwer = testZelle("Schwer", 3.7F, 2200, 10.0F, "LiPo", 20.0F);
    schwer.setGewicht(50.0F);
    // The zero weight is what achsenAuswahl builds on: it needs at least one grid row without an
    // energy density.
    zelle alt = testZelle("Alt", 1.2F, 1700, 10.0F, "-");
    alt.setGewicht(0.0F);
    return {leicht, schwer, testZelle("Ni", 1.2F, 3000, 10.0F, "NiMH"), testZelle("Cd", 1.2F, 1000, 10.0F, "NiCd"),
            alt};
}

// Returns the point series of the cell types in chart order, which folgtDerTabelle compares by
// name. The front is a scatter series too and can be told apart only by its name "beste Packs";
// the step line drops out because the cast yields null for it.
QList<QScatterSeries*> typSerien(const TVergleich* v)
{
    QList<QScatterSeries*> aus;
    for (QAbstractSeries* s : v->chart()->series()) {
        auto* punkte = qobject_cast<QScatterSeries*>(s);
        if (punkte != nullptr && punkte->name() != QStringLiteral("beste Packs")) aus << punkte;
    }
    return aus;
}

// Finds the overlay that typSerien leaves out. The result is null when the chart has no series of
// that name, so callers check it first.
QScatterSeries* frontSerie(const TVergleich* v)
{
    for (QAbstractSeries* s : v->chart()->series()) {
        if (s->name() == QStringLiteral("beste Packs")) return qobject_cast<QScatterSeries*>(s);
    }
    return nullptr;
}

// Counts the drawn packs. The front points repeat rows that a type series already shows, so
// counting them as well would make the sum exceed the number of grid rows.
int punktAnzahl(const TVergleich* v)
{
    int n = 0;
    for (const QScatterSeries* s : typSerien(v)) n += static_cast<int>(s->count());
    return n;
}

}  // namespace

// Each test gets its own main window: init() builds it and cleanup() destroys it, and the
// comparison window is reached through it. The settings are cleared just once, before the first
// test, so what a window stores can outlive its test; geometrieBleibt relies on stored settings
// surviving a window.
class VergleichTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FensterFixture> f;

    // Goes through the menu action, as a user would. Repeated calls return the same window, so a
    // test may call this again to bring back one that was closed or hidden.
    TVergleich* oeffnen() { return fensterOeffnen<TVergleich>(*f->fenster, "vergleich1"); }

private slots:
    void initTestCase()
    {
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // Test mode has to be on before the settings are opened, otherwise clear() would empty the
        // user's own settings. geometrieBleibt checks that the file lies under ".qttest".
        QStandardPaths::setTestModeEnabled(true);
        Einstellungen::oeffnen().clear();
    }
    void init()
    {
        f = std::make_unique<FensterFixture>();
        // A failed check in init() makes Qt Test skip the test function, so the tests themselves
        // need not ask whether the window is ready.
        QVERIFY(f->bereit);
    }
    void cleanup() { f.reset(); }

    void menuUndErsterAufruf()
    {
        QStringList menues;
        // Every entry of the menu bar must carry a submenu, since menu() returns null for a plain
        // action.
        for (QAction* a : f->fenster->menuBar()->actions()) menues << a->menu()->objectName();
        QCOMPARE(menues, (QStringList{"menuDatei", "Bearbeiten1", "Ansicht1", "Info1"}));
        QCOMPARE(f->w<QMenu>("Ansicht1")->title(), QStringLiteral("Ansicht"));
        auto* eintrag = f->w<QAction>("vergleich1");
        // The comparison covers the order as well as the entries. A submenu appears in actions()
        // through its menuAction(), hence the different last element.
        QCOMPARE(f->w<QMenu>("Ansicht1")->actions(),
                 (QList<QAction*>{eintrag, f->w<QAction>("zellen1"), f->w<QAction>("bedingungen1"),
                                  f->w<QAction>("flugprofil1"), f->w<QAction>("flugverlauf1"),
                                  f->w<QMenu>("weitereSpalten1")->menuAction()}));
        QCOMPARE(eintrag->text(), QStringLiteral("Vergleich..."));
        QCOMPARE(eintrag->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));

        // Nothing of the chart exists before the first use.
        QVERIFY(f->fenster->vergleichsfenster() == nullptr);
        QVERIFY(f->fenster->findChild<QChart*>() == nullptr);
        TVergleich* v = oeffnen();
        QVERIFY(v != nullptr);
        QCOMPARE(v->objectName(), QStringLiteral("Vergleich"));
        QCOMPARE(v->windowTitle(), QStringLiteral("Zellomat – Vergleich"));
        QVERIFY(v->isVisible() && v->isWindow() && !v->isModal());
        // Equal minimum and maximum sizes would mean a window that cannot be resized.
        QVERIFY(v->minimumSize() != v->maximumSize());
        // The main window stays usable beside it.
        QVERIFY(QGuiApplication::modalWindow() == nullptr);
        f->berechne();
        v->close();
        // This compares pointers: closing may only hide the window. If it were deleted on closing,
        // the next call would have to make another one.
        QCOMPARE(oeffnen(), v);
    }

    void achsenAuswahl()
    {
        TVergleich* v = oeffnen();
        auto* x = v->findChild<QComboBox*>(QStringLiteral("cb_xAchse"));
        auto* y = v->findChild<QComboBox*>(QStringLiteral("cb_yAchse"));
        QVERIFY(x && y);
        // The last eleven entries are extra columns from the "Weitere Spalten" menu and can be
        // chosen without being ticked there. That menu has a twelfth, "Grenze", which is not
        // offered as an axis.
        const QStringList erwartet{"Kapazität[mAh]",  "Gewicht[g]", "Ulast[V]",       "Idauer[A]",   "Ikurz[A]",
                                   "Entladezeit[min]", "Preis[€]",  "Preis/Ah[€/Ah]", "Energie[Wh]", "Energiedichte[Wh/kg]",
                                   "Leistung[W]",      "Verlust[W]", "Wirkungsgrad[%]", "Erwärmung[K]", "Reserve[%]",
                                   "Flugzeit[min]",    "Rest[%]",    "Umin[V]",         "Tmax[°C]"};
        for (QComboBox* box : {x, y}) {
            QStringList texte;
            for (int i = 0; i < box->count(); ++i) texte << box->itemText(i);
            QCOMPARE(texte, erwartet);
        }
        // These defaults are the reason for the 3 and 8 in the paretoFront calls of the other
        // tests: column 3 is the weight, column 8 the discharge time.
        QCOMPARE(x->currentText(), QStringLiteral("Gewicht[g]"));
        QCOMPARE(y->currentText(), QStringLiteral("Entladezeit[min]"));

        f->zellenSetzen(gemischteZellen());
        f->berechne();
        // Both axes are fetched once and read again after the boxes change. The chart therefore
        // has to keep its axis objects and retitle them; if it replaced them, these pointers would
        // be stale.
        auto* achseX = qobject_cast<QValueAxis*>(v->chart()->axes(Qt::Horizontal).constFirst());
        auto* achseY = qobject_cast<QValueAxis*>(v->chart()->axes(Qt::Vertical).constFirst());
        QCOMPARE(achseX->titleText(), QStringLiteral("Gewicht[g]"));
        QCOMPARE(achseY->titleText(), QStringLiteral("Entladezeit[min]"));
        QVERIFY(v->chart()->localizeNumbers());
        QCOMPARE(v->chart()->locale().decimalPoint(), QString(QLatin1Char(dezimaltrenner())));

        // Changing the box must be enough to redraw the chart; no calculation or grid refresh
        // follows before the checks.
        y->setCurrentIndex(y->findText(QStringLiteral("Energiedichte[Wh/kg]")));
        QCOMPARE(achseY->titleText(), QStringLiteral("Energiedichte[Wh/kg]"));
        QCOMPARE(v->spalteY(), spalteEnergiedichte);
        // The "-" cell weighs nothing: its packs have no energy density.
        const PackAnsicht& a = f->fenster->packModell().ansicht();
        const auto dichte = angezeigteWerte(a, spalteEnergiedichte);
        const auto mitDichte = std::count_if(dichte.begin(), dichte.end(), [](const auto& w) { return w.has_value(); });
        // Strictly fewer, so that the next check means something: if every row had a value, a
        // chart that drew rows without one would pass as well.
        QVERIFY(mitDichte < a.zeilen());
        QCOMPARE(punktAnzahl(v), static_cast<int>(mitDichte));
        QCOMPARE(v->front(), paretoFront(a, 3, spalteEnergiedichte));

        // Only X changes here, so the front has to be worked out anew from column 9 against the Y
        // column chosen before.
        x->setCurrentIndex(x->findText(QStringLiteral("Preis[€]")));
        QCOMPARE(achseX->titleText(), QStringLiteral("Preis[€]"));
        QCOMPARE(v->front(), paretoFront(a, 9, spalteEnergiedichte));
        // The axis holds every shown price.
        for (const auto& preis : angezeigteWerte(a, 9)) QVERIFY(achseX->min() < *preis && *preis < achseX->max());
    }

    void folgtDerTabelle()
    {
        MeldungsRekorder rekorder;
        TVergleich* v = oeffnen();
        // With no rows the title serves as the hint; it is empty again as soon as there are
        // points.
        QCOMPARE(v->chart()->title(), QStringLiteral("Die Tabelle zeigt keine Packs."));
        QCOMPARE(punktAnzahl(v), 0);

        f->zellenSetzen(gemischteZellen());
        f->berechne();
        const int alle = f->fenster->packModell().ansicht().zeilen();
        QVERIFY(alle > 5);
        // One point for each row, the weightless packs included: on the weight axis 0 is a value
        // like any other, while for the energy density it leaves the pack without one.
        QCOMPARE(punktAnzahl(v), alle);
        QVERIFY(v->chart()->title().isEmpty());
        QStringList namen;
        for (const QScatterSeries* s : typSerien(v)) namen << s->name();
        // The series order is fixed and does not follow the cells, which begin with LiPo. The cell
        // of type "-" ends up under "andere".
        QCOMPARE(namen, (QStringList{"NiCd", "NiMH", "LiPo", "andere"}));

        // The type boxes act at the next refresh, for grid and chart alike.
        f->ankreuzen(f->w<QCheckBox>("cb_LiPo"));
        f->ankreuzen(f->w<QCheckBox>("cb_andere"));
        // Still the old count, because the boxes alone change nothing. The refresh comes with the
        // mouse release in the grid on the next line.
        QCOMPARE(punktAnzahl(v), alle);
        f->zelleLoslassen(1, 0);
        const int ohne = f->fenster->packModell().ansicht().zeilen();
        QVERIFY(ohne < alle);
        QCOMPARE(punktAnzahl(v), ohne);
        namen.clear();
        for (const QScatterSeries* s : typSerien(v)) namen << s->name();
        // A type without rows gets no series at all, rather than an empty one.
        QCOMPARE(namen, (QStringList{"NiCd", "NiMH"}));

        // Sorting refreshes: the front names the new rows.
        f->kopfLoslassen(3);
        QCOMPARE(v->front(), paretoFront(f->fenster->packModell().ansicht(), 3, 8));

        // Loading empties the grid, and so the chart.
        f->zellenLaden({testZelle("Z", 1.2F, 2000, 20.0F)});
        QCOMPARE(f->fenster->packModell().ansicht().zeilen(), 0);
        QCOMPARE(punktAnzahl(v), 0);
        QVERIFY(v->front().empty());
        QCOMPARE(v->chart()->title(), QStringLiteral("Die Tabelle zeigt keine Packs."));

        // Hidden, it catches up when shown again.
        v->hide();
        // No calculation has run since the other cell was loaded, yet the refresh brings rows
        // back: the count expected below is again that of the earlier packs with two types
        // filtered out.
        f->zelleLoslassen(1, 0);
        QCOMPARE(oeffnen(), v);
        QCOMPARE(punktAnzahl(v), ohne);
        QVERIFY(rekorder.fehler.isEmpty());
    }

    void frontInDiagrammUndListe()
    {
        TVergleich* v = oeffnen();
        f->zellenSetzen(gemischteZellen());
        f->berechne();
        // This is a reference to the live view, and the front holds row numbers into it. Nothing
        // may sort or refresh the grid between here and the last comparison.
        const PackAnsicht& a = f->fenster->packModell().ansicht();
        const std::vector<int> erwartet = paretoFront(a, 3, 8);
        // The step line checks below read the first two front points, so a front of one would run
        // past the end of the list.
        QVERIFY(erwartet.size() >= 2);
        QCOMPARE(v->front(), erwartet);

        QScatterSeries* punkte = frontSerie(v);
        QVERIFY(punkte != nullptr);
        const auto x = angezeigteWerte(a, 3);
        const auto y = angezeigteWerte(a, 8);
        QList<QPointF> soll;
        // Rows on the front have a value on both axes, so the values are read without a check.
        for (int z : erwartet) soll << QPointF(*x[static_cast<std::size_t>(z)], *y[static_cast<std::size_t>(z)]);
        QCOMPARE(punkte->points(), soll);

        // The step line runs through the front in X order and turns at the
        // corner both neighbours beat (lighter is better, longer is better).
        QLineSeries* linie = nullptr;
        for (QAbstractSeries* s : v->chart()->series())
            if (s->type() == QAbstractSeries::SeriesTypeLine) linie = qobject_cast<QLineSeries*>(s);
        QVERIFY(linie != nullptr);
        const QList<QPointF> stufen = linie->points();
        // Between each pair of neighbours lies one corner, so n front points make 2n - 1 line
        // points. With three of them the line has five: the packs at 0, 2 and 4, the corners at 1
        // and 3.
        QCOMPARE(stufen.size(), 2 * soll.size() - 1);
        for (qsizetype i = 0; i < soll.size(); ++i) QCOMPARE(stufen[2 * i], soll[i]);
        // The corner takes X from the heavier pack and Y from the shorter time. For example, packs
        // at (20, 6) and (50, 15) give the corner (50, 6).
        QCOMPARE(stufen[1], QPointF(soll[1].x(), std::min(soll[0].y(), soll[1].y())));

        auto* liste = v->findChild<QTreeWidget*>(QStringLiteral("frontListe"));
        QVERIFY(liste != nullptr);
        QCOMPARE(liste->topLevelItemCount(), static_cast<int>(erwartet.size()));
        QCOMPARE(liste->headerItem()->text(2), QStringLiteral("Gewicht[g]"));
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            const int z = erwartet[static_cast<std::size_t>(i)];
            const QTreeWidgetItem* e = liste->topLevelItem(i);
            // The list follows the order of the front and shows the grid's own texts. Row 0 of
            // f->text() is the heading, so the grid row z is read at z + 1.
            QCOMPARE(e->text(0), f->text(z + 1, 0));
            QCOMPARE(e->text(1), f->text(z + 1, 1));
            QCOMPARE(e->text(2), f->text(z + 1, 3));
            QCOMPARE(e->text(3), f->text(z + 1, 8));
        }
        // The tooltip: name, arrangement, both values with units.
        const int z0 = erwartet.front();
        QCOMPARE(v->tooltipText(z0), f->text(z0 + 1, 0) + " " + f->text(z0 + 1, 1) + "\nGewicht[g]: " +
                                         f->text(z0 + 1, 3) + "\nEntladezeit[min]: " + f->text(z0 + 1, 8));
    }

    void klickWaehltZeile()
    {
        TVergleich* v = oeffnen();
        f->zellenSetzen(gemischteZellen());
        f->berechne();
        auto* auswahl = f->tabelle()->selectionModel();

        // A line of the list.
        auto* liste = v->findChild<QTreeWidget*>(QStringLiteral("frontListe"));
        QTreeWidgetItem* letzter = liste->topLevelItem(liste->topLevelItemCount() - 1);
        // Each list line carries its grid row as user data in column 0; the click is resolved
        // through that and not through the position in the list.
        const int zeile = letzter->data(0, Qt::UserRole).toInt();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(letzter).center());
        QCOMPARE(auswahl->selectedRows().size(), 1);
        QCOMPARE(auswahl->selectedRows().constFirst().row(), zeile);

        // A point of a type series, clicked where the chart draws it.
        QScatterSeries* serie = typSerien(v).constLast();
        const QPointF punkt = serie->points().constLast();
        const int ziel = v->zeileVon(serie, punkt);
        // The point must belong to another row than the one just selected, otherwise the second
        // click could do nothing and still pass.
        QVERIFY(ziel >= 0 && ziel != zeile);
        // Until the chart has been laid out its plot area has no width, and mapping a value to a
        // position would give no usable place to click.
        QTRY_VERIFY(v->chart()->plotArea().width() > 0);
        // Three coordinate systems are crossed: from axis values to the chart, which lies at the
        // origin of the view's scene, and from the scene to pixels of the viewport.
        const QPoint pos = v->chartView()->mapFromScene(v->chart()->mapToPosition(punkt, serie));
        QTest::mouseClick(v->chartView()->viewport(), Qt::LeftButton, {}, pos);
        QTRY_COMPARE(auswahl->selectedRows().size(), 1);
        QCOMPARE(auswahl->selectedRows().constFirst().row(), ziel);

        // Hovering another point shows its tooltip. Offscreen, synthetic
        // mouse moves reach no hover handler of the chart, so the series
        // reports the hover itself.
        const QPointF anderer = serie->points().constFirst();
        const int unter = v->zeileVon(serie, anderer);
        emit serie->hovered(anderer, true);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), v->tooltipText(unter));
        emit serie->hovered(anderer, false);
        // Qt hides a tooltip after a short delay, so this has to wait.
        QTRY_VERIFY(!QToolTip::isVisible());
        // Hovering must leave the selection alone: the current row is still the clicked one.
        QCOMPARE(f->tabelle()->currentIndex().row(), ziel);
        // Selecting from the chart also has to scroll the grid so that the row can be seen.
        QVERIFY(f->tabelle()->viewport()->rect().intersects(f->tabelle()->visualRect(auswahl->selectedIndexes().first())));
    }

    void bildSpeichern()
    {
        MeldungsRekorder rekorder;
        TVergleich* v = oeffnen();
        f->zellenSetzen(gemischteZellen());
        f->berechne();
        QTemporaryDir ordner;
        // The ending decides the format regardless of case, which is why "bild.SVG" must give an
        // SVG as well.
        for (const char* name : {"bild.png", "bild.svg", "bild.SVG"}) {
            const QString pfad = ordner.filePath(QString::fromLatin1(name));
            QVERIFY(v->bildSpeichern(pfad));
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::ReadOnly));
            const QByteArray inhalt = datei.readAll();
            // The PNG branch looks for the signature at the start of the file. The SVG branch asks
            // for the closing tag too, since a file cut short would still contain the opening one.
            if (pfad.endsWith(QStringLiteral(".png")))
                QVERIFY(inhalt.startsWith("\x89PNG"));
            else
                QVERIFY(inhalt.contains("<svg") && inhalt.contains("</svg>"));
        }
        QVERIFY(rekorder.fehler.isEmpty());
        // The folder "fehlt" is never created, so the file cannot be opened for writing. The call
        // has to return false and report exactly one error.
        const QString fehlt = ordner.filePath(QStringLiteral("fehlt/bild.png"));
        QVERIFY(!v->bildSpeichern(fehlt));
        QCOMPARE(rekorder.fehler.size(), 1);
        QVERIFY(rekorder.fehler.first().startsWith(QStringLiteral("Die Datei „") + fehlt +
                                                    QStringLiteral("“ konnte nicht gespeichert werden: ")));
        // One full stop, as for every file message.
        QVERIFY(rekorder.fehler.first().endsWith(QLatin1Char('.')));
        QVERIFY(!rekorder.fehler.first().endsWith(QStringLiteral("..")));
    }

    void bildSpeichernDialog()
    {
        MeldungsRekorder rekorder;
        TVergleich* v = oeffnen();
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("dialog.svg"));
        bool gezeigt = false;
        // The prepared answer must be in place before the button is clicked. The function receives
        // the dialog, and the path it returns counts as the user's choice.
        DateiDialog::antwortVorgeben([&](DateiDialog& d) {
            gezeigt = true;
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // QVERIFY and QCOMPARE leave the function with a bare return, which a lambda returning
            // a QString does not allow. The inner lambda returns nothing, so a failed check ends
            // only that one.
            [&] {
                QVERIFY(name != nullptr);
                QCOMPARE(name->text(), QStringLiteral("vergleich.png"));
            }();
            return pfad;
        });
        v->findChild<QPushButton*>(QStringLiteral("pb_bildSpeichern"))->click();
        QVERIFY(gezeigt);
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // The dialog suggested a PNG name, but the chosen path ends in ".svg": the format follows
        // the choice.
        QVERIFY(datei.readAll().contains("<svg"));
        QVERIFY(rekorder.fehler.isEmpty());
    }

    void geometrieBleibt()
    {
        TVergleich* v = oeffnen();
        // Inside the offscreen screen (800 wide): a place off it would be moved back.
        const QRect gewuenscht(60, 120, 700, 450);
        v->setGeometry(gewuenscht);
        QTRY_COMPARE(v->geometry().size(), gewuenscht.size());
        // The geometry actually reached is the one to compare with, since the window system may
        // place the window differently from what was asked.
        const QRect vorher = v->geometry();
        v->close();
        // The old window must be gone before the new one is built. A plain assignment would
        // construct the new one first, before the old one had finished with the settings. From
        // here until it is set again, v points to a deleted window.
        f.reset();
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
        v = oeffnen();
        QCOMPARE(v->geometry(), vorher);
        // Only the test area was written.
        QVERIFY(Einstellungen::oeffnen().fileName().contains(
            QStringLiteral(".qttest")));
    }
};

ZELLOMAT_QTEST(VergleichTest)
#include "vergleich_test.moc"
