/*
 * Draws one fit result as four line series in a two-panel time chart. The constructor creates the
 * axes and series, fuellen turns the result's points into series data and axis ranges, and
 * skalieren renews the pens for another size. The enum Linie indexes the series, their names,
 * their styles and the point lists alike, so all of these must keep the same order.
 */
#include "ui/flug/LernDiagramm.h"

#include <QColor>
#include <QLineSeries>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QValueAxis>
#include <algorithm>
#include <limits>
#include <vector>

#include "core/text/meldung.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/diagramm/Achsenteilung.h"

namespace {

QString lernTitel(long long i) { return meldungsText(Meldung{MeldungsArt::verlaufTitel, {}, {i}, {}}); }

// Logged black and solid, the cell's own values orange and dashed, the fit
// blue and solid, the current grey and dotted: told apart in grey print too.
struct LernStil {
    QColor farbe;
    double breite;
    Qt::PenStyle linie;
};
// In the order of LernDiagramm::Linie, since stileSetzen gives entry l to series l.
const std::array<LernStil, LernDiagramm::linienAnzahl> lernStile{{{QColor(20, 20, 20), 1.5, Qt::SolidLine},
                                                                 {QColor(0xD5, 0x5E, 0x00), 2, Qt::DashLine},
                                                                 {QColor(0x00, 0x72, 0xB2), 2, Qt::SolidLine},
                                                                 {QColor(90, 90, 90), 1.5, Qt::DotLine}}};

}  // namespace

LernDiagramm::LernDiagramm(QGraphicsItem* parent) : Zeitdiagramm(0.65, parent)
{
    spannung_ = achse(oben, Qt::AlignLeft, lernTitel(1));
    strom_ = achse(unten, Qt::AlignLeft, lernTitel(2));
    const std::array<QString, linienAnzahl> namen{tr("U gemessen"), tr("U vorher"), tr("U nachher"), tr("I gemessen")};
    for (int l = 0; l < linienAnzahl; ++l) {
        auto* s = new QLineSeries(this);
        s->setName(namen[static_cast<std::size_t>(l)]);
        hinzufuegen(l == strom ? unten : oben, Qt::AlignLeft, s);
        serien_[static_cast<std::size_t>(l)] = s;
    }
    stileSetzen();
}

void LernDiagramm::stileSetzen()
{
    std::vector<Eintrag> eintraege;
    for (std::size_t l = 0; l < serien_.size(); ++l) {
        // The width is taken from the table on each call, so repeated scaling does not pile up: at
        // a factor of 2 the fit's line is 2 * 2 = 4 wide, whatever it was before.
        const QPen stift(lernStile[l].farbe, lernStile[l].breite * faktor(), lernStile[l].linie);
        serien_[l]->setPen(stift);
        eintraege.push_back({serien_[l]->name(), stift});
    }
    legendeSetzen(eintraege);
}

void LernDiagramm::skalieren(double neu)
{
    // The base class takes the new factor first, because stileSetzen reads it back through
    // faktor().
    Zeitdiagramm::skalieren(neu);
    stileSetzen();
    anordnen();
}

void LernDiagramm::fuellen(const LernErgebnis& e)
{
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    std::array<QList<QPointF>, linienAnzahl> punkte;
    // imin starts at 0 so that the current axis includes zero: currents of 12 to 30 give 0 to 30.
    // umin, umax and imax start at the wrong infinity, so the first point replaces them.
    double umin = unendlich, umax = -unendlich, imin = 0, imax = -unendlich, ende = 0;
    for (QList<QPointF>& p : punkte) p.reserve(static_cast<qsizetype>(e.punkte.size()));
    for (const LernPunkt& p : e.punkte) {
        const double x = p.t / 60.0;
        punkte[gemessen].append({x, p.gemessen});
        punkte[vorher].append({x, p.vorher});
        punkte[nachher].append({x, p.nachher});
        punkte[strom].append({x, p.strom});
        umin = std::min({umin, p.gemessen, p.vorher, p.nachher});
        umax = std::max({umax, p.gemessen, p.vorher, p.nachher});
        imin = std::min(imin, p.strom);
        imax = std::max(imax, p.strom);
        ende = std::max(ende, x);
    }
    // Replacing all points at once: appending them one by one redraws the
    // chart for each.
    for (std::size_t l = 0; l < serien_.size(); ++l) serien_[l]->replace(punkte[l]);
    const double anfang = e.punkte.empty() ? 0.0 : e.punkte.front().t / 60.0;
    // The range includes 0 and ends at least 1/60 after the first point. A single point at t = 120
    // gives 0 to 2 + 1/60, no points give 0 to 1/60.
    zeitBereich(std::min(anfang, 0.0), std::max(ende, anfang + 1.0 / 60.0));
    // Without points umin is still above umax, and the axis gets 0 to 1 instead of infinite
    // limits.
    achseEinrichten(spannung_, umin > umax ? 0 : umin, umin > umax ? 1 : umax);
    // No points, or a current of zero throughout, would leave no height; the axis then runs from 0
    // to 1.
    achseEinrichten(strom_, imin, imax > imin ? imax : imin + 1);
    anordnen();
}
