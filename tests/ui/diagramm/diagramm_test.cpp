// The comparison chart as something to show: fixed colours per type, tick
// labels with the digits the range needs, the front's names, one selection
// in grid, chart and list, a list that fits, a window on screen, and the
// picture and print with their title. Runs in German (C and de_DE) and
// English (en_US, ZELLOMAT_SPRACHE=en).

#include <QAction>
#include <QLabel>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLegend>
#include <QLegendMarker>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScreen>
#include <QSet>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QValueAxis>
#include <QXYSeries>
#include <QLineEdit>
#include <algorithm>
#include <numeric>

#include "datei/einstellungen.h"
#include "core/tabelle/pareto.h"
#include "core/text/spalten.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/packs/PackDruck.h"
#include "ui/packs/packmodell.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/gemeinsam/Fensterplatz.h"
#include "ui/packs/Vergleich.h"
#include "ui/packs/VergleichsDiagramm.h"

namespace {

// Only the exact value en counts. An unset variable reads as an empty string and so selects the
// German expectations. The expected texts below branch on this, so it must agree with the language
// that initTestCase sets up.
bool englisch() { return qEnvironmentVariable("ZELLOMAT_SPRACHE") == QLatin1String("en"); }

// The fixed colours, as a user sees them in every run and language.
const QColor nicd(0xE6, 0x9F, 0x00);
// farbenFest compares these four with series colours, legend brushes and swatch pixels, so a new
// chart colour has to be entered here too.
const QColor nimh(0x00, 0x9E, 0x73);
const QColor lipo(0x00, 0x72, 0xB2);
// Shared by every type that is not one of the three above; in gemischteZellen these are "-" and
// "Pb".
const QColor andere(0xCC, 0x79, 0xA7);

QString andereName() { return englisch() ? QStringLiteral("other") : QStringLiteral("andere"); }

// LiPo 3.7 V, NiMH and NiCd 1.2 V, and two types of the "andere" group.
std::vector<zelle> gemischteZellen()
{
    // The two LiPo cells trade weight against capacity: 800 mAh at 20 g and 2200 mAh at 50 g. Cell
    // for cell neither beats the other in both, which suits the tests that want a front of two or
    // more packs.
    zelle leicht = testZelle("Leicht", 3.7F, 800, 10.0F, "LiPo", 8.0F);
    leicht.setGewicht(20.0F);
    zelle schwer = testZelle("Schwer", 3.7F, 2200, 10.0F, "LiPo", 20.0F);
    schwer.setGewicht(50.0F);
    // The types come in another order here than the NiCd, NiMH, LiPo, andere that farbenFest
    // expects of the series, so that test can tell a fixed order from one taken from the input.
    return {leicht, schwer, testZelle("Ni", 1.2F, 3000, 10.0F, "NiMH"), testZelle("Cd", 1.2F, 1000, 10.0F, "NiCd"),
            testZelle("Alt", 1.2F, 1700, 10.0F, "-"), testZelle("Blei", 2.0F, 1200, 10.0F, "Pb")};
}

// Visible texts of the chart's scene that lie below the plot area and read
// as numbers: the X axis's tick labels, left to right.
QStringList xTicks(const QChart* chart)
{
    // Takes one optional decimal part with point or comma, since the runs use different locales:
    // "12.5" and "12,5" match, "1s1p" does not.
    static const QRegularExpression zahl(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
    QList<QGraphicsTextItem*> treffer;
    // Needs a chart that already sits in a view, because the items come from its scene.
    for (QGraphicsItem* item : chart->scene()->items()) {
        // The cast gives null for items of another class. That also drops the name labels, which
        // are QGraphicsSimpleTextItem and not QGraphicsTextItem.
        auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (text == nullptr || !text->isVisible() || !zahl.match(text->toPlainText()).hasMatch()) continue;
        // Scene coordinates grow downwards, so a larger y lies below the plot area. This keeps out
        // the numbers that stand beside it on the Y axis.
        if (text->sceneBoundingRect().center().y() > chart->mapToScene(chart->plotArea().bottomLeft()).y())
            treffer << text;
    }
    // The scene returns its items in stacking order, which says nothing about their place, so they
    // are put in order by their horizontal centre.
    std::sort(treffer.begin(), treffer.end(), [](const QGraphicsTextItem* a, const QGraphicsTextItem* b) {
        return a->sceneBoundingRect().center().x() < b->sceneBoundingRect().center().x();
    });
    QStringList aus;
    for (const QGraphicsTextItem* t : treffer) aus << t->toPlainText();
    return aus;
}

// Words of the German texts the comparison window, its picture and the
// prints can show; the German column headers are added from the table.
const QStringList deutscheWoerter{
    "Vergleich", "Achse",  "Namen", "zeigen",     "Bildgröße", "Bild",    "speichern", "Drucken",   "Druckvorschau",
    "beste",     "andere", "über",  "Leerlauf",   "Spannung",  "bis",     "Strom",     "Zellentypen", "keine",
    "Seite",     "von",    "Tabelle", "zeigt",    "Kein",      "gezeigtes", "Werte",   "für",       "beide",
    "Größen",    "Größe",  "gespeicherten", "Bildes", "Pixeln", "ohne",  "Typ"};
// The same in both languages.
const QStringList gleicheWoerter{"Name", "Packs", "NiCd", "NiMH", "LiPo", "min", "max", "mAh", "Wh", "kg", "Ah",
                                 "V",    "A",     "W",    "K",    "g",    "U",   "PNG", "SVG", "Zellomat",
                                 // The flight columns' symbols and unit, the same in both languages.
                                 "Umin", "Tmax", "C"};

// The German words in a text, each once.
QStringList deutscheIn(const QString& text)
{
    // The set is built in three steps: the fixed words, then the words of the German column
    // headers, then the removal of words that English uses as well.
    QSet<QString> deutsch(deutscheWoerter.begin(), deutscheWoerter.end());
    for (int s = 0; s < spaltenGesamt; ++s) {
        // A word is a run of letters, umlauts included, so "Gewicht[g]" gives "Gewicht" and "g".
        // Digits and brackets only separate.
        static const QRegularExpression wort(QStringLiteral("\\p{L}+"));
        const QString kopf = ausCp1252(spaltenKopf(s, Sprache::deutsch));
        for (auto it = wort.globalMatch(kopf); it.hasNext();) deutsch.insert(it.next().captured());
    }
    // Has to follow the loop over the headers, because they bring in units such as "g" or "min"
    // that would otherwise count as German in an English text.
    for (const QString& w : gleicheWoerter) deutsch.remove(w);
    QStringList gefunden;
    static const QRegularExpression wort(QStringLiteral("\\p{L}+"));
    for (auto it = wort.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        // A word with an umlaut or ß counts as German even if no list has it, so new German texts
        // can be caught without extending the lists.
        const bool umlaut = w.contains(QRegularExpression(QStringLiteral("[äöüÄÖÜß]")));
        // Whole words are compared, with upper and lower case distinct. The result keeps the order
        // of first appearance, which the last check of keinDeutschImEnglischen relies on.
        if ((deutsch.contains(w) || umlaut) && !gefunden.contains(w)) gefunden << w;
    }
    return gefunden;
}

// A file that cannot be opened gives an empty string, so the callers' contains() checks fail
// instead of passing unnoticed.
QString dateiText(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
}

}  // namespace

// Each test works on its own main window in f, built by init and dropped by cleanup. The stored
// settings outlive the windows: neuesFenster uses that to check what is remembered, and a test
// that changes such a setting puts it back before it ends.
class DiagrammTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FensterFixture> f;

