/*
 * Stacks two charts over a common time axis in one widget, with a legend of its own below and
 * labels placed over the points. Series and axes are added per panel; anordnen then divides the
 * height, lines up both plot areas and emits angeordnet. Positions from ort, markenOrte and
 * beschriften depend on that layout, so they hold only until the next one. The factor set by
 * skalieren feeds the fonts and distances. A non-empty text in leer_ replaces panels, legend and
 * labels.
 */
#include "ui/diagramm/Zeitdiagramm.h"

#include <QAbstractSeries>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QMargins>
#include <QScatterSeries>
#include <QValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/text/meldung.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/diagramm/Achsenteilung.h"
#include "ui/diagramm/Diagrammbild.h"
#include "ui/diagramm/Schilderplatz.h"

namespace {

// Labels above the panels' series.
constexpr double zeitSchildEbene = 30;

// A curve as small rectangles along its line, so that a label avoids the
// line itself and not the box around a slanted stretch of it.
void kurveBelegen(const std::vector<QPointF>& punkte, double dicke, Schilderplatz& platz)
{
    // With dicke 1.5 a piece is at most 3 long, so a stretch of 10 becomes ceil(10 / 3) = 4
    // pieces, each grown by 1.5 on every side.
    const double schritt = 2 * dicke;
    // The second condition lets a curve of a single point through once; with b equal to a it
    // yields one small square.
    for (std::size_t i = 0; i + 1 < punkte.size() || (i == 0 && punkte.size() == 1); ++i) {
        const QPointF a = punkte[i];
        const QPointF b = i + 1 < punkte.size() ? punkte[i + 1] : a;
        const double laenge = std::hypot(b.x() - a.x(), b.y() - a.y());
        const int teile = std::max(1, static_cast<int>(std::ceil(laenge / schritt)));
        for (int k = 0; k < teile; ++k) {
            const QPointF von = a + (b - a) * (static_cast<double>(k) / teile);
            const QPointF bis = a + (b - a) * (static_cast<double>(k + 1) / teile);
            // A stretch running left or up gives a negative width or height. It is normalized
            // first, since growing such a rectangle would shrink it.
            platz.hinzufuegen(QRectF(von, bis).normalized().adjusted(-dicke, -dicke, dicke, dicke));
        }
    }
}

}  // namespace

Zeitdiagramm::Zeitdiagramm(double anteilOben, QGraphicsItem* parent)
    : QGraphicsWidget(parent), anteilOben_(anteilOben)
{
    for (int t = 0; t < tafelnAnzahl; ++t) {
        auto* d = new QChart(this);
        d->setLocalizeNumbers(true);
        d->setLocale(achsenLocale());
        // The built-in legend would cover one panel only; legendeLegen draws a common one for
        // both.
        d->legend()->hide();
        d->setBackgroundVisible(false);
        d->setBackgroundRoundness(0);
        d->setDropShadowEnabled(false);
        d->setMargins(QMargins(4, 4, 4, 4));
        auto* zeit = new QValueAxis(d);
        d->addAxis(zeit, Qt::AlignBottom);
        tafeln_[static_cast<std::size_t>(t)] = d;
        zeit_[static_cast<std::size_t>(t)] = zeit;
    }
    // The panels share the time: only the lower one writes it.
    zeit_[oben]->setLabelsVisible(false);
    zeit_[oben]->setTitleVisible(false);
    zeit_[unten]->setTitleText(meldungsText(Meldung{MeldungsArt::verlaufTitel, {}, {0LL}, {}}));
    leerText_ = new QGraphicsSimpleTextItem(this);
}

QValueAxis* Zeitdiagramm::achse(Tafel t, Qt::Alignment seite, const QString& titel)
{
    // A reference to the slot, 1 for the right side and 0 otherwise, so that the axis created
    // below is stored and found again by the next call.
    QValueAxis*& a = achsen_[static_cast<std::size_t>(t)][seite == Qt::AlignRight ? 1 : 0];
    if (a == nullptr) {
        a = new QValueAxis(tafel(t));
        tafel(t)->addAxis(a, seite);
        // skalieren reaches only axes that exist when it runs; one created later takes its fonts
        // here.
        if (faktor_ != 1) {
            a->setLabelsFont(pixelSchrift(12 * faktor_));
            a->setTitleFont(pixelSchrift(13 * faktor_, true));
        }
    }
    // An empty title keeps the one set before.
    if (!titel.isEmpty()) a->setTitleText(titel);
    return a;
}

void Zeitdiagramm::hinzufuegen(Tafel t, Qt::Alignment seite, QAbstractSeries* serie)
{
    // The series has to be in the chart before axes can be attached to it.
    tafel(t)->addSeries(serie);
    serie->attachAxis(zeit_[static_cast<std::size_t>(t)]);
    serie->attachAxis(achse(t, seite));
}

