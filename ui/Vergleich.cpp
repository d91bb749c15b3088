/*
 * Draws the packs of the grid's model as points over two chosen quantities, with the Pareto front
 * as a step line, ringed points and a list. Changes to the grid or the axes go through
 * aktualisieren, which redraws at once or leaves it to the next showEvent. neuZeichnen then
 * rebuilds the front, the points and the list together. Points carry no pack identity, so row
 * numbers are kept in parallel to them and zeileVon looks them up for clicks and tooltips. Those
 * rows are valid only for the model view that was last drawn.
 */
#include "ui/Vergleich.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSettings>
#include <QSplitter>
#include <QSvgGenerator>
#include <QToolTip>
#include <QTreeWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/energie.h"
#include "core/pareto.h"
#include "datei/dateizugriff.h"
#include "ui/DateiDialog.h"
#include "ui/packmodell.h"
#include "ui/plattform.h"

namespace {

constexpr int vorgabeX = 3;  // Gewicht[g]
constexpr int vorgabeY = 8;  // Entladezeit[min]
const QString geometrieSchluessel = QStringLiteral("Vergleich/geometrie");

QSettings einstellungen() { return QSettings(QStringLiteral("Zellomat"), QStringLiteral("Zellomat")); }

// Stores the column number as item data, so spalteX and spalteY do not depend on the order of the
// entries. vorgabe must be one of vergleichsSpalten, otherwise findData gives -1 and nothing is
// selected.
void achsenAuswahl(QComboBox* box, int vorgabe)
{
    for (int spalte : vergleichsSpalten) box->addItem(ausCp1252(kopfText(spalte)), spalte);
    box->setCurrentIndex(box->findData(vorgabe));
}

// Range of the values with a little room, so that no point sits on the frame.
void bereichSetzen(QValueAxis* achse, double min, double max)
{
    // Without any point min is still +infinity and max -infinity; the axis then covers 0 to 1 plus
    // the margin.
    if (min > max) {
        min = 0;
        max = 1;
    }
    double rand = (max - min) * 0.05;
    // Equal values would give an axis of zero length. A single value of 40 gets a margin of max(1,
    // 2) = 2, so 38 to 42 before rounding; a value of 0 gets 1.
    if (rand == 0) rand = std::max(1.0, std::abs(max) * 0.05);
    achse->setRange(min - rand, max + rand);
    achse->applyNiceNumbers();
}

}  // namespace

