/*
 * Draws packs as points over two quantities, one scatter series per type group, with the front
 * ringed, joined by a step line and labelled. fuellen takes the value pairs from the view,
 * computes the front, refills the series and axes and ends in schilderPlatzieren, which turns
 * values into scene positions for the marker and the labels. That last step runs again on a new
 * plot area, a new marked row or a switch of the names. Clicks and hovers go the other way:
 * zeileVon turns a point back into a grid row by its index. This works only while point lists and
 * row lists keep the same order.
 */
#include "ui/packs/VergleichsDiagramm.h"

#include <QCoreApplication>
#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/tabelle/pareto.h"
#include "core/text/spalten.h"
#include "ui/diagramm/Achsenteilung.h"
#include "ui/diagramm/Schilderplatz.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/gemeinsam/Sprache.h"

namespace {

// Sizes at factor 1; skalieren multiplies them for larger pictures. The ring has to stay wider
// than the point so that the type's colour shows inside it.
constexpr double punktGroesse = 8;
constexpr double ringGroesse = 14;
constexpr double markenGroesse = 20;
// Above the series and the legend of the chart's own items.
constexpr double schildEbene = 30;
constexpr double markenEbene = 31;

const QColor frontFarbe(20, 20, 20);
// Vermillion: the one colour of the palette no type group uses.
const QColor markenFarbe(0xD5, 0x5E, 0x00);

// The legend name of a type group, in the language of the windows.
QString typName(int gruppe)
{
    // A group outside the range is clamped to the first or last type instead of reading past the
    // table; typFarbe does the same.
    const Chemie c = alleChemien[static_cast<std::size_t>(std::clamp(gruppe, 0, typGruppen - 1))];
    return chemieAnzeige(c);
}

}  // namespace

int typGruppe(const std::string& akkutyp)
{
    // The result serves as an index into serien_ and into the point and row arrays of fuellen, so
    // it has to stay below typGruppen.
    return static_cast<int>(chemieIndex(chemieVon(akkutyp)));
}

QColor typFarbe(int gruppe)
{
    // Orange, bluish green, blue, reddish purple.
    static const std::array<QColor, typGruppen> farben{QColor(0xE6, 0x9F, 0x00), QColor(0x00, 0x9E, 0x73),
                                                        QColor(0x00, 0x72, 0xB2), QColor(0xCC, 0x79, 0xA7)};
    return farben[static_cast<std::size_t>(std::clamp(gruppe, 0, typGruppen - 1))];
}

QString achsenTitel(int spalte)
{
    return ausCp1252(spaltenKopf(spalte, oberflaechenSprache()));
}

VergleichsDiagramm::VergleichsDiagramm(QGraphicsItem* parent) : QChart(parent)
{
    setLocalizeNumbers(true);
    setLocale(achsenLocale());
    legend()->setAlignment(Qt::AlignBottom);
    achseX_ = new QValueAxis(this);
    achseY_ = new QValueAxis(this);
    addAxis(achseX_, Qt::AlignBottom);
    addAxis(achseY_, Qt::AlignLeft);

    // The type series are only created here, not added to the chart. fuellen adds a group once it
    // has points, so a series whose chart() is null counts as not shown.
    for (int g = 0; g < typGruppen; ++g) {
        auto* serie = new QScatterSeries(this);
        serie->setName(typName(g));
        serieAnbinden(serie);
        serien_[static_cast<std::size_t>(g)].serie = serie;
    }
    frontLinie_ = new QLineSeries(this);
    frontPunkte_ = new QScatterSeries(this);
    frontPunkte_->setName(tr("beste Packs"));
    serieAnbinden(frontPunkte_);
    frontObenAuf();

    markierung_ = new QGraphicsRectItem(this);
    markierung_->setBrush(Qt::NoBrush);
    markierung_->setZValue(markenEbene);
    markierung_->setVisible(false);
    // Has to come after the series and the marker exist, because skalieren sets their sizes and
    // pens. At factor 1 it leaves the fonts of axes and legend as the chart has them.
    skalieren(1);
    connect(this, &QChart::plotAreaChanged, this, [this] { schilderPlatzieren(); });
}

