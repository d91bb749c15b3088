#include "ui/flug/FlugDiagramm.h"

#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/tabelle/flugwerte.h"
#include "ui/diagramm/Achsenteilung.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/packs/VergleichsDiagramm.h"

namespace {

// Above the series and the legend.
constexpr double flugMarkenEbene = 30;
const QColor flugHilfsFarbe(90, 90, 90);

QFont flugSchrift(double pixel, bool fett = false)
{
    QFont schrift;
    schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel))));
    schrift.setBold(fett);
    return schrift;
}

QString flugTitel(std::size_t i) { return ausCp1252(std::string(oberflaechenSprache() == Sprache::englisch
                                                                     ? verlaufTitel[i].englisch
                                                                     : verlaufTitel[i].deutsch)); }

// Solid voltage, dashed current, dotted temperature, dash-dot charge.
Qt::PenStyle flugStil(int groesse)
{
    static constexpr std::array<Qt::PenStyle, FlugDiagramm::groessenAnzahl> stile{Qt::SolidLine, Qt::DashLine,
                                                                                   Qt::DotLine, Qt::DashDotLine};
    return stile[static_cast<std::size_t>(groesse)];
}

double flugWertVon(const FlugPunkt& p, int groesse)
{
    switch (groesse) {
    case FlugDiagramm::spannung: return p.u;
    case FlugDiagramm::strom: return p.i;
    case FlugDiagramm::temperatur: return p.temp;
    default: return p.rest;
    }
}

}  // namespace

QColor flugFarbe(int nummer)
{
    // Blue, vermillion, bluish green, orange, reddish purple.
    static const std::array<QColor, flugFarbenAnzahl> farben{QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00),
                                                             QColor(0x00, 0x9E, 0x73), QColor(0xE6, 0x9F, 0x00),
                                                             QColor(0xCC, 0x79, 0xA7)};
    return farben[static_cast<std::size_t>(std::clamp(nummer, 0, flugFarbenAnzahl - 1))];
}

FlugDiagramm::FlugDiagramm(QGraphicsItem* parent) : QChart(parent)
{
    setLocalizeNumbers(true);
    setLocale(achsenLocale());
    legend()->setAlignment(Qt::AlignBottom);
    legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    zeit_ = new QValueAxis(this);
    zeit_->setTitleText(flugTitel(0));
    addAxis(zeit_, Qt::AlignBottom);
    // Voltage and current on the left, temperature and charge on the right.
    for (int g = 0; g < groessenAnzahl; ++g) {
        auto* a = new QValueAxis(this);
        a->setTitleText(flugTitel(static_cast<std::size_t>(g) + 1));
        addAxis(a, g < temperatur ? Qt::AlignLeft : Qt::AlignRight);
        achsen_[static_cast<std::size_t>(g)] = a;
    }
    for (int g = 0; g < groessenAnzahl; ++g) {
        auto* s = new QLineSeries(this);
        // Short names, as the CSV's header has them, so that the packs'
        // names keep their room in the legend.
        static constexpr std::array<const char*, groessenAnzahl> kurz{"U[V]", "I[A]", "T[\u00B0C]", ""};
        s->setName(g == rest ? flugTitel(static_cast<std::size_t>(g) + 1)
                             : QString::fromUtf8(kurz[static_cast<std::size_t>(g)]));
        addSeries(s);
        s->attachAxis(zeit_);
        s->attachAxis(achsen_[static_cast<std::size_t>(g)]);
        schluessel_[static_cast<std::size_t>(g)] = s;
    }
    landung_ = new QLineSeries(this);
    landung_->setName(tr("geplante Flugzeit"));
    addSeries(landung_);
    landung_->attachAxis(zeit_);
    landung_->attachAxis(achsen_[spannung]);
    stileSetzen();
    connect(this, &QChart::plotAreaChanged, this, [this] { markenPlatzieren(); });
}