TVergleich::TVergleich(const PackModell& modell, QWidget* parent) : QWidget(parent), modell_(modell)
{
    setObjectName(QStringLiteral("Vergleich"));
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("Zellomat – Vergleich"));

    xAchse_ = new QComboBox(this);
    xAchse_->setObjectName(QStringLiteral("cb_xAchse"));
    yAchse_ = new QComboBox(this);
    yAchse_->setObjectName(QStringLiteral("cb_yAchse"));
    achsenAuswahl(xAchse_, vorgabeX);
    achsenAuswahl(yAchse_, vorgabeY);
    bildKnopf_ = new QPushButton(tr("Bild speichern..."), this);
    bildKnopf_->setObjectName(QStringLiteral("pb_bildSpeichern"));

    auto* oben = new QHBoxLayout;
    auto* xText = new QLabel(tr("X-Achse:"), this);
    xText->setBuddy(xAchse_);
    auto* yText = new QLabel(tr("Y-Achse:"), this);
    yText->setBuddy(yAchse_);
    oben->addWidget(xText);
    oben->addWidget(xAchse_);
    oben->addSpacing(12);
    oben->addWidget(yText);
    oben->addWidget(yAchse_);
    oben->addStretch();
    oben->addWidget(bildKnopf_);

    chart_ = new QChart;
    chart_->setLocalizeNumbers(true);
    chart_->setLocale(QLocale::system());
    chart_->legend()->setAlignment(Qt::AlignBottom);
    achseX_ = new QValueAxis;
    achseY_ = new QValueAxis;
    // The axes must belong to the chart before frontObenAuf attaches the series to them.
    chart_->addAxis(achseX_, Qt::AlignBottom);
    chart_->addAxis(achseY_, Qt::AlignLeft);

    frontLinie_ = new QLineSeries;
    frontPunkte_ = new QScatterSeries;
    frontPunkte_->setName(tr("beste Packs"));
    frontObenAuf();
    connect(frontPunkte_, &QScatterSeries::clicked, this,
            [this](const QPointF& p) { geschuetzt([&] { punktGeklickt(frontPunkte_, p); }); });
    connect(frontPunkte_, &QScatterSeries::hovered, this,
            [this](const QPointF& p, bool drueber) { geschuetzt([&] { punktUeberfahren(frontPunkte_, p, drueber); }); });

    ansicht_ = new QChartView(chart_, this);
    ansicht_->setObjectName(QStringLiteral("diagramm"));
    ansicht_->setRenderHint(QPainter::Antialiasing);
    ansicht_->setMinimumSize(320, 240);

    liste_ = new QTreeWidget(this);
    liste_->setObjectName(QStringLiteral("frontListe"));
    liste_->setRootIsDecorated(false);
    liste_->setUniformRowHeights(true);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setColumnCount(4);
    liste_->header()->setStretchLastSection(false);
    // Column 0 of each entry holds the grid row under UserRole, put there by neuZeichnen, so a
    // list click reports a pack just as a click on its point does.
    connect(liste_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* eintrag) {
        geschuetzt([&] { emit packGewaehlt(eintrag->data(0, Qt::UserRole).toInt()); });
    });

    auto* teiler = new QSplitter(Qt::Horizontal, this);
    teiler->addWidget(ansicht_);
    teiler->addWidget(liste_);
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({560, 340});

    auto* spalten = new QVBoxLayout(this);
    spalten->addLayout(oben);
    spalten->addWidget(teiler, 1);

    // Connected only after the boxes were filled and preset, so that setting them up does not
    // start a redraw.
    const auto neu = [this] { geschuetzt([&] { aktualisieren(); }); };
    connect(xAchse_, &QComboBox::currentIndexChanged, this, neu);
    connect(yAchse_, &QComboBox::currentIndexChanged, this, neu);
    connect(bildKnopf_, &QPushButton::clicked, this, &TVergleich::bildSpeichernClick);

    resize(900, 560);
    // With nothing stored the byte array is empty and restoreGeometry changes nothing, so the size
    // set just before remains.
    restoreGeometry(einstellungen().value(geometrieSchluessel).toByteArray());
}

// A window destroyed while visible would not reach the hideEvent below, because the base
// destructor no longer sees this class. A hidden one saved its geometry when it was hidden.
TVergleich::~TVergleich()
{
    if (isVisible()) geometrieMerken();
}

int TVergleich::spalteX() const { return xAchse_->currentData().toInt(); }
int TVergleich::spalteY() const { return yAchse_->currentData().toInt(); }

// The flag is set even when drawing follows at once; neuZeichnen clears it. Several changes while
// hidden thus cost one redraw.
void TVergleich::aktualisieren()
{
    veraltet_ = true;
    if (isVisible()) neuZeichnen();
}

void TVergleich::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    // Also makes the first drawing, as veraltet_ starts as true. Showing the window again without
    // a change in between draws nothing.
    if (veraltet_) geschuetzt([&] { neuZeichnen(); });
}

void TVergleich::hideEvent(QHideEvent* ereignis)
{
    geometrieMerken();
    QWidget::hideEvent(ereignis);
}

void TVergleich::geometrieMerken() const { einstellungen().setValue(geometrieSchluessel, saveGeometry()); }

