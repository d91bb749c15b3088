#include "ui/VergleichsDiagramm.h"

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
#include <limits>

#include "core/pareto.h"
#include "core/spalten.h"
#include "ui/plattform.h"
#include "ui/Sprache.h"

namespace {

constexpr double punktGroesse = 8;
constexpr double ringGroesse = 14;
constexpr double markenGroesse = 20;
// Above the series and the legend of the chart's own items.
constexpr double schildEbene = 30;
constexpr double markenEbene = 31;

const QColor frontFarbe(20, 20, 20);
// Vermillion: the one colour of the palette no type group uses.
const QColor markenFarbe(0xD5, 0x5E, 0x00);

// Obstacles of the label placement, found through a coarse grid of cells so
// that a large chart need not test every point for every candidate.
class Belegung {
public:
    Belegung(const QRectF& flaeche, double zelle) : flaeche_(flaeche), zelle_(zelle)
    {
        spalten_ = std::max(1, static_cast<int>(std::ceil(flaeche.width() / zelle)));
        zeilen_ = std::max(1, static_cast<int>(std::ceil(flaeche.height() / zelle)));
        felder_.resize(static_cast<std::size_t>(spalten_) * static_cast<std::size_t>(zeilen_));
    }

    void hinzufuegen(const QRectF& r, double gewicht)
    {
        const int nr = static_cast<int>(hindernisse_.size());
        hindernisse_.push_back({r, gewicht, -1});
        felderVon(r, [&](std::vector<int>& feld) { feld.push_back(nr); });
    }

    // Weighted overlap of a rectangle with the obstacles, each counted once.
    double ueberlappung(const QRectF& r)
    {
        ++stempel_;
        double summe = 0;
        felderVon(r, [&](std::vector<int>& feld) {
            for (int nr : feld) {
                Hindernis& h = hindernisse_[static_cast<std::size_t>(nr)];
                if (h.stempel == stempel_) continue;
                h.stempel = stempel_;
                const QRectF schnitt = h.rechteck.intersected(r);
                if (!schnitt.isEmpty()) summe += h.gewicht * schnitt.width() * schnitt.height();
            }
        });
        return summe;
    }

private:
    struct Hindernis {
        QRectF rechteck;
        double gewicht;
        int stempel;
    };

    template <typename F>
    void felderVon(const QRectF& r, F&& tun)
    {
        const auto index = [&](double v, double start, int anzahl) {
            return std::clamp(static_cast<int>(std::floor((v - start) / zelle_)), 0, anzahl - 1);
        };
        const int x0 = index(r.left(), flaeche_.left(), spalten_), x1 = index(r.right(), flaeche_.left(), spalten_);
        const int y0 = index(r.top(), flaeche_.top(), zeilen_), y1 = index(r.bottom(), flaeche_.top(), zeilen_);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) tun(felder_[static_cast<std::size_t>(y) * static_cast<std::size_t>(spalten_) + static_cast<std::size_t>(x)]);
    }

    QRectF flaeche_;
    double zelle_;
    int spalten_ = 1;
    int zeilen_ = 1;
    std::vector<std::vector<int>> felder_;
    std::vector<Hindernis> hindernisse_;
    int stempel_ = 0;
};

double aussenFlaeche(const QRectF& r, const QRectF& innen)
{
    const QRectF drin = r.intersected(innen);
    return r.width() * r.height() - (drin.isEmpty() ? 0.0 : drin.width() * drin.height());
}

QFont pixelSchrift(double pixel, bool fett = false)
{
    QFont schrift;
    schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel))));
    schrift.setBold(fett);
    return schrift;
}

// The legend name of a type group, in the language of the windows.
QString typName(int gruppe)
{
    const Chemie c = alleChemien[static_cast<std::size_t>(std::clamp(gruppe, 0, typGruppen - 1))];
    return chemieAnzeige(c);
}

// The locale of the tick labels: the user's separator, no group separator.
QLocale achsenLocale()
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// Digits after the separator that every multiple of this tick step needs.
int nachkommaStellen(double schritt)
{
    schritt = std::abs(schritt);
    if (!(schritt > 0) || !std::isfinite(schritt)) return 0;
    double faktor = 1;
    for (int stellen = 0; stellen < 6; ++stellen, faktor *= 10) {
        const double v = schritt * faktor;
        if (std::abs(v - std::round(v)) <= 1e-6 * std::max(1.0, v)) return stellen;
    }
    return 6;
}