void FlugDiagramm::platzAnlegen()
{
    Platz p;
    for (int g = 0; g < groessenAnzahl; ++g) {
        auto* s = new QLineSeries(this);
        addSeries(s);
        s->attachAxis(zeit_);
        s->attachAxis(achsen_[static_cast<std::size_t>(g)]);
        p.serien[static_cast<std::size_t>(g)] = s;
    }
    p.abschaltung = new QLineSeries(this);
    p.abschaltung->setName(tr("Abschaltung"));
    p.punkt = new QScatterSeries(this);
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(p.abschaltung), static_cast<QAbstractSeries*>(p.punkt)}) {
        addSeries(s);
        s->attachAxis(zeit_);
        s->attachAxis(achsen_[spannung]);
    }
    p.text = new QGraphicsSimpleTextItem(this);
    p.text->setZValue(flugMarkenEbene);
    plaetze_.push_back(p);
}

void FlugDiagramm::stileSetzen()
{
    for (int g = 0; g < groessenAnzahl; ++g)
        schluessel_[static_cast<std::size_t>(g)]->setPen(QPen(flugHilfsFarbe, 2 * faktor_, flugStil(g)));
    landung_->setPen(QPen(flugHilfsFarbe, 1.5 * faktor_, Qt::DashLine));
    for (Platz& p : plaetze_) {
        const QColor farbe = p.serien[0]->color();
        for (int g = 0; g < groessenAnzahl; ++g)
            p.serien[static_cast<std::size_t>(g)]->setPen(QPen(farbe, 2 * faktor_, flugStil(g)));
        p.abschaltung->setPen(QPen(farbe, faktor_, Qt::DashDotDotLine));
        p.punkt->setMarkerSize(9 * faktor_);
        p.punkt->setColor(farbe);
        p.punkt->setBorderColor(farbe.darker(140));
        p.text->setFont(faktor_ == 1 ? font() : flugSchrift(12 * faktor_, true));
        p.text->setBrush(farbe.darker(130));
    }
}

void FlugDiagramm::skalieren(double faktor)
{
    faktor_ = faktor;
    if (faktor != 1) {
        for (QValueAxis* a : achsen_) {
            a->setLabelsFont(flugSchrift(12 * faktor));
            a->setTitleFont(flugSchrift(13 * faktor, true));
        }
        zeit_->setLabelsFont(flugSchrift(12 * faktor));
        zeit_->setTitleFont(flugSchrift(13 * faktor, true));
        legend()->setFont(flugSchrift(12 * faktor));
        setTitleFont(flugSchrift(14 * faktor, true));
    }
    stileSetzen();
}