void Zeitdiagramm::zeitBereich(double von, double bis)
{
    // Both panels get the same range and so the same ticks, which lets the upper one go without
    // labels.
    for (QValueAxis* a : zeit_) achseEinrichten(a, von, bis);
}

QFont Zeitdiagramm::schrift(bool fett) const
{
    // At factor 1 the application's own font is kept; pixel sizes apply only to an enlarged
    // picture.
    if (faktor_ != 1) return pixelSchrift(12 * faktor_, fett);
    QFont f;
    f.setBold(fett);
    return f;
}

void Zeitdiagramm::skalieren(double neu)
{
    faktor_ = neu;
    if (neu != 1) {
        for (std::size_t t = 0; t < tafelnAnzahl; ++t) {
            for (QValueAxis* a : {zeit_[t], achsen_[t][0], achsen_[t][1]}) {
                if (a == nullptr) continue;
                a->setLabelsFont(pixelSchrift(12 * neu));
                a->setTitleFont(pixelSchrift(13 * neu, true));
            }
        }
    }
    for (const LegendenEintrag& e : legende_) e.text->setFont(schrift());
    for (QGraphicsSimpleTextItem* s : schilder_) s->setFont(schrift(true));
    leerText_->setFont(schrift());
    // New fonts change the widths of legend and axis labels, so everything is laid out again.
    anordnen();
}

void Zeitdiagramm::legendeSetzen(const std::vector<Eintrag>& eintraege)
{
    // Items are only ever added; surplus ones are hidden and used again by a later, longer legend.
    while (legende_.size() < eintraege.size()) {
        LegendenEintrag e{new QGraphicsLineItem(this), new QGraphicsSimpleTextItem(this)};
        e.text->setFont(schrift());
        legende_.push_back(e);
    }
    for (std::size_t i = 0; i < legende_.size(); ++i) {
        const bool da = i < eintraege.size();
        legende_[i].linie->setVisible(da);
        legende_[i].text->setVisible(da);
        if (!da) continue;
        legende_[i].text->setText(eintraege[i].text);
        legende_[i].linie->setPen(eintraege[i].stift);
    }
    // The empty text marks an entry as unused: anordnen shows each entry that has text, so old
    // names would reappear without this.
    for (std::size_t i = eintraege.size(); i < legende_.size(); ++i) legende_[i].text->setText(QString());
}

QStringList Zeitdiagramm::legende() const
{
    QStringList aus;
    for (const LegendenEintrag& e : legende_) {
        // While the empty-state text is shown, anordnen has hidden the entries and the list comes
        // back empty.
        if (e.text->isVisible()) aus << e.text->text();
    }
    return aus;
}

void Zeitdiagramm::leerSetzen(const QString& text)
{
    // Only stored here; panels, legend and labels switch over at the next anordnen.
    leer_ = text;
    leerText_->setText(text);
}

QGraphicsSimpleTextItem* Zeitdiagramm::schildAnlegen()
{
    auto* s = new QGraphicsSimpleTextItem(this);
    s->setZValue(zeitSchildEbene);
    s->setFont(schrift(true));
    // Hidden until beschriften finds a place. Being listed in schilder_ lets skalieren set its
    // font and anordnen hide it.
    s->setVisible(false);
    schilder_.push_back(s);
    return s;
}

// Places the visible entries in centred rows that end at `boden` and returns the height they take.
// At factor 1, three texts 80 wide need 28 + 6 + 80 = 114 each and start at 0, 132 and 264. In a
// width of 300 the third would end at 378, so it opens a second row.
double Zeitdiagramm::legendeLegen(double breite, double boden)
{
    // Rows of whole entries, as many as fit each row; a name is never cut.
    const double probe = 28 * faktor_, luecke = 6 * faktor_, abstand = 18 * faktor_;
    struct Platz {
        std::size_t eintrag;
        double x, breite;
    };
    std::vector<std::vector<Platz>> zeilen(1);
    double x = 0, hoehe = 0;
    for (std::size_t i = 0; i < legende_.size(); ++i) {
        if (!legende_[i].text->isVisible()) continue;
        const QRectF r = legende_[i].text->boundingRect();
        hoehe = std::max(hoehe, r.height());
        const double b = probe + luecke + r.width();
        // The first entry of a row is taken even if it is wider than the row; otherwise empty rows
        // would be opened for it.
        if (!zeilen.back().empty() && x + b > breite) {
            zeilen.emplace_back();
            x = 0;
        }
        zeilen.back().push_back({i, x, b});
        x += b + abstand;
    }
    // Without a visible entry the panels get the whole height.
    if (zeilen.front().empty()) return 0;
    const double zeilenHoehe = hoehe + 4 * faktor_;
    const double kopf = boden - zeilenHoehe * static_cast<double>(zeilen.size());
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        // The end of the last entry is the row's width without the trailing gap. The second term
        // below adds the side margin that the caller took off `breite`.
        const Platz& letzter = zeilen[z].back();
        // Each row centred under the panels.
        const double links = std::max(0.0, (breite - (letzter.x + letzter.breite)) / 2) + (rect().width() - breite) / 2;
        const double y = kopf + zeilenHoehe * static_cast<double>(z);
        for (const Platz& p : zeilen[z]) {
            const LegendenEintrag& e = legende_[p.eintrag];
            const double mitte = y + hoehe / 2;
            e.linie->setLine(links + p.x, mitte, links + p.x + probe, mitte);
            e.text->setPos(links + p.x + probe + luecke, y);
        }
    }
    return boden - kopf;
}