// The front is drawn over the types: added last, and styled after the
// theme has coloured it.
void TVergleich::frontObenAuf()
{
    // The line comes before the points, so the markers lie over it. On the first call neither
    // series is in a chart and there is nothing to remove. removeSeries hands ownership back, and
    // addSeries gives it to the chart again.
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(frontLinie_), static_cast<QAbstractSeries*>(frontPunkte_)}) {
        if (s->chart() != nullptr) chart_->removeSeries(s);
        chart_->addSeries(s);
        s->attachAxis(achseX_);
        s->attachAxis(achseY_);
    }
    frontPunkte_->setMarkerSize(14);
    frontPunkte_->setBrush(Qt::NoBrush);
    frontPunkte_->setPen(QPen(QColor(20, 20, 20), 2));
    frontLinie_->setPen(QPen(QColor(20, 20, 20), 1, Qt::DashLine));
    // Adding the line again creates a new legend marker, so it has to be hidden each time. The
    // points keep theirs as the entry for the whole front.
    for (QLegendMarker* m : chart_->legend()->markers(frontLinie_)) m->setVisible(false);
}

// Rebuilds everything shown from the current view and axes. Chemistry series that are still needed
// are kept and only get new points; the list is filled anew.
void TVergleich::neuZeichnen()
{
    veraltet_ = false;
    const PackAnsicht& packs = modell_.ansicht();
    const char trenner = modell_.trenner();
    const int sx = spalteX();
    const int sy = spalteY();
    // Both vectors are indexed by grid row, with an empty entry where a pack has no value.
    const auto x = angezeigteWerte(packs, sx);
    const auto y = angezeigteWerte(packs, sy);
    front_ = paretoFront(x, mehrIstBesser(sx), y, mehrIstBesser(sy));

    // Points by chemistry type, in the order the types first appear.
    QStringList typen;
    QHash<QString, QList<QPointF>> punkte;
    QHash<QString, std::vector<int>> zeilen;
    // Starting from the infinities, the first point sets all four limits. If none follows, min
    // stays above max, which bereichSetzen takes as the empty case.
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    for (int z = 0; z < packs.zeilen(); ++z) {
        const auto i = static_cast<std::size_t>(z);
        // A pack needs both values to become a point. z goes on counting skipped rows, so the
        // stored number stays the grid row: if row 1 of three lacks a value, the rows kept are 0
        // and 2.
        if (!x[i] || !y[i]) continue;
        const std::string& typ = packs.packs[i].akkutypRef();
        const QString name = typ.empty() ? tr("ohne Typ") : ausCp1252(typ);
        auto stelle = punkte.find(name);
        if (stelle == punkte.end()) {
            typen << name;
            stelle = punkte.insert(name, {});
        }
        // Point and row are appended together; zeileVon relies on both lists having the same
        // order.
        stelle->append(QPointF(*x[i], *y[i]));
        zeilen[name].push_back(z);
        minX = std::min(minX, *x[i]);
        maxX = std::max(maxX, *x[i]);
        minY = std::min(minY, *y[i]);
        maxY = std::max(maxY, *y[i]);
    }

    // Drops the series of types no longer shown. The iterator advances either here or through
    // erase, not both.
    for (auto it = serien_.begin(); it != serien_.end();) {
        if (punkte.contains(it.key())) {
            ++it;
            continue;
        }
        chart_->removeSeries(it->serie);
        // After removeSeries the chart no longer owns the series, so it must be deleted here.
        delete it->serie;
        it = serien_.erase(it);
    }
    bool neueSerie = false;
    for (const QString& typ : typen) {
        // The [] operator adds an entry with a null series for a new type; that null marks it as
        // still to be created.
        Typserie& eintrag = serien_[typ];
        if (eintrag.serie == nullptr) {
            auto* serie = new QScatterSeries;
            serie->setName(typ);
            serie->setMarkerSize(8);
            chart_->addSeries(serie);
            serie->attachAxis(achseX_);
            serie->attachAxis(achseY_);
            connect(serie, &QScatterSeries::clicked, this,
                    [this, serie](const QPointF& p) { geschuetzt([&] { punktGeklickt(serie, p); }); });
            connect(serie, &QScatterSeries::hovered, this, [this, serie](const QPointF& p, bool drueber) {
                geschuetzt([&] { punktUeberfahren(serie, p, drueber); });
            });
            eintrag.serie = serie;
            neueSerie = true;
        }
        // The points are replaced together with their rows. Changing one without the other would
        // make clicks name the wrong pack.
        eintrag.serie->replace(punkte.value(typ));
        eintrag.zeilen = std::move(zeilen[typ]);
    }
    // A new series is drawn above those added earlier, so the front has to be added again. Without
    // new types the order is still right.
    if (neueSerie) frontObenAuf();

    // The front's points and the step line between them in X order; each
    // step turns at the corner that both neighbours beat.
    QList<QPointF> frontListe, linie;
    frontListe.reserve(static_cast<qsizetype>(front_.size()));
    const bool xMehr = mehrIstBesser(sx);
    const bool yMehr = mehrIstBesser(sy);
    // Both values are dereferenced unchecked, so front_ may hold only rows that have both.
    for (int z : front_) {
        const QPointF p(*x[static_cast<std::size_t>(z)], *y[static_cast<std::size_t>(z)]);
        if (!linie.isEmpty()) {
            const QPointF& v = linie.constLast();
            // If less is better for X and more for Y, the points (100, 10) and (200, 20) get the
            // corner (max 200, min 10) = (200, 10). The line runs level from the first point, then
            // turns up to the second.
            const double eckeX = xMehr ? std::min(v.x(), p.x()) : std::max(v.x(), p.x());
            const double eckeY = yMehr ? std::min(v.y(), p.y()) : std::max(v.y(), p.y());
            linie.append(QPointF(eckeX, eckeY));
        }
        linie.append(p);
        frontListe.append(p);
    }
    frontPunkte_->replace(frontListe);
    frontLinie_->replace(linie);

    // Titles, number formats and ranges follow the chosen columns; column 2 is labelled without
    // decimals, the others with one.
    achseX_->setTitleText(ausCp1252(kopfText(sx)));
    achseY_->setTitleText(ausCp1252(kopfText(sy)));
    achseX_->setLabelFormat(sx == 2 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
    achseY_->setLabelFormat(sy == 2 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
    bereichSetzen(achseX_, minX, maxX);
    bereichSetzen(achseY_, minY, maxY);

    // Tells an empty grid apart from packs that lack one of the two values. The last case clears a
    // message left by an earlier drawing.
    if (packs.zeilen() == 0)
        chart_->setTitle(tr("Die Tabelle zeigt keine Packs."));
    else if (typen.isEmpty())
        chart_->setTitle(tr("Kein gezeigtes Pack hat Werte für beide Größen."));
    else
        chart_->setTitle(QString());

    // Painting is held back until the list is filled and its columns are sized, so the half-built
    // state does not show.
    liste_->setUpdatesEnabled(false);
    liste_->clear();
    liste_->setHeaderLabels({tr("Name"), tr("Schaltung"), ausCp1252(kopfText(sx)), ausCp1252(kopfText(sy))});
    QList<QTreeWidgetItem*> eintraege;
    eintraege.reserve(static_cast<qsizetype>(front_.size()));
    // The entries follow the order of front_, like the points of the front in the chart.
    for (int z : front_) {
        const zelle& pack = packs.packs[static_cast<std::size_t>(z)];
        auto* eintrag = new QTreeWidgetItem(QStringList{ausCp1252(pack.nameRef()), ausCp1252(pack.schaltungRef()),
                                                        ausCp1252(vergleichsText(packs, z, sx, trenner)),
                                                        ausCp1252(vergleichsText(packs, z, sy, trenner))});
        // The row is kept as data because the entry's position in the list is not its row in the
        // grid.
        eintrag->setData(0, Qt::UserRole, z);
        eintrag->setTextAlignment(2, Qt::AlignRight);
        eintrag->setTextAlignment(3, Qt::AlignRight);
        eintraege.append(eintrag);
    }
    liste_->addTopLevelItems(eintraege);
    for (int s = 0; s < liste_->columnCount(); ++s) liste_->resizeColumnToContents(s);
    liste_->setUpdatesEnabled(true);
}

// Finds the row through the point's position in its series: with the rows 0 and 2 stored, the
// second point gives 2. Where points coincide, the first one's row is returned. An unknown point
// or series gives -1.
int TVergleich::zeileVon(const QScatterSeries* serie, const QPointF& punkt) const
{
    if (serie == frontPunkte_) {
        // The points of the front were appended in the order of front_, so the same index fits
        // both.
        const QList<QPointF> punkte = frontPunkte_->points();
        const auto i = punkte.indexOf(punkt);
        return i < 0 ? -1 : front_[static_cast<std::size_t>(i)];
    }
    for (const Typserie& t : serien_) {
        if (t.serie != serie) continue;
        const auto i = t.serie->points().indexOf(punkt);
        return i < 0 ? -1 : t.zeilen[static_cast<std::size_t>(i)];
    }
    return -1;
}

QString TVergleich::tooltipText(int zeile) const
{
    const PackAnsicht& packs = modell_.ansicht();
    // The view may have become shorter since the row was stored, so the row is checked against the
    // present one; outside it the text is empty.
    if (zeile < 0 || zeile >= packs.zeilen()) return {};
    const char trenner = modell_.trenner();
    const zelle& pack = packs.packs[static_cast<std::size_t>(zeile)];
    const auto wert = [&](int spalte) {
        return ausCp1252(kopfText(spalte)) + QStringLiteral(": ") + ausCp1252(vergleichsText(packs, zeile, spalte, trenner));
    };
    return ausCp1252(pack.nameRef()) + QLatin1Char(' ') + ausCp1252(pack.schaltungRef()) + QLatin1Char('\n') +
           wert(spalteX()) + QLatin1Char('\n') + wert(spalteY());
}

// Only reports the row; selecting it in the grid is left to whoever receives the signal. A point
// without a row reports nothing.
void TVergleich::punktGeklickt(const QScatterSeries* serie, const QPointF& punkt)
{
    const int zeile = zeileVon(serie, punkt);
    if (zeile >= 0) emit packGewaehlt(zeile);
}

void TVergleich::punktUeberfahren(const QScatterSeries* serie, const QPointF& punkt, bool drueber)
{
    // hovered also fires when the pointer leaves a point, and then the tooltip has to go.
    if (!drueber) {
        QToolTip::hideText();
        return;
    }
    const int zeile = zeileVon(serie, punkt);
    if (zeile >= 0) QToolTip::showText(QCursor::pos(), tooltipText(zeile), ansicht_);
}

bool TVergleich::bildSpeichern(const QString& pfad)
{
    QByteArray bild;
    QBuffer puffer(&bild);
    puffer.open(QIODevice::WriteOnly);
    if (pfad.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(ansicht_->size());
        svg.setViewBox(QRect(QPoint(0, 0), ansicht_->size()));
        svg.setTitle(windowTitle());
        QPainter maler(&svg);
        ansicht_->render(&maler);
        // Ending the painter completes the SVG text in the buffer, which has to happen before bild
        // is written.
        maler.end();
    } else {
        ansicht_->grab().save(&puffer, "PNG");
    }
    QString grund;
    if (dateiSpeichern(pfad, std::string_view(bild.constData(), static_cast<std::size_t>(bild.size())), grund))
        return true;
    zeigeDateiFehler(meldungNichtGespeichert(pfad, grund));
    return false;
}

void TVergleich::bildSpeichernClick()
{
    geschuetzt([this] {
        DateiDialog dialog(this, DateiDialog::Art::Speichern, {tr("PNG-Bild (*.png)"), tr("SVG-Bild (*.svg)")},
                           QStringLiteral("vergleich.png"), {}, tr("Bild speichern"));
        // Qt's own question before a picture is replaced.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        // Added to a name typed without an ending: "packs" becomes "packs.png", while "packs.svg"
        // stays and is written as SVG.
        dialog.setDefaultSuffix(QStringLiteral("png"));
        const QString pfad = dialog.waehlen();
        // An empty path means that no file was chosen, and nothing is written. bildSpeichern
        // reports its own failure, so the result is not needed here.
        if (!pfad.isEmpty()) bildSpeichern(pfad);
    });
}