// A round tick step (1, 2, 2.5 or 5 times a power of ten) for about six
// ticks over the span.
double tickSchritt(double spanne)
{
    const double roh = spanne / 6;
    if (!(roh > 0) || !std::isfinite(roh)) return 1;
    const double stufe = std::pow(10.0, std::floor(std::log10(roh)));
    for (double f : {1.0, 2.0, 2.5, 5.0}) {
        if (f * stufe >= roh * (1 - 1e-9)) return f * stufe;
    }
    return 10 * stufe;
}

// Sets the range of the values with a little room on both sides, ticks at
// the multiples of a round step, and a label format with the digits that
// step needs.
void achseEinrichten(QValueAxis* achse, double min, double max)
{
    if (!(min <= max)) {
        min = 0;
        max = 1;
    }
    // A little room, so that no point sits on the frame; ticks at the
    // multiples of a round step inside the range.
    double rand = (max - min) * 0.05;
    if (rand == 0) rand = std::max(1.0, std::abs(max) * 0.05);
    const double von = min - rand, bis = max + rand;
    const double schritt = tickSchritt(bis - von);
    achse->setTickType(QValueAxis::TicksDynamic);
    // The first tick in the range; + 0.0 turns -0 into 0.
    achse->setTickAnchor(std::ceil(von / schritt) * schritt + 0.0);
    achse->setTickInterval(schritt);
    achse->setRange(von, bis);
    achse->setLabelFormat(QStringLiteral("%.") + QString::number(nachkommaStellen(schritt)) + QStringLiteral("f"));
}

}  // namespace

int typGruppe(const std::string& akkutyp)
{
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
    skalieren(1);
    connect(this, &QChart::plotAreaChanged, this, [this] { schilderPlatzieren(); });
}

void VergleichsDiagramm::serieAnbinden(QScatterSeries* serie)
{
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
    for (QLegendMarker* m : legend()->markers(frontLinie_)) m->setVisible(false);
}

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
    markierung_->setRect(-m / 2, -m / 2, m, m);
    for (QGraphicsSimpleTextItem* s : std::as_const(schilder_)) s->setFont(pixelSchrift(11 * faktor));
}