void Zeitdiagramm::setGeometry(const QRectF& rechteck)
{
    QGraphicsWidget::setGeometry(rechteck);
    anordnen();
}

void Zeitdiagramm::anordnen()
{
    // Stops a call that arrives during the layout from starting another pass. Both ways out must
    // clear the flag, or the widget would never be laid out again.
    if (ordnet_) return;
    ordnet_ = true;
    const QRectF r = rect();
    const bool leer = !leer_.isEmpty();
    leerText_->setVisible(leer);
    // Hidden panels keep their layout: a chart laid out while hidden
    // shows its axes squeezed once shown again.
    for (QChart* d : tafeln_) d->setOpacity(leer ? 0 : 1);
    for (const LegendenEintrag& e : legende_) {
        // Decided by the text and not by the present visibility, so that entries hidden by the
        // empty state come back.
        const bool da = !leer && !e.text->text().isEmpty();
        e.text->setVisible(da);
        e.linie->setVisible(da);
    }
    if (leer) {
        for (QGraphicsSimpleTextItem* s : schilder_) s->setVisible(false);
        const QRectF t = leerText_->boundingRect();
        leerText_->setPos(r.center() - QPointF(t.width() / 2, t.height() / 2));
        ordnet_ = false;
        // This way out does not emit angeordnet, since there is no panel layout to place labels
        // against.
        return;
    }
    const double rand = 8 * faktor_;
    const double legendenHoehe = legendeLegen(std::max(1.0, r.width() - 2 * rand), r.bottom() - rand);
    // Stays positive even when the legend alone needs more than the widget's height.
    const double tafeln = std::max(2.0, r.height() - legendenHoehe - 2 * rand);
    const double hoeheOben = std::round(tafeln * anteilOben_);
    tafeln_[oben]->setGeometry(QRectF(0, 0, r.width(), hoeheOben));
    // The lower panel takes the remainder, so rounding leaves no gap between the two.
    tafeln_[unten]->setGeometry(QRectF(0, hoeheOben, r.width(), tafeln - hoeheOben));
    // Each panel lays out its axes; then both plot areas take the wider
    // margins, so that the time runs the same on both.
    // A panel's own plot area is its present one less the room added to
    // line it up last time; only a change lays it out once more.
    const int grund = 4;
    double links = 0, rechts = r.width();
    std::array<QRectF, tafelnAnzahl> flaechen;
    for (std::size_t t = 0; t < tafelnAnzahl; ++t) {
        QChart* d = tafeln_[t];
        if (d->layout() != nullptr) d->layout()->activate();
        const QMargins m = d->margins();
        // Suppose the left margin is 14 from last time and the plot starts at 60: adding 4 - 14
        // gives 50, the start it would have by itself. If the other panel starts at 60, the extra
        // is 10 again, the target margin is 14 again, and no new layout is needed.
        flaechen[t] = d->plotArea().adjusted(grund - m.left(), 0, m.right() - grund, 0);
        links = std::max(links, flaechen[t].left());
        rechts = std::min(rechts, flaechen[t].right());
    }
    for (std::size_t t = 0; t < tafelnAnzahl; ++t) {
        QChart* d = tafeln_[t];
        const int mehrLinks = std::max(0, static_cast<int>(std::lround(links - flaechen[t].left())));
        const int mehrRechts = std::max(0, static_cast<int>(std::lround(flaechen[t].right() - rechts)));
        const QMargins soll(grund + mehrLinks, grund, grund + mehrRechts, grund);
        if (d->margins() == soll) continue;
        d->setMargins(soll);
        if (d->layout() != nullptr) d->layout()->activate();
    }
    ordnet_ = false;
    // Sent after the flag is cleared and both plot areas are final, so a receiver can place labels
    // or start another layout.
    emit angeordnet();
}

QPointF Zeitdiagramm::ort(Tafel t, const QPointF& wert, const QAbstractSeries* serie) const
{
    // The series selects the axes for the conversion, which matters when a panel has a left and a
    // right one. The result is moved from the chart's coordinates to this widget's, which both
    // panels share.
    QChart* d = tafel(t);
    return d->mapToItem(this, d->mapToPosition(wert, const_cast<QAbstractSeries*>(serie)));
}