void VergleichsDiagramm::serieAnbinden(QScatterSeries* serie)
{
    // A click that matches no row is dropped, while a hover is passed on even with row -1, so its
    // receiver has to handle that value.
    connect(serie, &QScatterSeries::clicked, this, [this, serie](const QPointF& p) {
        const int zeile = zeileVon(serie, p);
        if (zeile >= 0) emit punktGeklickt(zeile);
    });
    connect(serie, &QScatterSeries::hovered, this, [this, serie](const QPointF& p, bool drueber) {
        emit punktUeberfahren(zeileVon(serie, p), drueber);
    });
}

// The front is drawn over the types: added last, and styled after the
// theme has coloured it.
void VergleichsDiagramm::frontObenAuf()
{
    // Series are painted in the order they were added, so taking the front out and adding it again
    // brings it above types added since. Removing also detaches the axes, hence the new
    // attachment. In the constructor neither series is in the chart yet and nothing is removed.
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(frontLinie_), static_cast<QAbstractSeries*>(frontPunkte_)}) {
        if (s->chart() != nullptr) removeSeries(s);
        addSeries(s);
        s->attachAxis(achseX_);
        s->attachAxis(achseY_);
    }
    frontPunkte_->setMarkerSize(ringGroesse * faktor_);
    frontPunkte_->setBrush(Qt::NoBrush);
    frontPunkte_->setPen(QPen(frontFarbe, 2 * faktor_));
    frontLinie_->setPen(QPen(frontFarbe, faktor_, Qt::DashLine));
    // The legend makes a new marker when a series is added, so the line's entry has to be hidden
    // after each re-adding. The ringed points alone stand for the front there.
    for (QLegendMarker* m : legend()->markers(frontLinie_)) m->setVisible(false);
}

// Stores the factor for items made later and restyles those that exist. It does not place the
// labels again, although their size follows the font, so a caller sets the factor before filling
// or calls schilderPlatzieren afterwards.
void VergleichsDiagramm::skalieren(double faktor)
{
    faktor_ = faktor;
    if (faktor != 1) {
        // Pixel sizes: a picture or a page scales the scene as a whole, so
        // the type must not grow a second time with the device's resolution.
        for (QValueAxis* a : {achseX_, achseY_}) {
            a->setLabelsFont(pixelSchrift(12 * faktor));
            a->setTitleFont(pixelSchrift(13 * faktor, true));
        }
        legend()->setFont(pixelSchrift(12 * faktor));
        setTitleFont(pixelSchrift(14 * faktor, true));
    }
    for (Typserie& t : serien_) t.serie->setMarkerSize(punktGroesse * faktor);
    frontPunkte_->setMarkerSize(ringGroesse * faktor);
    frontPunkte_->setPen(QPen(frontFarbe, 2 * faktor));
    frontLinie_->setPen(QPen(frontFarbe, faktor, Qt::DashLine));
    markierung_->setPen(QPen(markenFarbe, 3 * faktor));
    const double m = markenGroesse * faktor;
    // The rectangle is centred on the item's own origin, so setPos with the pack's position
    // centres it on the point. At factor 1 it reaches from -10 to 10 both ways.
    markierung_->setRect(-m / 2, -m / 2, m, m);
    for (QGraphicsSimpleTextItem* s : std::as_const(schilder_)) s->setFont(pixelSchrift(11 * faktor));
}