void FlugDiagramm::fuellen(const std::vector<DiagrammFlug>& fluege, double landungMinuten, const QString& leer)
{
    anzahl_ = static_cast<int>(std::min<std::size_t>(fluege.size(), flugFarbenAnzahl));
    while (static_cast<int>(plaetze_.size()) < anzahl_) platzAnlegen();

    constexpr double unendlich = std::numeric_limits<double>::infinity();
    std::array<double, groessenAnzahl> min{}, max{};
    min.fill(unendlich);
    max.fill(-unendlich);
    double ende = 0;
    const Sprache sprache = oberflaechenSprache();
    const char trenner = dezimaltrenner();
    for (std::size_t k = 0; k < plaetze_.size(); ++k) {
        Platz& p = plaetze_[k];
        const bool da = static_cast<int>(k) < anzahl_ && fluege[k].verlauf != nullptr;
        const PackVerlauf* v = da ? fluege[k].verlauf : nullptr;
        for (int g = 0; g < groessenAnzahl; ++g) {
            QList<QPointF> punkte;
            if (v != nullptr) {
                punkte.reserve(static_cast<qsizetype>(v->punkte.size()));
                const auto gi = static_cast<std::size_t>(g);
                for (const FlugPunkt& fp : v->punkte) {
                    const double y = flugWertVon(fp, g);
                    punkte.append(QPointF(fp.t / 60.0, y));
                    min[gi] = std::min(min[gi], y);
                    max[gi] = std::max(max[gi], y);
                }
            }
            // Replacing all points at once: appending them one by one
            // redraws the chart for each.
            p.serien[static_cast<std::size_t>(g)]->replace(punkte);
        }
        if (v != nullptr && !v->punkte.empty()) ende = std::max(ende, v->punkte.back().t / 60.0);
        p.markeDa = v != nullptr && v->ergebnis.grenze.has_value() && !v->punkte.empty();
        if (p.markeDa) {
            // The pack's voltage where the limit bound: the flight's last row.
            p.marke = QPointF(v->ergebnis.grenzZeit / 60.0, v->punkte.back().u);
            p.text->setText(ausCp1252(grenzMarke(v->ergebnis, sprache, trenner)));
        } else {
            p.text->setText(QString());
        }
        p.punkt->replace(p.markeDa ? QList<QPointF>{p.marke} : QList<QPointF>{});
        if (da) {
            const QColor farbe = fluege[k].farbe;
            for (QLineSeries* s : p.serien) s->setColor(farbe);
            p.serien[spannung]->setName(fluege[k].name);
        }
    }
    // The cut-off lines span the time axis: known only now.
    for (std::size_t k = 0; k < plaetze_.size(); ++k) {
        Platz& p = plaetze_[k];
        const PackVerlauf* v = static_cast<int>(k) < anzahl_ ? fluege[k].verlauf : nullptr;
        QList<QPointF> linie;
        if (v != nullptr && v->abschaltung > 0) {
            linie = {QPointF(0, v->abschaltung), QPointF(std::max(ende, landungMinuten), v->abschaltung)};
            min[spannung] = std::min(min[spannung], v->abschaltung);
            max[spannung] = std::max(max[spannung], v->abschaltung);
        }
        p.abschaltung->replace(linie);
    }
    stileSetzen();

    achseEinrichten(zeit_, 0, std::max({ende, landungMinuten, 1.0 / 60.0}));
    if (min[rest] > max[rest]) {
        min[rest] = 0;
        max[rest] = 100;
    }
    // Charge left from 0 to 100 %, every other quantity over its values.
    achseEinrichten(achsen_[rest], 0, 100);
    // The current from 0, so that a constant load is no line across the
    // middle; voltage and temperature over their values.
    if (min[strom] > 0) min[strom] = 0;
    for (int g = spannung; g < rest; ++g) {
        const auto gi = static_cast<std::size_t>(g);
        achseEinrichten(achsen_[gi], min[gi] > max[gi] ? 0 : min[gi], min[gi] > max[gi] ? 1 : max[gi]);
    }
    landung_->replace(landungMinuten > 0 && anzahl_ > 0
                          ? QList<QPointF>{QPointF(landungMinuten, achsen_[spannung]->min()),
                                           QPointF(landungMinuten, achsen_[spannung]->max())}
                          : QList<QPointF>{});

    // The legend: a pack by its voltage line, the quantities by their keys,
    // the first cut-off and the planned time when drawn.
    for (std::size_t k = 0; k < plaetze_.size(); ++k) {
        const bool da = static_cast<int>(k) < anzahl_;
        for (int g = 0; g < groessenAnzahl; ++g) {
            for (QLegendMarker* m : legend()->markers(plaetze_[k].serien[static_cast<std::size_t>(g)]))
                m->setVisible(da && g == spannung);
        }
        for (QLegendMarker* m : legend()->markers(plaetze_[k].abschaltung))
            m->setVisible(k == 0 && da && !plaetze_[k].abschaltung->points().isEmpty());
        for (QLegendMarker* m : legend()->markers(plaetze_[k].punkt)) m->setVisible(false);
        plaetze_[k].text->setVisible(false);
    }
    for (QLegendMarker* m : legend()->markers(landung_)) m->setVisible(!landung_->points().isEmpty());
    legende_.clear();
    for (int k = 0; k < anzahl_; ++k) legende_ << fluege[static_cast<std::size_t>(k)].name;
    if (anzahl_ > 0) {
        for (const QLineSeries* s : schluessel_) legende_ << s->name();
        if (!plaetze_[0].abschaltung->points().isEmpty()) legende_ << plaetze_[0].abschaltung->name();
    }
    if (!landung_->points().isEmpty()) legende_ << landung_->name();
    for (QLineSeries* s : schluessel_)
        for (QLegendMarker* m : legend()->markers(s)) m->setVisible(anzahl_ > 0);
    for (QValueAxis* a : achsen_) a->setVisible(anzahl_ > 0);
    zeit_->setVisible(anzahl_ > 0);
    setTitle(anzahl_ > 0 ? QString() : leer);
    markenPlatzieren();
}