std::vector<QRectF> Zeitdiagramm::markenOrte() const
{
    std::vector<QRectF> aus;
    for (std::size_t t = 0; t < tafelnAnzahl; ++t) {
        QChart* d = tafeln_[t];
        for (QAbstractSeries* s : d->series()) {
            const auto* punkte = qobject_cast<QScatterSeries*>(s);
            if (punkte == nullptr || !punkte->isVisible()) continue;
            const double g = punkte->markerSize();
            for (const QPointF& p : punkte->points()) {
                const QPointF o = ort(static_cast<Tafel>(t), p, punkte);
                // The value's position is the marker's centre, so half its size is taken off to
                // get the corner.
                aus.emplace_back(o.x() - g / 2, o.y() - g / 2, g, g);
            }
        }
    }
    return aus;
}

void Zeitdiagramm::beschriften(const std::vector<Beschriftung>& schilder)
{
    if (schilder.empty()) return;
    const double raster = 24 * faktor_, abstand = 6 * faktor_;
    // Per panel: the places clear of the curves too, and those clear of
    // markers and labels only.
    std::array<std::unique_ptr<Schilderplatz>, tafelnAnzahl> mitKurven, ohneKurven;
    std::array<QRectF, tafelnAnzahl> flaechen;
    for (std::size_t t = 0; t < tafelnAnzahl; ++t) {
        QChart* d = tafeln_[t];
        flaechen[t] = d->mapRectToItem(this, d->plotArea());
        mitKurven[t] = std::make_unique<Schilderplatz>(flaechen[t], raster, abstand);
        ohneKurven[t] = std::make_unique<Schilderplatz>(flaechen[t], raster, abstand);
        // The same plot area in the chart's own coordinates: curve points are limited to it before
        // they are mapped to the widget.
        const QRectF flaeche = d->plotArea();
        for (QAbstractSeries* s : d->series()) {
            auto* linie = qobject_cast<QXYSeries*>(s);
            // A scatter series is a QXYSeries as well; it is skipped here because its markers are
            // entered below for both kinds of search.
            if (linie == nullptr || qobject_cast<QScatterSeries*>(s) != nullptr || !linie->isVisible()) continue;
            // Points closer than two pixels to the one kept add nothing.
            std::vector<QPointF> orte;
            for (const QPointF& p : linie->points()) {
                QPointF o = d->mapToPosition(p, linie);
                // Points beyond the axis range are pulled to the plot's edge.
                o = QPointF(std::clamp(o.x(), flaeche.left(), flaeche.right()),
                            std::clamp(o.y(), flaeche.top(), flaeche.bottom()));
                if (!orte.empty() && std::abs(o.x() - orte.back().x()) < 2 && std::abs(o.y() - orte.back().y()) < 2)
                    continue;
                orte.push_back(o);
            }
            if (!linie->points().isEmpty() && orte.back() != d->mapToPosition(linie->points().constLast(), linie))
                orte.push_back(d->mapToPosition(linie->points().constLast(), linie));
            for (QPointF& o : orte) o = d->mapToItem(this, o);
            kurveBelegen(orte, 1.5 * faktor_, *mitKurven[t]);
        }
    }
    // Entered for both panels and both kinds of search, which is possible because all rectangles
    // are in this widget's coordinates.
    const auto belegen = [&](const QRectF& r) {
        for (std::size_t t = 0; t < tafelnAnzahl; ++t) {
            mitKurven[t]->hinzufuegen(r);
            ohneKurven[t]->hinzufuegen(r);
        }
    };
    // All markers are entered, with two pixels of room around them, before the first label is
    // searched.
    for (const QRectF& m : markenOrte()) belegen(m.adjusted(-2, -2, 2, 2));
    for (const Beschriftung& b : schilder) {
        const auto t = static_cast<std::size_t>(b.tafel);
        const QSizeF groesse = b.text->boundingRect().size();
        // Clear of the curves where there is room, at any of its points;
        // else by its first point, at least clear of every marker and label.
        QRectF platz;
        // The points are tried in the order given, and the first with a free place wins.
        for (const QPointF& wert : b.werte) {
            platz = mitKurven[t]->suchen({ort(b.tafel, wert, b.serie), groesse});
            if (!platz.isNull()) break;
        }
        if (platz.isNull() && !b.werte.empty())
            platz = ohneKurven[t]->suchen({ort(b.tafel, b.werte.front(), b.serie), groesse});
        b.text->setVisible(!platz.isNull() && !flaechen[t].isEmpty());
        if (!b.text->isVisible()) continue;
        b.text->setPos(platz.topLeft());
        // The next labels must avoid this one, so labels earlier in the list have priority.
        belegen(platz);
    }
}