    TVergleich* oeffnen() { return fensterOeffnen<TVergleich>(*f->fenster, "vergleich1"); }
    TVergleich* mitPacks()
    {
        // The comparison window is opened before there are any packs, so its chart and list have
        // to follow the later computation by themselves.
        TVergleich* v = oeffnen();
        f->zellenSetzen(gemischteZellen());
        f->berechne();
        return v;
    }
    void neuesFenster()
    {
        // Assigning alone would build the new window while the old one still lives. The reset
        // destroys the old one first, as a restart of the program would.
        f.reset();
        f = std::make_unique<FensterFixture>();
        // A failing QVERIFY returns from this helper only; the calling test goes on.
        QVERIFY(f->bereit);
    }
    // Grid row 0 is the header, so pack row 0 is grid row 1. The name is made of the first two
    // columns with a space between them.
    QString packName(int zeile) const { return f->text(zeile + 1, 0) + QLatin1Char(' ') + f->text(zeile + 1, 1); }
    QTreeWidget* liste(TVergleich* v) const { return v->findChild<QTreeWidget*>(QStringLiteral("frontListe")); }
    // Gives the pack row stored with the selected entry, not its position in the list. No
    // selection, or more than one, gives -1.
    int listenAuswahl(TVergleich* v) const
    {
        const auto gewaehlt = liste(v)->selectedItems();
        return gewaehlt.size() == 1 ? gewaehlt.constFirst()->data(0, Qt::UserRole).toInt() : -1;
    }
    // The current index can stay set after the selection is cleared, so a row counts only if it is
    // both current and selected; otherwise the result is -1.
    int tabellenAuswahl() const
    {
        const QItemSelectionModel* auswahl = f->tabelle()->selectionModel();
        const QModelIndex i = auswahl->currentIndex();
        return i.isValid() && auswahl->isSelected(i) ? i.row() : -1;
    }
    // Where the chart draws a pack's point, in the chart's coordinates.
    static QPointF punktOrt(TVergleich* v, int zeile)
    {
        // Tries the points of all scatter series and asks the window which pack row each belongs
        // to; the first hit is mapped to a position. Line series drop out through the null cast.
        for (QAbstractSeries* s : v->chart()->series()) {
            auto* serie = qobject_cast<QScatterSeries*>(s);
            if (serie == nullptr) continue;
            for (const QPointF& p : serie->points())
                if (v->zeileVon(serie, p) == zeile) return v->chart()->mapToPosition(p, serie);
        }
        // Stands for a pack that has no point in the chart.
        return {-1, -1};
    }
    static void markeBei(TVergleich* v, int zeile)
    {
        // The marker's pos() is compared with the point's place in chart coordinates, and less
        // than one pixel of distance is accepted to allow for rounding.
        const QGraphicsRectItem* marke = v->diagramm()->markierung();
        // Keeps processing events until the marker shows or the time runs out, as it may appear
        // only after the chart has been laid out.
        QTRY_VERIFY(marke->isVisible());
        const QPointF soll = punktOrt(v, zeile);
        QVERIFY2(QLineF(marke->pos(), soll).length() < 1.0, qPrintable(QStringLiteral("row %1").arg(zeile)));
    }

private slots:
    void initTestCase()
    {
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // Switched on before the settings are opened for the first time, so that QStandardPaths
        // already points to its test locations when the next line clears them.
        QStandardPaths::setTestModeEnabled(true);
        Einstellungen::oeffnen().clear();
        // Set once, before any window exists. One run therefore tests one language, and the other
        // needs its own run.
        spracheEinrichten(*QCoreApplication::instance());
    }
    void init()
    {
        // Every test starts at the window's default size and place.
        Einstellungen::oeffnen().remove(QStringLiteral("Vergleich/geometrie"));
        // Built after the geometry is removed, since a window may read its stored place on
        // opening. The other settings are left as the previous test left them.
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
    }
    // Qt Test calls this after a failed test as well, so no window is carried over into the next
    // one.
    void cleanup() { f.reset(); }

