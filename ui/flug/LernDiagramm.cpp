#include "ui/flug/LernDiagramm.h"

#include <QColor>
#include <QLegend>
#include <QLineSeries>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QValueAxis>
#include <algorithm>
#include <limits>

#include "core/text/meldung.h"
#include "ui/diagramm/Achsenteilung.h"
#include "ui/gemeinsam/plattform.h"

namespace {

QString titel(long long i) { return meldungsText(Meldung{MeldungsArt::verlaufTitel, {}, {i}, {}}); }

// Logged black and solid, the cell's own values orange and dashed, the fit
// blue and solid, the current grey and dotted: told apart in grey print too.
struct Stil {
    QColor farbe;
    double breite;
    Qt::PenStyle linie;
};
const std::array<Stil, LernDiagramm::linienAnzahl> stile{{{QColor(20, 20, 20), 1.5, Qt::SolidLine},
                                                         {QColor(0xD5, 0x5E, 0x00), 2, Qt::DashLine},
                                                         {QColor(0x00, 0x72, 0xB2), 2, Qt::SolidLine},
                                                         {QColor(120, 120, 120), 1, Qt::DotLine}}};

}  // namespace

LernDiagramm::LernDiagramm(QGraphicsItem* parent) : QChart(parent)
{
    setLocalizeNumbers(true);
    setLocale(achsenLocale());
    legend()->setAlignment(Qt::AlignBottom);
    legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    zeit_ = new QValueAxis(this);
    zeit_->setTitleText(titel(0));
    addAxis(zeit_, Qt::AlignBottom);
    spannung_ = new QValueAxis(this);
    spannung_->setTitleText(titel(1));
    addAxis(spannung_, Qt::AlignLeft);
    strom_ = new QValueAxis(this);
    strom_->setTitleText(titel(2));
    addAxis(strom_, Qt::AlignRight);
    const std::array<QString, linienAnzahl> namen{tr("U gemessen"), tr("U vorher"), tr("U nachher"), tr("I gemessen")};
    for (int l = 0; l < linienAnzahl; ++l) {
        auto* s = new QLineSeries(this);
        s->setName(namen[static_cast<std::size_t>(l)]);
        addSeries(s);
        s->attachAxis(zeit_);
        s->attachAxis(l == strom ? strom_ : spannung_);
        serien_[static_cast<std::size_t>(l)] = s;
    }
    stileSetzen();
}

void LernDiagramm::stileSetzen()
{
    for (std::size_t l = 0; l < serien_.size(); ++l)
        serien_[l]->setPen(QPen(stile[l].farbe, stile[l].breite * faktor_, stile[l].linie));
}

void LernDiagramm::skalieren(double faktor)
{
    faktor_ = faktor;
    if (faktor != 1) {
        for (QValueAxis* a : {zeit_, spannung_, strom_}) {
            a->setLabelsFont(pixelSchrift(12 * faktor));
            a->setTitleFont(pixelSchrift(13 * faktor, true));
        }
        legend()->setFont(pixelSchrift(12 * faktor));
    }
    stileSetzen();
}

void LernDiagramm::fuellen(const LernErgebnis& e)
{
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    std::array<QList<QPointF>, linienAnzahl> punkte;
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
    achseEinrichten(zeit_, std::min(anfang, 0.0), std::max(ende, anfang + 1.0 / 60.0));
    achseEinrichten(spannung_, umin > umax ? 0 : umin, umin > umax ? 1 : umax);
    achseEinrichten(strom_, imin, imax > imin ? imax : imin + 1);
}

void lernZeichnen(QPainter& maler, const QRectF& ziel, const QSizeF& szene, const LernErgebnis& ergebnis,
                  const DiagrammTitel& titel)
{
    titelDiagrammZeichnen(maler, ziel, szene, titel, [&](double faktor) {
        auto* diagramm = new LernDiagramm;
        diagramm->skalieren(faktor);
        diagramm->fuellen(ergebnis);
        return diagramm;
    });
}