void VergleichsDiagramm::fuellen(const PackAnsicht& packs, int sx, int sy)
{
    // The axes report a new plot area while the labels are not made yet.
    fuellt_ = true;
    // Both lists are indexed by view row and hold nothing where a pack lacks the value.
    const auto x = angezeigteWerte(packs, sx);
    const auto y = angezeigteWerte(packs, sy);
    // Rows in front_ are later used to dereference werte_ unchecked, so the front may contain only
    // rows that have both values.
    front_ = paretoFront(x, mehrIstBesser(sx), y, mehrIstBesser(sy));

    std::array<QList<QPointF>, typGruppen> punkte;
    std::array<std::vector<int>, typGruppen> zeilen;
    werte_.assign(static_cast<std::size_t>(packs.zeilen()), std::nullopt);
    // The limits start reversed, at plus and minus infinity. If no row has both values, minX stays
    // above maxX, which picks the title further down; a single pack at x = 5 makes both 5.
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    for (int z = 0; z < packs.zeilen(); ++z) {
        const auto i = static_cast<std::size_t>(z);
        if (!x[i] || !y[i]) continue;
        const QPointF p(*x[i], *y[i]);
        werte_[i] = p;
        const auto g = static_cast<std::size_t>(typGruppe(packs.packs[i].akkutypRef()));
        // Point and row are appended together, so point i of group g belongs to row zeilen[g][i].
        // zeileVon relies on this pairing.
        punkte[g].append(p);
        zeilen[g].push_back(z);
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }

    // Only the groups with points are in the chart (and its legend), always
    // in the same order and colours.
    bool andereGruppen = false;
    for (int g = 0; g < typGruppen; ++g) {
        const auto gi = static_cast<std::size_t>(g);
        // True for a group that is in the chart without points, or has points but is not in the
        // chart. As long as the set of groups stays the same, the series remain in place and just
        // get new points.
        andereGruppen |= (serien_[gi].serie->chart() != nullptr) == punkte[gi].isEmpty();
    }
    if (andereGruppen) {
        // All shown groups are taken out, not just the changed ones: a group added alone would
        // land behind the others in the legend. With groups 0 and 2 shown, a new group 1 then
        // still comes between them.
        for (Typserie& t : serien_) {
            if (t.serie->chart() == nullptr) continue;
            removeSeries(t.serie);
            // Removing hands the series to nobody: the chart keeps it, so a
            // type that stays away is still freed with the chart.
            t.serie->setParent(this);
        }
        for (int g = 0; g < typGruppen; ++g) {
            QScatterSeries* serie = serien_[static_cast<std::size_t>(g)].serie;
            if (punkte[static_cast<std::size_t>(g)].isEmpty()) continue;
            addSeries(serie);
            serie->attachAxis(achseX_);
            serie->attachAxis(achseY_);
            // Colours are set after addSeries, since the chart's theme colours a series when it is
            // added.
            serie->setColor(typFarbe(g));
            serie->setBorderColor(typFarbe(g).darker(140));
            serie->setMarkerSize(punktGroesse * faktor_);
        }
        frontObenAuf();
    }
    for (int g = 0; g < typGruppen; ++g) {
        const auto gi = static_cast<std::size_t>(g);
        serien_[gi].serie->replace(punkte[gi]);
        serien_[gi].zeilen = std::move(zeilen[gi]);
    }

    // The front's points and the step line between them in X order; each
    // step turns at the corner that both neighbours beat.
    QList<QPointF> frontListe, linie;
    frontListe.reserve(static_cast<qsizetype>(front_.size()));
    frontNamen_.clear();
    const bool xMehr = mehrIstBesser(sx);
    const bool yMehr = mehrIstBesser(sy);
    for (int z : front_) {
        const QPointF p = *werte_[static_cast<std::size_t>(z)];
        if (!linie.isEmpty()) {
            // The last point of the line is the previous front pack, because a corner is always
            // followed by its pack. Where more is better on both axes, packs at (2, 9) and (5, 4)
            // get the corner (2, 4): down from the first, then across to the second.
            const QPointF& v = linie.constLast();
            const double eckeX = xMehr ? std::min(v.x(), p.x()) : std::max(v.x(), p.x());
            const double eckeY = yMehr ? std::min(v.y(), p.y()) : std::max(v.y(), p.y());
            linie.append(QPointF(eckeX, eckeY));
        }
        linie.append(p);
        frontListe.append(p);
        const zelle& pack = packs.packs[static_cast<std::size_t>(z)];
        frontNamen_ << ausCp1252(pack.nameRef()) + QLatin1Char(' ') + ausCp1252(pack.schaltungRef());
    }
    // Keeps the order of front_, so an index in this series is also an index into front_.
    frontPunkte_->replace(frontListe);
    frontLinie_->replace(linie);

    achseX_->setTitleText(achsenTitel(sx));
    achseY_->setTitleText(achsenTitel(sy));
    achseEinrichten(achseX_, minX, maxX);
    achseEinrichten(achseY_, minY, maxY);

    if (packs.zeilen() == 0)
        setTitle(tr("Die Tabelle zeigt keine Packs."));
    else if (minX > maxX)
        setTitle(tr("Kein gezeigtes Pack hat Werte für beide Größen."));
    else
        setTitle(QString());

    // One label item per front point, kept and reused between updates.
    while (schilder_.size() < frontNamen_.size()) {
        auto* schild = new QGraphicsSimpleTextItem(this);
        schild->setZValue(schildEbene);
        schild->setFont(faktor_ == 1 ? font() : pixelSchrift(11 * faktor_));
        schilder_.append(schild);
    }
    while (schilder_.size() > frontNamen_.size()) delete schilder_.takeLast();
    // Label i names front pack i; schilderPlatzieren uses the same index to find its position.
    for (qsizetype i = 0; i < schilder_.size(); ++i) schilder_[i]->setText(frontNamen_[i]);
    // Has to be cleared before the call below, which otherwise returns at once and leaves labels
    // and marker at their old places.
    fuellt_ = false;
    schilderPlatzieren();
}