    // Two runs with the types in different orders: every type keeps its
    // colour in series, legend and list; every other type is "andere".
    void farbenFest()
    {
        // The second run reverses the cells: the types then start with "Pb" and "-" instead of
        // LiPo, yet the expected names and colours stay the same.
        for (int lauf = 0; lauf < 2; ++lauf) {
            std::vector<zelle> zellen = gemischteZellen();
            if (lauf == 1) std::reverse(zellen.begin(), zellen.end());
            TVergleich* v = oeffnen();
            f->zellenSetzen(zellen);
            f->berechne();
            QStringList namen;
            QList<QColor> farben;
            for (QAbstractSeries* s : v->chart()->series()) {
                auto* serie = qobject_cast<QScatterSeries*>(s);
                // The front is a scatter series too, but it stands for no type, so it must be
                // skipped or it would appear as a fifth name.
                if (serie == nullptr || serie == v->diagramm()->frontSerie()) continue;
                namen << serie->name();
                farben << serie->color();
                const auto marken = v->chart()->legend()->markers(serie);
                QCOMPARE(marken.size(), 1);
                QCOMPARE(marken.constFirst()->brush().color(), serie->color());
            }
            // The outer parentheses keep the commas of the braced list from splitting the macro's
            // arguments.
            QCOMPARE(namen, (QStringList{"NiCd", "NiMH", "LiPo", andereName()}));
            QCOMPARE(farben, (QList<QColor>{nicd, nimh, lipo, andere}));

            // The list's swatch has its point's colour.
            QTreeWidget* l = liste(v);
            // Without entries the loop below would check nothing and still pass.
            QVERIFY(l->topLevelItemCount() > 0);
            const PackAnsicht& a = f->fenster->packModell().ansicht();
            for (int i = 0; i < l->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* e = l->topLevelItem(i);
                // The entry's user data is an index into the packs of the current view, so the
                // type is read from the pack and not from a text in the list.
                const std::string& typ = a.packs[static_cast<std::size_t>(e->data(0, Qt::UserRole).toInt())].akkutypRef();
                const QColor soll = typ == "NiCd" ? nicd : typ == "NiMH" ? nimh : typ == "LiPo" ? lipo : andere;
                // Pixel 5,5 is the middle of the 10 by 10 swatch, away from any border or smoothed
                // edge.
                QCOMPARE(e->icon(0).pixmap(10, 10).toImage().pixelColor(5, 5), soll);
            }
            // The next run starts from a fresh window, so colours handed out in this run cannot
            // carry over.
            neuesFenster();
        }
    }