QLineSeries* FlugDiagramm::serie(int pack, Groesse groesse) const
{
    if (pack < 0 || pack >= anzahl_) return nullptr;
    return plaetze_[static_cast<std::size_t>(pack)].serien[static_cast<std::size_t>(groesse)];
}

QLineSeries* FlugDiagramm::abschaltLinie(int pack) const
{
    return pack < 0 || pack >= anzahl_ ? nullptr : plaetze_[static_cast<std::size_t>(pack)].abschaltung;
}

QStringList FlugDiagramm::markenTexte() const
{
    QStringList aus;
    for (int k = 0; k < anzahl_; ++k) aus << plaetze_[static_cast<std::size_t>(k)].text->text();
    return aus;
}

void FlugDiagramm::markenPlatzieren()
{
    const QRectF flaeche = plotArea();
    const bool platz = flaeche.width() > 0 && flaeche.height() > 0;
    for (int k = 0; k < anzahl_; ++k) {
        Platz& p = plaetze_[static_cast<std::size_t>(k)];
        p.text->setVisible(platz && p.markeDa);
        if (!p.text->isVisible()) continue;
        const QPointF ort = mapToPosition(p.marke, p.serien[spannung]);
        const QRectF r = p.text->boundingRect();
        // Left of the point, above it; staggered so that the markers of
        // packs ending together do not cover each other; kept in the plot.
        double x = ort.x() - r.width() - 6 * faktor_;
        double y = ort.y() - r.height() - 4 * faktor_ - k * (r.height() + 2 * faktor_);
        x = std::clamp(x, flaeche.left() + 2, std::max(flaeche.left() + 2, flaeche.right() - r.width() - 2));
        y = std::clamp(y, flaeche.top() + 2, std::max(flaeche.top() + 2, flaeche.bottom() - r.height() - 2));
        p.text->setPos(x, y);
    }
}

void flugZeichnen(QPainter& maler, const QRectF& ziel, const QSizeF& szene, const std::vector<DiagrammFlug>& fluege,
                  double landungMinuten, const DiagrammTitel& titel)
{
    QGraphicsScene bild(QRectF(QPointF(0, 0), szene));
    bild.setBackgroundBrush(Qt::white);
    const double faktor = std::clamp(szene.height() / 600.0, 1.0, 4.0);
    const double rand = 16 * faktor;

    auto* oben = bild.addSimpleText(titel.groessen, flugSchrift(18 * faktor, true));
    oben->setPos(rand, rand);
    auto* unten = bild.addSimpleText(titel.eingaben, flugSchrift(13 * faktor));
    unten->setPos(rand, oben->sceneBoundingRect().bottom() + 4 * faktor);
    const double kopf = unten->sceneBoundingRect().bottom() + 4 * faktor;

    auto* diagramm = new FlugDiagramm;
    bild.addItem(diagramm);
    diagramm->skalieren(faktor);
    diagramm->setBackgroundRoundness(0);
    diagramm->setDropShadowEnabled(false);
    diagramm->fuellen(fluege, landungMinuten);
    diagramm->setGeometry(QRectF(0, kopf, szene.width(), szene.height() - kopf));
    // The chart lays itself out on the next event; the picture is drawn now.
    if (diagramm->layout() != nullptr) diagramm->layout()->activate();
    diagramm->markenPlatzieren();

    bild.render(&maler, ziel, bild.sceneRect(), Qt::KeepAspectRatio);
}