void VergleichsDiagramm::namenZeigen(bool an)
{
    namenAn_ = an;
    schilderPlatzieren();
}

void VergleichsDiagramm::markieren(int zeile)
{
    // Any negative row becomes -1. A row beyond the view is kept and merely not drawn, so the mark
    // may be set before the chart is filled.
    markiert_ = std::max(zeile, -1);
    schilderPlatzieren();
}

// Maps a value linearly from the axis ranges to the plot area, with y counted up from the bottom
// edge. On an x axis from 0 to 10 and an area starting at 50 and 200 wide, 4 lands at 50 + 0.4 *
// 200 = 130. An axis without extent puts the value on the left or bottom edge instead of dividing
// by zero.
QPointF VergleichsDiagramm::position(const QPointF& wert) const
{
    const QRectF flaeche = plotArea();
    const double bx = achseX_->max() - achseX_->min();
    const double by = achseY_->max() - achseY_->min();
    return {flaeche.left() + (bx > 0 ? (wert.x() - achseX_->min()) / bx * flaeche.width() : 0),
            flaeche.bottom() - (by > 0 ? (wert.y() - achseY_->min()) / by * flaeche.height() : 0)};
}

void VergleichsDiagramm::schilderPlatzieren()
{
    // While fuellen runs, werte_, front_ and the labels can belong to different states, and
    // indexing one by another could go out of range.
    if (fuellt_) return;
    const QRectF flaeche = plotArea();
    const bool platz = flaeche.width() > 0 && flaeche.height() > 0;

    const bool markeSichtbar = platz && markiert_ >= 0 && static_cast<std::size_t>(markiert_) < werte_.size() &&
                              werte_[static_cast<std::size_t>(markiert_)].has_value();
    markierung_->setVisible(markeSichtbar);
    if (markeSichtbar) markierung_->setPos(position(*werte_[static_cast<std::size_t>(markiert_)]));

    // The marker is already placed at this point, so switching the names off does not affect it.
    if (!namenAn_ || !platz) {
        for (QGraphicsSimpleTextItem* s : std::as_const(schilder_)) s->setVisible(false);
        return;
    }

    // Every point, front ring and step of the line is an obstacle.
    std::vector<Hindernis> hindernisse;
    const double rp = punktGroesse * faktor_ / 2;
    for (const auto& w : werte_) {
        if (w) hindernisse.push_back({QRectF(position(*w) - QPointF(rp, rp), QSizeF(2 * rp, 2 * rp)), 1});
    }
    // Half the ring plus the half of its pen that lies outside the outline: 7 + 1 = 8 at factor 1.
    const double rr = ringGroesse * faktor_ / 2 + faktor_;
    for (int z : front_) {
        const QPointF p = position(*werte_[static_cast<std::size_t>(z)]);
        hindernisse.push_back({QRectF(p - QPointF(rr, rr), QSizeF(2 * rr, 2 * rr)), 2});
    }
    // The step line, as thin strips.
    const QList<QPointF> stufen = frontLinie_->points();
    for (qsizetype i = 1; i < stufen.size(); ++i) {
        // A step runs straight across or straight down, so its rectangle has no height or no width
        // until it is widened by faktor_ on each side. normalized is needed because a step may run
        // towards smaller coordinates.
        const QRectF strecke = QRectF(position(stufen[i - 1]), position(stufen[i])).normalized();
        hindernisse.push_back({strecke.adjusted(-faktor_, -faktor_, faktor_, faktor_), 2});
    }

    std::vector<Schild> schilder;
    schilder.reserve(static_cast<std::size_t>(schilder_.size()));
    for (qsizetype i = 0; i < schilder_.size(); ++i) {
        schilder.push_back({position(*werte_[static_cast<std::size_t>(front_[static_cast<std::size_t>(i)])]),
                            schilder_[i]->boundingRect().size()});
    }
    // The result is read by label index, one rectangle per label; a null one means no place was
    // found.
    const std::vector<QRectF> orte = schilderLegen(flaeche, 24 * faktor_, rr + 2 * faktor_, hindernisse, schilder);
    // A label without a free place stays hidden; its name shows in the
    // point's tooltip (punktUeberfahren).
    for (qsizetype i = 0; i < schilder_.size(); ++i) {
        const QRectF& ort = orte[static_cast<std::size_t>(i)];
        if (!ort.isNull()) schilder_[i]->setPos(ort.topLeft());
        schilder_[i]->setVisible(!ort.isNull());
    }
}