    // Expected ticks for a largest weight of `bis`, written with a decimal point; tickTexte puts
    // in the system's own. All ticks of an axis share the number of decimals its step needs.
    void tickTexte_data()
    {
        QTest::addColumn<double>("bis");
        QTest::addColumn<QStringList>("ticks");
        QTest::newRow("0-1") << 1.0 << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
        QTest::newRow("0-2.5") << 2.5 << QStringList{"0.0", "0.5", "1.0", "1.5", "2.0", "2.5"};
        // Steps of 2 need no decimals. The axis ends past 7 but before 8, so 6 is the last tick.
        QTest::newRow("0-7") << 7.0 << QStringList{"0", "2", "4", "6"};
        // Steps of 2.5 need one decimal, so the whole numbers carry it too, as in "5.0". The room
        // beyond the last point at 12 takes in the tick at 12.5.
        QTest::newRow("0-12") << 12.0 << QStringList{"0.0", "2.5", "5.0", "7.5", "10.0", "12.5"};
        QTest::newRow("0-200") << 200.0 << QStringList{"0", "50", "100", "150", "200"};
        QTest::newRow("0-1000") << 1000.0 << QStringList{"0", "200", "400", "600", "800", "1000"};
        QTest::newRow("0-20000") << 20000.0 << QStringList{"0", "5000", "10000", "15000", "20000"};
    }
    // The X axis over packs weighing 0 to `bis` grams, as drawn.
    void tickTexte()
    {
        QFETCH(double, bis);
        QFETCH(QStringList, ticks);
        PackAnsicht ansicht;
        // Packs at both ends fix the range and one lies between them: 12 gives 0, 4 and 12 grams.
        for (double g : {0.0, bis / 3, bis}) {
            zelle p = testZelle("P", 3.7F, 1000, 10.0F, "LiPo");
            p.setGewicht(static_cast<float>(g));
            p.setSchaltung("1s1p");
            ansicht.packs.push_back(p);
        }
        ansicht.maxStrom = 10;
        // The chart view takes ownership of the chart, so it is not deleted here.
        auto* diagramm = new VergleichsDiagramm;
        QChartView bild(diagramm);
        // Legend and names are switched off so that the axis labels are what remains to be read
        // around the plot.
        diagramm->legend()->hide();
        diagramm->namenZeigen(false);
        // Column 3, the weight, goes on the X axis and column 2, the capacity, on the Y axis.
        diagramm->fuellen(ansicht, 3, 2);
        bild.resize(800, 400);
        bild.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bild));
        // Tick labels exist only after the first layout, which can come later than the window's
        // exposure.
        QTRY_VERIFY(!xTicks(diagramm).isEmpty());
        const QString trenner = QLocale::system().decimalPoint();
        // With a decimal comma "2.5" becomes "2,5"; ticks without decimals stay as they are.
        for (QString& t : ticks) t.replace(QLatin1Char('.'), trenner);
        QCOMPARE(xTicks(diagramm), ticks);
        // Room beyond the outermost points.
        auto* achse = qobject_cast<QValueAxis*>(diagramm->axes(Qt::Horizontal).constFirst());
        // The lightest pack sits exactly at 0, so room on its left means that the axis starts
        // below zero, although no weight can.
        QVERIFY(achse->min() < 0 && achse->max() > bis);
    }

    void schilderNurFuerDieFront()
    {
        TVergleich* v = mitPacks();
        auto* namen = v->findChild<QCheckBox*>(QStringLiteral("cb_namen"));
        // Names are on by default: initTestCase cleared the settings, and this test switches them
        // on again at its end.
        QVERIFY(namen != nullptr && namen->isChecked());
        QCOMPARE(namen->text(), englisch() ? QStringLiteral("Show names") : QStringLiteral("Namen zeigen"));
        auto* y = v->findChild<QComboBox*>(QStringLiteral("cb_yAchse"));
        // Run time first, then capacity, so the labels are checked on two different fronts.
        for (int spalteY : {8, 2}) {
            y->setCurrentIndex(y->findData(spalteY));
            QStringList soll;
            // The expected names keep the order of the front, which the comparison below depends
            // on.
            for (int z : v->front()) soll << packName(z);
            QVERIFY(soll.size() >= 2);
            // Labels are placed once the chart has laid out its plot area.
            const auto gezeigteNamen = [&] {
                // Reads the labels afresh on each call, because the QTRY macros evaluate their
                // condition repeatedly while the chart is still placing them.
                QStringList namen;
                for (const QGraphicsSimpleTextItem* s : v->diagramm()->namensSchilder())
                    if (s->isVisible()) namen << s->text();
                return namen;
            };
            QTRY_VERIFY(v->chart()->plotArea().width() > 0);
            // Only front packs are named, in the front's order; a label with
            // no free place is left out (the point's tooltip names it).
            QTRY_VERIFY(!gezeigteNamen().isEmpty());
            // Checks that the shown names are a subsequence of the front. With a front of A, B, C
            // the labels A, C pass, as B is merely skipped; C, A fail, because A was already
            // dropped in the search for C.
            QStringList rest = soll;
            for (const QString& name : gezeigteNamen()) {
                while (!rest.isEmpty() && rest.constFirst() != name) rest.removeFirst();
                QVERIFY2(!rest.isEmpty(), qPrintable(name));
                // Uses up the matched name, so a label shown twice needs two front packs of that
                // name.
                rest.removeFirst();
            }
            QList<QRectF> flaechen;
            const QRectF plot = v->chart()->plotArea();
            // The label's own rectangle is mapped to its parent's coordinates, so that it can be
            // compared with the plot area and with the other labels.
            for (const QGraphicsSimpleTextItem* s : v->diagramm()->namensSchilder())
                if (s->isVisible()) flaechen << s->mapRectToParent(s->boundingRect());
            // Few labels, room enough: none covers another, all in the plot.
            for (qsizetype i = 0; i < flaechen.size(); ++i) {
                QVERIFY(plot.contains(flaechen[i]));
                for (qsizetype j = i + 1; j < flaechen.size(); ++j) QVERIFY(!flaechen[i].intersects(flaechen[j]));
            }
        }

        // Off, and remembered off.
        namen->click();
        // Checked without waiting: the click has to hide the labels at once.
        for (const QGraphicsSimpleTextItem* s : v->diagramm()->namensSchilder()) QVERIFY(!s->isVisible());
        // A new main window can know the choice only from the stored settings.
        neuesFenster();
        v = mitPacks();
        namen = v->findChild<QCheckBox*>(QStringLiteral("cb_namen"));
        QVERIFY(!namen->isChecked());
        // Shows that there are packs to name, so the missing labels below come from the switch and
        // not from an empty front.
        QVERIFY(!v->front().empty());
        for (const QGraphicsSimpleTextItem* s : v->diagramm()->namensSchilder()) QVERIFY(!s->isVisible());
        // Also restores the stored choice for the tests that follow.
        namen->click();
        // Each front pack has a label item even when it found no free place; such an item is just
        // not visible.
        QCOMPARE(v->diagramm()->namensSchilder().size(), static_cast<qsizetype>(v->front().size()));
        QTRY_VERIFY(std::any_of(v->diagramm()->namensSchilder().begin(), v->diagramm()->namensSchilder().end(),
                                [](const QGraphicsSimpleTextItem* s) { return s->isVisible(); }));
    }

    // Voltage range and current go into the input fields, the last two columns onto the axes: 3 is
    // weight, 8 run time, 9 price and 2 capacity.
    void schilderFreiAufDerBeispieldatei_data()
    {
        QTest::addColumn<int>("minV");
        QTest::addColumn<int>("maxV");
        QTest::addColumn<int>("strom");
        QTest::addColumn<int>("spalteX");
        QTest::addColumn<int>("spalteY");
        // The dense LiPo cluster at 20-26 V and 60 A, and the defaults.
        QTest::newRow("lipo_gewicht_entladezeit") << 20 << 26 << 60 << 3 << 8;
        // Other axes spread the same packs differently, so the labels have to find other free
        // places.
        QTest::newRow("lipo_preis_kapazitaet") << 20 << 26 << 60 << 9 << 2;
        QTest::newRow("lipo_ulast_idauer") << 20 << 26 << 60 << 5 << 6;
        QTest::newRow("vorgabe_gewicht_entladezeit") << 8 << 12 << 10 << 3 << 8;
    }

    // No label covers a marker, a step of the front or another label; a
    // label with no free place is left out (its point's tooltip names it).
    void schilderFreiAufDerBeispieldatei()
    {
        QFETCH(int, minV);
        QFETCH(int, maxV);
        QFETCH(int, strom);
        QFETCH(int, spalteX);
        QFETCH(int, spalteY);
        TVergleich* v = oeffnen();
        // Loaded after the comparison window is open. The inputs are then set before the
        // computation, which takes its voltage range and current from them.
        f->fenster->dateiLaden(QStringLiteral(ZELLOMAT_BEISPIEL));
        f->w<QLineEdit>("et_minSpannung")->setText(QString::number(minV));
        f->w<QLineEdit>("et_maxSpannung")->setText(QString::number(maxV));
        f->w<QLineEdit>("et_maxStrom")->setText(QString::number(strom));
        f->berechne();
        auto* x = v->findChild<QComboBox*>(QStringLiteral("cb_xAchse"));
        auto* y = v->findChild<QComboBox*>(QStringLiteral("cb_yAchse"));
        x->setCurrentIndex(x->findData(spalteX));
        y->setCurrentIndex(y->findData(spalteY));
        QTRY_VERIFY(v->chart()->plotArea().width() > 0);
        // With fewer than two front packs there would be hardly any labels that could collide.
        QVERIFY(v->front().size() >= 2);

        QList<QRectF> marken;
        QList<QRectF> strecken;
        for (QAbstractSeries* serie : v->chart()->series()) {
            // QScatterSeries is itself a QXYSeries, so it has to be tested first; otherwise the
            // markers would be taken for lines.
            if (auto* punkte = qobject_cast<QScatterSeries*>(serie)) {
                // Each marker counts as the square around its centre: size 10 gives r = 5 and a
                // square of 10 by 10. For a round marker this is slightly stricter than its
                // outline.
                const double r = punkte->markerSize() / 2;
                for (const QPointF& p : punkte->points()) {
                    const QPointF m = v->chart()->mapToPosition(p, punkte);
                    marken << QRectF(m - QPointF(r, r), QSizeF(2 * r, 2 * r));
                }
            } else if (auto* linie = qobject_cast<QXYSeries*>(serie)) {
                const QList<QPointF> p = linie->points();
                // Each pair of neighbouring points gives one stretch, so a line of fewer than two
                // points gives none. A level or upright stretch has a rectangle without height or
                // width, which QRectF never reports as intersecting. Half a pixel is therefore
                // added on every side: y 20 to 20 becomes 19.5 to 20.5.
                for (qsizetype i = 1; i < p.size(); ++i)
                    strecken << QRectF(v->chart()->mapToPosition(p[i - 1], linie), v->chart()->mapToPosition(p[i], linie))
                                    .normalized()
                                    .adjusted(-0.5, -0.5, 0.5, 0.5);
            }
        }
        // Makes sure that the points were really collected, since the loops below would pass on an
        // empty list.
        QVERIFY(static_cast<std::size_t>(marken.size()) > v->front().size());
        QList<QRectF> schilder;
        for (const QGraphicsSimpleTextItem* s : v->diagramm()->namensSchilder())
            if (s->isVisible()) schilder << s->mapRectToParent(s->boundingRect());
        // Leaving out labels is allowed, but leaving out all of them would make the checks below
        // meaningless.
        QVERIFY2(!schilder.isEmpty(), "no label shown");
        const QRectF plot = v->chart()->plotArea();
        for (qsizetype i = 0; i < schilder.size(); ++i) {
            QVERIFY(plot.contains(schilder[i]));
            for (const QRectF& m : marken) QVERIFY(!schilder[i].intersects(m));
            for (const QRectF& st : strecken) QVERIFY(!schilder[i].intersects(st));
            for (qsizetype j = i + 1; j < schilder.size(); ++j) QVERIFY(!schilder[i].intersects(schilder[j]));
        }
    }

    void auswahlImGleichschritt()
    {
        TVergleich* v = mitPacks();
        QTRY_VERIFY(v->chart()->plotArea().width() > 0);
        const int zeilen = f->fenster->packModell().ansicht().zeilen();
        const std::vector<int>& front = v->front();
        int abseits = -1;
        // Finds the first row that is not on the front; abseits stays -1 if every pack is on it.
        for (int z = 0; z < zeilen && abseits < 0; ++z)
            if (std::find(front.begin(), front.end(), z) == front.end()) abseits = z;
        QVERIFY(abseits >= 0 && front.size() >= 2);
        // Nothing is selected yet, so a marker seen later comes from the selections made below.
        QVERIFY(!v->diagramm()->markierung()->isVisible());

        // Grid -> chart and list: a front pack, then one off the front.
        QTest::mouseClick(f->tabelle()->viewport(), Qt::LeftButton, {},
                          f->tabelle()->visualRect(f->modell()->index(front.back(), 0)).center());
        QCOMPARE(tabellenAuswahl(), front.back());
        QCOMPARE(v->markiertePackzeile(), front.back());
        markeBei(v, front.back());
        QCOMPARE(listenAuswahl(v), front.back());
        // Selects by program instead of by mouse; the other two views have to follow in the same
        // way.
        f->fenster->packZeigen(abseits);
        QCOMPARE(v->markiertePackzeile(), abseits);
        markeBei(v, abseits);
        // The list holds front packs only, so a pack off the front leaves it without a selection
        // while the chart still marks the pack.
        QCOMPARE(listenAuswahl(v), -1);

        // List -> grid and chart.
        QTreeWidget* l = liste(v);
        // The list follows the order of the front, so its first entry is front.front().
        QTreeWidgetItem* erster = l->topLevelItem(0);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(erster).center());
        QCOMPARE(tabellenAuswahl(), front.front());
        QCOMPARE(v->markiertePackzeile(), front.front());
        markeBei(v, front.front());

        // Chart point -> grid and list.
        const QPoint ort = v->chartView()->mapFromScene(v->chart()->mapToScene(punktOrt(v, front[1])));
        QTest::mouseClick(v->chartView()->viewport(), Qt::LeftButton, {}, ort);
        // Waits for the result, as the chart may pass a click on only after events have been
        // processed.
        QTRY_COMPARE(tabellenAuswahl(), front[1]);
        QCOMPARE(listenAuswahl(v), front[1]);
        markeBei(v, front[1]);

        // Other packs in the grid drop the selection everywhere.
        f->ankreuzen(f->w<QCheckBox>("cb_LiPo"));
        f->zelleLoslassen(1, 0);
        QTRY_COMPARE(tabellenAuswahl(), -1);
        QCOMPARE(v->markiertePackzeile(), -1);
        QVERIFY(!v->diagramm()->markierung()->isVisible());
        QCOMPARE(listenAuswahl(v), -1);
    }

    // At the window's default size every column shows its texts whole.
    void listenSpaltenPassen()
    {
        TVergleich* v = mitPacks();
        auto* x = v->findChild<QComboBox*>(QStringLiteral("cb_xAchse"));
        auto* y = v->findChild<QComboBox*>(QStringLiteral("cb_yAchse"));
        // The widest pair of headers.
        x->setCurrentIndex(x->findData(spalteEnergiedichte));
        y->setCurrentIndex(y->findData(8));
        QTreeWidget* l = liste(v);
        QTRY_VERIFY(l->viewport()->width() > 0);
        QVERIFY(l->topLevelItemCount() > 0);
        for (int s = 0; s < l->columnCount(); ++s) {
            // The size hint is the width the header needs to show its text whole.
            QVERIFY2(l->columnWidth(s) >= l->header()->sectionSizeHint(s), qPrintable(QString::number(s)));
            for (int i = 0; i < l->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* e = l->topLevelItem(i);
                const int text = l->fontMetrics().horizontalAdvance(e->text(s));
                // Strictly wider than the text, since a cell also needs some margin.
                QVERIFY2(l->columnWidth(s) > text, qPrintable(e->text(s)));
            }
        }
        QTRY_VERIFY(l->header()->length() <= l->viewport()->width());
        // A maximum of 0 means there is nothing to scroll sideways.
        QCOMPARE(l->horizontalScrollBar()->maximum(), 0);
    }

    void platzNeben_data()
    {
        QTest::addColumn<QRect>("haupt");
        QTest::addColumn<QRect>("soll");
        // The screen in this test is 1280 wide and the window 900: starting at 370, right after
        // the main window, it ends at 1270 and fits.
        QTest::newRow("rechts Platz") << QRect(0, 0, 370, 500) << QRect(370, 0, 900, 560);
        // The right side is used up, as 910 + 370 = 1280. On the left 910 - 900 = 10 leaves enough
        // room.
        QTest::newRow("links Platz") << QRect(910, 100, 370, 500) << QRect(10, 100, 900, 560);
        // Neither side has 900 free, so the window is pushed inside the screen: 1280 - 900 = 380
        // across, and 1024 - 560 = 464 down instead of the main window's 479.
        QTest::newRow("kein Platz") << QRect(200, 479, 800, 500) << QRect(380, 464, 900, 560);
    }
    // Beside the main window where there is room, else inside the screen.
    void platzNeben()
    {
        QFETCH(QRect, haupt);
        QFETCH(QRect, soll);
        const QRect schirm(0, 0, 1280, 1024);
        QCOMPARE(Fensterplatz::platzNeben(QSize(900, 560), haupt, schirm), soll);
        // Checks the table itself: an expected place outside the screen would be a mistake in the
        // data.
        QVERIFY(schirm.contains(soll));
        // A screen smaller than the window: the window shrinks to it.
        QCOMPARE(Fensterplatz::platzNeben(QSize(900, 560), haupt, QRect(0, 0, 800, 500)), QRect(0, 0, 800, 500));
    }

    void gemerkterOrtAufDemSchirm_data()
    {
        QTest::addColumn<QPoint>("versatz");
        // Counted from the bottom right corner of the screen: a window of 500 by 300 then sticks
        // out by about 200 to the right and 150 below.
        QTest::newRow("unter dem Rand") << QPoint(-300, -150);
        QTest::newRow("weit weg") << QPoint(4000, 3000);
        QTest::newRow("links oben") << QPoint(-5000, -5000);
    }
    void gemerkterOrtAufDemSchirm()
    {
        QFETCH(QPoint, versatz);
        // Kept as a value, because the window it is asked from is destroyed before the comparison
        // at the end.
        const QRect verfuegbar = f->fenster->screen()->availableGeometry();
        TVergleich* v = oeffnen();
        // An x between -1000 and 0 is an offset from the bottom right corner; other values are
        // absolute positions. So -300 is relative, while 4000 and -5000 are taken as they stand.
        const QPoint ecke = versatz.x() < 0 && versatz.x() > -1000 ? verfuegbar.bottomRight() + versatz : versatz;
        v->setGeometry(QRect(ecke, QSize(500, 300)));
        // Closed and then rebuilt, so that the place comes back from the settings and not from a
        // widget that is still alive.
        v->close();
        neuesFenster();
        v = oeffnen();
        // The frame is checked, not just the content, so the title bar has to be on the screen as
        // well.
        QVERIFY2(verfuegbar.contains(v->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(v->frameGeometry().x())
                                .arg(v->frameGeometry().y())
                                .arg(v->width())
                                .arg(v->height())));
    }

    void bildGroesseUndTitel()
    {
        MeldungsRekorder rekorder;
        TVergleich* v = mitPacks();
        QTemporaryDir ordner;
        const DiagrammTitel titel = v->bildTitel();
        const QString datum = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        QCOMPARE(titel.groessen, englisch() ? QStringLiteral("Run time[min] over Weight[g]")
                                            : QStringLiteral("Entladezeit[min] über Gewicht[g]"));
        // 8 and 12 V are the inputs' defaults, as this test sets none.
        QVERIFY(titel.eingaben.startsWith(englisch() ? QStringLiteral("Open-circuit voltage 8 to 12 V")
                                                     : QStringLiteral("Leerlauf-Spannung 8 bis 12 V")));
        QVERIFY(titel.eingaben.endsWith(QStringLiteral(" · ") + datum));

        // PNG at the default size, a title in its top band.
        QCOMPARE(v->bildGroesse(), QSize(1600, 1000));
        const QString png = ordner.filePath(QStringLiteral("bild.png"));
        QVERIFY(v->bildSpeichern(png));
        QImage bild(png);
        QCOMPARE(bild.size(), QSize(1600, 1000));
        int dunkel = 0;
        // Counts dark pixels in the top left 600 by 40 of the picture. More than 200 of them mean
        // that text was drawn there; what it says is checked in the SVG below.
        for (int yy = 0; yy < 40; ++yy)
            for (int xx = 0; xx < 600; ++xx) dunkel += bild.pixelColor(xx, yy).lightness() < 100 ? 1 : 0;
        QVERIFY(dunkel > 200);

        // SVG keeps its text as text: title, inputs, date and the names.
        const QString svg = ordner.filePath(QStringLiteral("bild.svg"));
        QVERIFY(v->bildSpeichern(svg));
        const QString inhalt = dateiText(svg);
        QVERIFY(inhalt.contains(QStringLiteral("viewBox=\"0 0 1600 1000\"")));
        // The brackets require the title to be the complete text of one element, not split into
        // pieces or drawn as outlines.
        QVERIFY(inhalt.contains(QStringLiteral(">") + titel.groessen + QStringLiteral("<")));
        // The inputs are compared in escaped form, since characters such as & or < cannot stand as
        // they are in SVG text.
        QVERIFY(inhalt.contains(titel.eingaben.toHtmlEscaped()));
        for (int z : v->front()) QVERIFY2(inhalt.contains(packName(z)), qPrintable(packName(z)));

        // Another size, remembered.
        auto* groesse = v->findChild<QComboBox*>(QStringLiteral("cb_bildGroesse"));
        groesse->setCurrentIndex(groesse->findData(QSize(800, 500)));
        // Writes over the first PNG, so the size read next also shows that the file was replaced.
        QVERIFY(v->bildSpeichern(png));
        QCOMPARE(QImage(png).size(), QSize(800, 500));
        neuesFenster();
        // Opened without packs on purpose: the remembered size has to hold for an empty chart too.
        v = oeffnen();
        QCOMPARE(v->bildGroesse(), QSize(800, 500));
        QVERIFY(v->bildSpeichern(svg));
        QVERIFY(dateiText(svg).contains(QStringLiteral("viewBox=\"0 0 800 500\"")));
        groesse = v->findChild<QComboBox*>(QStringLiteral("cb_bildGroesse"));
        // Puts the default size back, as the choice is stored and would reach the next test that
        // checks it.
        groesse->setCurrentIndex(groesse->findData(QSize(1600, 1000)));
        // Messages have been recorded since the start of the test, so a failed save at any step
        // shows up here.
        QVERIFY(rekorder.fehler.isEmpty());
    }

    void druckAufEinerSeite()
    {
        TVergleich* v = mitPacks();
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath(QStringLiteral("vergleich.pdf"));
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        drucker.setPageOrientation(QPageLayout::Landscape);
        v->drucken(drucker);
        const QString text = pdfText(pdf);
        // The extracted text has a form feed at the end of a page, so exactly one means a single
        // page.
        QCOMPARE(text.count(QLatin1Char('\f')), 1);
        QVERIFY2(text.contains(v->bildTitel().groessen), qPrintable(text));
        QVERIFY2(text.contains(f->fenster->packModell().ansicht().zeilen() > 0 ? packName(v->front().front()) : ""),
                 qPrintable(text));

        // The button goes through the print preview.
        bool gesehen = false;
        // The click does not return while the preview is open, so the first function has to act on
        // the dialog from within. It notes the dialog's name and then rejects it, which lets the
        // click finish.
        mitModalemDialog(
            [&](QDialog* d) {
                gesehen = d->objectName() == QStringLiteral("Druckvorschau");
                d->reject();
            },
            [&] { v->findChild<QPushButton*>(QStringLiteral("pb_drucken"))->click(); });
        // Stays false if no dialog came up or if it was a different one.
        QVERIFY(gesehen);
    }

    // The seven pack quantities beyond the grid: on both axes with their
    // titles in the UI language, and fronts in their better directions.
    void weitereGroessen()
    {
        TVergleich* v = mitPacks();
        auto* x = v->findChild<QComboBox*>(QStringLiteral("cb_xAchse"));
        auto* y = v->findChild<QComboBox*>(QStringLiteral("cb_yAchse"));
        const QStringList weitere = englisch()
            ? QStringList{"Energy[Wh]", "Energy density[Wh/kg]", "Power[W]", "Loss[W]", "Efficiency[%]",
                          "Temperature rise[K]", "Headroom[%]"}
            : QStringList{"Energie[Wh]", "Energiedichte[Wh/kg]", "Leistung[W]", "Verlust[W]", "Wirkungsgrad[%]",
                          "Erwärmung[K]", "Reserve[%]"};
        for (QComboBox* box : {x, y}) {
            QStringList texte;
            // The seven quantities are expected as one block in this order, starting with the
            // energy. If it is missing, findData gives -1 and the comparison fails.
            const int energie = box->findData(spalteEnergie);
            for (int i = energie; i < energie + 7; ++i) texte << box->itemText(i);
            QCOMPARE(texte, weitere);
        }

        // Less loss and more power, less heating and more headroom, more
        // efficiency and less weight: the front by its definition.
        const PackAnsicht& a = f->fenster->packModell().ansicht();
        // The two flags tell whether a larger value is the better one on that axis.
        struct Paar {
            int x, y;
            bool xMehr, yMehr;
        };
        for (const Paar& p : {Paar{spalteVerlust, spalteLeistung, false, true},
                              Paar{spalteErwaermung, spalteReserve, false, true},
                              Paar{spalteGewicht, spalteWirkungsgrad, false, true}}) {
            x->setCurrentIndex(x->findData(p.x));
            y->setCurrentIndex(y->findData(p.y));
            const auto wx = angezeigteWerte(a, p.x);
            const auto wy = angezeigteWerte(a, p.y);
            // Strictly better: equal values are better in neither direction.
            const auto besser = [](double a_, double b_, bool mehr) { return mehr ? a_ > b_ : a_ < b_; };
            std::vector<int> soll;
            for (int i = 0; i < a.zeilen(); ++i) {
                const auto ui = static_cast<std::size_t>(i);
                // A pack without a value on one of the axes has no point, so it can neither be on
                // the front nor beat another pack.
                if (!wx[ui] || !wy[ui]) continue;
                bool beherrscht = false;
                // Compares every pack with every other, as a plain check on the window's own
                // front. Comparing a pack with itself does no harm, because it is never strictly
                // better.
                for (std::size_t j = 0; j < wx.size() && !beherrscht; ++j) {
                    if (!wx[j] || !wy[j]) continue;
                    // A pack is beaten if another is no worse on both axes and better on at least
                    // one. Loss 3 at power 30 is beaten by loss 2 at power 30: power is equal,
                    // loss is lower. Two packs with equal values do not beat each other and both
                    // stay.
                    const bool nichtSchlechter = !besser(*wx[ui], *wx[j], p.xMehr) && !besser(*wy[ui], *wy[j], p.yMehr);
                    beherrscht = nichtSchlechter && (besser(*wx[j], *wx[ui], p.xMehr) || besser(*wy[j], *wy[ui], p.yMehr));
                }
                if (!beherrscht) soll.push_back(i);
            }
            std::vector<int> ist = v->front();
            // The window keeps the front in its own order, while soll is built by ascending row,
            // so a sorted copy is compared.
            std::sort(ist.begin(), ist.end());
            QCOMPARE(ist, soll);
            QVERIFY(!soll.empty());
            // The list and the tooltip show the values as the grid does.
            QTreeWidget* l = liste(v);
            // Column 3 of the list holds the quantity chosen for the Y axis.
            QCOMPARE(l->headerItem()->text(3), y->currentText());
            const int z = l->topLevelItem(0)->data(0, Qt::UserRole).toInt();
            const QString wert = ausCp1252(a.text(z, p.y, dezimaltrenner()));
            QVERIFY(!wert.isEmpty());
            QCOMPARE(l->topLevelItem(0)->text(3), wert);
            QVERIFY(v->tooltipText(z).endsWith(y->currentText() + QStringLiteral(": ") + wert));
        }
    }

    // Under English, nothing of the comparison window, its picture and the
    // prints is German.
    void keinDeutschImEnglischen()
    {
        // In a German run every text would be a hit, so the test only makes sense in English.
        if (!englisch()) QSKIP("German UI in this run: the check is for the English one");
        TVergleich* v = oeffnen();
        QStringList texte{v->windowTitle(), v->chart()->title()};
        // Packs whose data are no words of either language.
        std::vector<zelle> zellen = gemischteZellen();
        // The supplier is a word that passes in both languages, so it does not have to be removed
        // from the texts.
        for (zelle& z : zellen) z.setAnbieter("Hobby");
        f->zellenSetzen(zellen);
        f->berechne();
        const auto ohneDaten = [&](QString t) {
            // Cell names such as "Leicht" are data, not part of the interface, and would be
            // reported as German if they stayed in.
            for (const zelle& z : zellen) t.remove(QString::fromLatin1(z.nameRef().c_str()));
            return t;
        };
        for (QWidget* w : v->findChildren<QWidget*>()) {
            if (auto* l = qobject_cast<QLabel*>(w)) texte << l->text();
            if (auto* k = qobject_cast<QAbstractButton*>(w)) texte << k->text();
            if (auto* c = qobject_cast<QComboBox*>(w)) {
                // Every choice is read, not just the current one, so a German entry further down
                // is found too.
                for (int i = 0; i < c->count(); ++i) texte << c->itemText(i);
            }
            texte << w->toolTip();
        }
        QTreeWidget* l = liste(v);
        for (int s = 0; s < l->columnCount(); ++s) texte << l->headerItem()->text(s);
        for (int i = 0; i < l->topLevelItemCount(); ++i) texte << ohneDaten(l->topLevelItem(i)->toolTip(0));
        for (const QLegendMarker* m : v->chart()->legend()->markers()) texte << m->label();
        for (const QAbstractAxis* a : v->chart()->axes()) texte << a->titleText();
        const DiagrammTitel titel = v->bildTitel();
        texte << titel.groessen << titel.eingaben;

        QTemporaryDir ordner;
        const QString vergleich = ordner.filePath(QStringLiteral("vergleich.pdf"));
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(vergleich);
        v->drucken(drucker);
        texte << ohneDaten(pdfText(vergleich));

        // The grid's print, with every column shown.
        const PackModell& m = f->fenster->packModell();
        // All column numbers from 0 up, so that each header gets into the print.
        std::vector<int> spalten(spaltenAnzahl);
        std::iota(spalten.begin(), spalten.end(), 0);
        PackDruck druck(m.ansicht(), spalten, m.trenner(),
                        PackDruck::eingabenZeile(f->fenster->bestand().eingabe(), m.filter()), "12/15/26");
        const QString tabelle = ordner.filePath(QStringLiteral("tabelle.pdf"));
        QPrinter papier(QPrinter::HighResolution);
        papier.setOutputFormat(QPrinter::PdfFormat);
        papier.setOutputFileName(tabelle);
        papier.setPageOrientation(QPageLayout::Landscape);
        druck.drucken(papier);
        const QString druckText = pdfText(tabelle);
        // A result that starts with < is rejected here and shown as the message, instead of being
        // searched as if it were the printed text.
        QVERIFY2(!druckText.startsWith(QLatin1Char('<')), qPrintable(druckText));
        texte << ohneDaten(druckText);

        // The line breaks keep the last word of one text from running into the first word of the
        // next, which would hide both from the search.
        const QString alles = texte.join(QLatin1Char('\n'));
        QVERIFY2(deutscheIn(alles).isEmpty(), qPrintable(deutscheIn(alles).join(QStringLiteral(", "))));
        // The check itself finds German.
        QCOMPARE(deutscheIn(QStringLiteral("Gewicht[g] über Preis · Seite 1")),
                 (QStringList{"Gewicht", "über", "Preis", "Seite"}));
    }
};

ZELLOMAT_QTEST(DiagrammTest)
#include "diagramm_test.moc"