void VergleichsDiagramm::fuellen(const PackAnsicht& packs, int sx, int sy)
{
    // The axes report a new plot area while the labels are not made yet.
    fuellt_ = true;
    const auto x = angezeigteWerte(packs, sx);
    const auto y = angezeigteWerte(packs, sy);
    front_ = paretoFront(x, mehrIstBesser(sx), y, mehrIstBesser(sy));

    std::array<QList<QPointF>, typGruppen> punkte;
    std::array<std::vector<int>, typGruppen> zeilen;
    werte_.assign(static_cast<std::size_t>(packs.zeilen()), std::nullopt);
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    for (int z = 0; z < packs.zeilen(); ++z) {
        const auto i = static_cast<std::size_t>(z);
        if (!x[i] || !y[i]) continue;
        const QPointF p(*x[i], *y[i]);
        werte_[i] = p;
        const auto g = static_cast<std::size_t>(typGruppe(packs.packs[i].akkutypRef()));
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
        andereGruppen |= (serien_[gi].serie->chart() != nullptr) == punkte[gi].isEmpty();
    }
    if (andereGruppen) {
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
    for (qsizetype i = 0; i < schilder_.size(); ++i) schilder_[i]->setText(frontNamen_[i]);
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
    markiert_ = std::max(zeile, -1);
    schilderPlatzieren();
}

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
    if (fuellt_) return;
    const QRectF flaeche = plotArea();
    const bool platz = flaeche.width() > 0 && flaeche.height() > 0;

    const bool markeSichtbar = platz && markiert_ >= 0 && static_cast<std::size_t>(markiert_) < werte_.size() &&
                              werte_[static_cast<std::size_t>(markiert_)].has_value();
    markierung_->setVisible(markeSichtbar);
    if (markeSichtbar) markierung_->setPos(position(*werte_[static_cast<std::size_t>(markiert_)]));

    if (!namenAn_ || !platz) {
        for (QGraphicsSimpleTextItem* s : std::as_const(schilder_)) s->setVisible(false);
        return;
    }

    // Every point, front ring and step of the line is an obstacle; a placed
    // label is a heavier one. Each label takes the first of its places around the
    // point that touches nothing, else the one that touches least.
    Belegung belegung(flaeche, 24 * faktor_);
    const double rp = punktGroesse * faktor_ / 2;
    for (const auto& w : werte_) {
        if (w) belegung.hinzufuegen(QRectF(position(*w) - QPointF(rp, rp), QSizeF(2 * rp, 2 * rp)), 1);
    }
    const double rr = ringGroesse * faktor_ / 2 + faktor_;
    for (int z : front_) {
        const QPointF p = position(*werte_[static_cast<std::size_t>(z)]);
        belegung.hinzufuegen(QRectF(p - QPointF(rr, rr), QSizeF(2 * rr, 2 * rr)), 2);
    }

    // The step line, as thin strips.
    const QList<QPointF> stufen = frontLinie_->points();
    for (qsizetype i = 1; i < stufen.size(); ++i) {
        const QRectF strecke = QRectF(position(stufen[i - 1]), position(stufen[i])).normalized();
        belegung.hinzufuegen(strecke.adjusted(-faktor_, -faktor_, faktor_, faktor_), 2);
    }

    const double abstand = rr + 2 * faktor_;
    const double schraeg = abstand * 0.75;
    for (qsizetype i = 0; i < schilder_.size(); ++i) {
        QGraphicsSimpleTextItem* schild = schilder_[i];
        const QPointF p = position(*werte_[static_cast<std::size_t>(front_[static_cast<std::size_t>(i)])]);
        const QSizeF g = schild->boundingRect().size();
        const std::array<QPointF, 8> orte{
            QPointF(p.x() + abstand, p.y() - g.height() / 2),             // right
            QPointF(p.x() + schraeg, p.y() - schraeg - g.height()),       // above right
            QPointF(p.x() + schraeg, p.y() + schraeg),                    // below right
            QPointF(p.x() - abstand - g.width(), p.y() - g.height() / 2), // left
            QPointF(p.x() - schraeg - g.width(), p.y() - schraeg - g.height()),
            QPointF(p.x() - schraeg - g.width(), p.y() + schraeg),
            QPointF(p.x() - g.width() / 2, p.y() - abstand - g.height()),  // above
            QPointF(p.x() - g.width() / 2, p.y() + abstand),               // below
        };
        QRectF bester;
        double wenigste = std::numeric_limits<double>::infinity();
        for (const QPointF& ort : orte) {
            const QRectF r(ort, g);
            const double kosten = belegung.ueberlappung(r) + 50 * aussenFlaeche(r, flaeche);
            if (kosten < wenigste) {
                wenigste = kosten;
                bester = r;
            }
            if (kosten == 0) break;
        }
        schild->setPos(bester.topLeft());
        schild->setVisible(true);
        belegung.hinzufuegen(bester, 8);
    }
}

int VergleichsDiagramm::zeileVon(const QScatterSeries* serie, const QPointF& punkt) const
{
    if (serie == frontPunkte_) {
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

void diagrammZeichnen(QPainter& maler, const QRectF& ziel, const QSizeF& szene, const PackAnsicht& packs,
                      int spalteX, int spalteY, bool namen, int markiert, const DiagrammTitel& titel)
{
    QGraphicsScene bild(QRectF(QPointF(0, 0), szene));
    bild.setBackgroundBrush(Qt::white);
    const double faktor = std::clamp(szene.height() / 600.0, 1.0, 4.0);
    const double rand = 16 * faktor;

    auto* oben = bild.addSimpleText(titel.groessen, pixelSchrift(18 * faktor, true));
    oben->setPos(rand, rand);
    auto* unten = bild.addSimpleText(titel.eingaben, pixelSchrift(13 * faktor));
    unten->setPos(rand, oben->sceneBoundingRect().bottom() + 4 * faktor);
    const double kopf = unten->sceneBoundingRect().bottom() + 4 * faktor;

    auto* diagramm = new VergleichsDiagramm;
    bild.addItem(diagramm);
    diagramm->skalieren(faktor);
    diagramm->setBackgroundRoundness(0);
    diagramm->setDropShadowEnabled(false);
    diagramm->namenZeigen(namen);
    diagramm->fuellen(packs, spalteX, spalteY);
    diagramm->markieren(markiert);
    diagramm->setGeometry(QRectF(0, kopf, szene.width(), szene.height() - kopf));
    // The chart lays itself out on the next event; the picture is drawn now.
    if (diagramm->layout() != nullptr) diagramm->layout()->activate();
    diagramm->schilderPlatzieren();

    bild.render(&maler, ziel, bild.sceneRect(), Qt::KeepAspectRatio);
}