int VergleichsDiagramm::zeileVon(const QScatterSeries* serie, const QPointF& punkt) const
{
    if (serie == frontPunkte_) {
        // Packs with the same pair of values cannot be told apart here: indexOf gives the first,
        // which in a type series is the lowest row.
        const auto i = frontPunkte_->points().indexOf(punkt);
        return i < 0 ? -1 : front_[static_cast<std::size_t>(i)];
    }
    for (const Typserie& t : serien_) {
        if (t.serie != serie) continue;
        const auto i = t.serie->points().indexOf(punkt);
        return i < 0 ? -1 : t.zeilen[static_cast<std::size_t>(i)];
    }
    return -1;
}

// The scale comes first because fuellen sizes series and labels by it. The chart is returned
// without a parent, so the caller has to take it over. Positions are final only after the layout,
// which is why vergleichFertig places the labels once more.
VergleichsDiagramm* vergleichBauen(double faktor, const PackAnsicht& packs, int spalteX, int spalteY, bool namen,
                                   int markiert)
{
    auto* diagramm = new VergleichsDiagramm;
    diagramm->skalieren(faktor);
    diagramm->namenZeigen(namen);
    diagramm->fuellen(packs, spalteX, spalteY);
    diagramm->markieren(markiert);
    return diagramm;
}

// The cast is unchecked: the widget has to be a VergleichsDiagramm, as vergleichBauen returns it.
void vergleichFertig(QGraphicsWidget& diagramm) { static_cast<VergleichsDiagramm&>(diagramm).schilderPlatzieren(); }
