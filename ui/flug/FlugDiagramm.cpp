/*
 * Draws flights into two panels over a common time axis, using series that are created once and
 * then refilled. fuellen() adds missing slots, replaces the points while gathering the value
 * ranges, and only then sets reference lines, axes and legend, which depend on those ranges. Slots
 * are kept when fewer packs follow, so anzahl_, not the number of slots, says what is drawn.
 * Labels come last: they are placed again whenever the base class reports a new layout.
 */
#include "ui/flug/FlugDiagramm.h"

#include <QGraphicsSimpleTextItem>
#include <QLatin1Char>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/tabelle/packwerte.h"
#include "core/text/meldung.h"
#include "ui/diagramm/Achsenteilung.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/gemeinsam/plattform.h"

namespace {

const QColor flugHilfsFarbe(90, 90, 90);

QString flugTitel(std::size_t i)
{
    // The callers pass the quantity plus one: 1 for spannung up to 4 for rest.
    return meldungsText(Meldung{MeldungsArt::verlaufTitel, {}, {static_cast<long long>(i)}, {}});
}

// Solid voltage, dashed current, dotted temperature, dash-dot charge.
Qt::PenStyle flugStil(int groesse)
{
    static constexpr std::array<Qt::PenStyle, FlugDiagramm::groessenAnzahl> stile{Qt::SolidLine, Qt::DashLine,
                                                                                   Qt::DotLine, Qt::DashDotLine};
    // The quantity indexes the array directly, so it must be below groessenAnzahl.
    return stile[static_cast<std::size_t>(groesse)];
}

// Voltage and charge left above, current and temperature below.
Zeitdiagramm::Tafel flugTafel(int groesse)
{
    return groesse == FlugDiagramm::spannung || groesse == FlugDiagramm::rest ? Zeitdiagramm::oben
                                                                               : Zeitdiagramm::unten;
}

Qt::Alignment flugSeite(int groesse)
{
    // Together with flugTafel() this gives each of the four quantities an axis of its own: two
    // panels with two sides each.
    return groesse == FlugDiagramm::spannung || groesse == FlugDiagramm::strom ? Qt::AlignLeft : Qt::AlignRight;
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

// The planned time in long dashes: no quantity's style.
QPen landeStift(double faktor)
{
    QPen stift(flugHilfsFarbe, 1.5 * faktor);
    // Qt counts dashes in pen widths: at factor 1 the pen is 1.5 wide, so a dash is 12 long and a
    // gap 6.
    stift.setDashPattern({8, 4});
    return stift;
}

QPen abschaltStift(const QColor& farbe, double faktor) { return QPen(farbe, faktor, Qt::DashDotDotLine); }

}  // namespace

QColor flugFarbe(int nummer)
{
    // Blue, vermillion, bluish green, orange, reddish purple.
    static const std::array<QColor, flugFarbenAnzahl> farben{QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00),
                                                             QColor(0x00, 0x9E, 0x73), QColor(0xE6, 0x9F, 0x00),
                                                             QColor(0xCC, 0x79, 0xA7)};
    // Numbers outside the palette take its nearest end: -1 gives the first colour, 7 the fifth.
    return farben[static_cast<std::size_t>(std::clamp(nummer, 0, flugFarbenAnzahl - 1))];
}

FlugDiagramm::FlugDiagramm(QGraphicsItem* parent) : Zeitdiagramm(0.55, parent)
{
    for (int g = 0; g < groessenAnzahl; ++g)
        achsen_[static_cast<std::size_t>(g)] =
            Zeitdiagramm::achse(flugTafel(g), flugSeite(g), flugTitel(static_cast<std::size_t>(g) + 1));
    // The planned time needs one line in each panel. Both hang on the left axis, whose limits
    // fuellen() later uses as their ends.
    for (int t = 0; t < tafelnAnzahl; ++t) {
        auto* linie = new QLineSeries(this);
        hinzufuegen(static_cast<Tafel>(t), Qt::AlignLeft, linie);
        landung_[static_cast<std::size_t>(t)] = linie;
    }
    landeText_ = schildAnlegen();
    landeText_->setText(tr("geplante Flugzeit"));
    // Needs the two lines and the label made above, as it styles them without a null check; there
    // are no slots yet.
    stileSetzen();
    connect(this, &Zeitdiagramm::angeordnet, this, [this] { markenPlatzieren(); });
}

void FlugDiagramm::platzAnlegen()
{
    Platz p;
    for (int g = 0; g < groessenAnzahl; ++g) {
        auto* s = new QLineSeries(this);
        hinzufuegen(flugTafel(g), flugSeite(g), s);
        p.serien[static_cast<std::size_t>(g)] = s;
    }
    // Cut-off and marker are voltages, so they share the upper left axis with the voltage series.
    p.abschaltung = new QLineSeries(this);
    p.abschaltung->setName(tr("Abschaltung"));
    hinzufuegen(oben, Qt::AlignLeft, p.abschaltung);
    p.punkt = new QScatterSeries(this);
    hinzufuegen(oben, Qt::AlignLeft, p.punkt);
    p.text = schildAnlegen();
    p.abschaltText = schildAnlegen();
    plaetze_.push_back(p);
}

void FlugDiagramm::stileSetzen()
{
    const double f = faktor();
    for (QLineSeries* l : landung_) l->setPen(landeStift(f));
    landeText_->setFont(schrift());
    landeText_->setBrush(flugHilfsFarbe);
    for (Platz& p : plaetze_) {
        // The pack's colour is read back from its voltage series, so fuellen() must set the series
        // colours before it calls this. The new pens then carry the same colour on, which lets a
        // change of scale restyle the slots without the flights at hand.
        const QColor farbe = p.serien[0]->color();
        for (int g = 0; g < groessenAnzahl; ++g)
            p.serien[static_cast<std::size_t>(g)]->setPen(QPen(farbe, 2 * f, flugStil(g)));
        p.abschaltung->setPen(abschaltStift(farbe, f));
        p.punkt->setMarkerSize(9 * f);
        p.punkt->setColor(farbe);
        p.punkt->setBorderColor(farbe.darker(140));
        p.text->setFont(schrift(true));
        p.text->setBrush(farbe.darker(130));
        p.abschaltText->setFont(schrift());
        p.abschaltText->setBrush(farbe.darker(130));
    }
}

void FlugDiagramm::skalieren(double neu)
{
    Zeitdiagramm::skalieren(neu);
    stileSetzen();
    // The legend's pens depend on the scale as well. Only names and colours are read from
    // gezeichnet_; its verlauf pointers belong to the caller of fuellen() and may no longer be
    // valid here.
    legendeFuellen(gezeichnet_);
    anordnen();
}

void FlugDiagramm::fuellen(const std::vector<DiagrammFlug>& fluege, double landungMinuten, const QString& leer)
{
    // Packs beyond the palette are left out: of seven flights the first five are drawn.
    anzahl_ = static_cast<int>(std::min<std::size_t>(fluege.size(), flugFarbenAnzahl));
    gezeichnet_.assign(fluege.begin(), fluege.begin() + anzahl_);
    while (static_cast<int>(plaetze_.size()) < anzahl_) platzAnlegen();

    constexpr double unendlich = std::numeric_limits<double>::infinity();
    std::array<double, groessenAnzahl> min{}, max{};
    // Starting from the wrong ends, the first value replaces both; a quantity without values keeps
    // min above max, which is tested further down.
    min.fill(unendlich);
    max.fill(-unendlich);
    double ende = 0;
    const Sprache sprache = oberflaechenSprache();
    const char trenner = dezimaltrenner();
    // Runs over all slots, not just the first anzahl_, so that those left from a larger earlier
    // call are emptied.
    for (std::size_t k = 0; k < plaetze_.size(); ++k) {
        Platz& p = plaetze_[k];
        // The count is tested first, since leftover slots have no entry in fluege.
        const bool da = static_cast<int>(k) < anzahl_ && fluege[k].verlauf != nullptr;
        const PackVerlauf* v = da ? fluege[k].verlauf : nullptr;
        for (int g = 0; g < groessenAnzahl; ++g) {
            QList<QPointF> punkte;
            if (v != nullptr) {
                punkte.reserve(static_cast<qsizetype>(v->punkte.size()));
                const auto gi = static_cast<std::size_t>(g);
                for (const FlugPunkt& fp : v->punkte) {
                    const double y = flugWertVon(fp, g);
                    // Seconds become minutes: 90 gives 1.5.
                    punkte.append(QPointF(fp.t / 60.0, y));
                    min[gi] = std::min(min[gi], y);
                    max[gi] = std::max(max[gi], y);
                }
            }
            // Replacing all points at once: appending them one by one
            // redraws the chart for each.
            p.serien[static_cast<std::size_t>(g)]->replace(punkte);
        }
        // Takes the last row as the flight's end, so the rows must be in order of time.
        if (v != nullptr && !v->punkte.empty()) ende = std::max(ende, v->punkte.back().t / 60.0);
        // The last row is read for the marker, so a limit without rows gives none.
        p.markeDa = v != nullptr && v->ergebnis.grenze.has_value() && !v->punkte.empty();
        if (p.markeDa) {
            // The pack's voltage where the limit bound: the flight's last row.
            p.marke = QPointF(v->ergebnis.grenzZeit / 60.0, v->punkte.back().u);
            p.text->setText(ausCp1252(grenzMarke(v->ergebnis, sprache, trenner)));
        } else {
            p.text->setText(QString());
        }
        // An empty list also clears the marker of an earlier call.
        p.punkt->replace(p.markeDa ? QList<QPointF>{p.marke} : QList<QPointF>{});
        if (da) {
            for (QLineSeries* s : p.serien) s->setColor(fluege[k].farbe);
            p.serien[spannung]->setName(fluege[k].name);
        }
    }
    // The cut-off lines span the time axis: known only now.
    for (std::size_t k = 0; k < plaetze_.size(); ++k) {
        Platz& p = plaetze_[k];
        const PackVerlauf* v = static_cast<int>(k) < anzahl_ ? fluege[k].verlauf : nullptr;
        QList<QPointF> linie;
        if (v != nullptr && v->abschaltung > 0) {
            // All cut-off lines end at the longer of the longest flight and the planned time:
            // flights up to 8 minutes with 10 planned give lines from 0 to 10. The voltage range
            // is widened so that the line lies within the panel.
            linie = {QPointF(0, v->abschaltung), QPointF(std::max(ende, landungMinuten), v->abschaltung)};
            min[spannung] = std::min(min[spannung], v->abschaltung);
            max[spannung] = std::max(max[spannung], v->abschaltung);
        }
        p.abschaltung->replace(linie);
        // A line with points implies that v is set, so v is read only in that case.
        p.abschaltText->setText(linie.isEmpty() ? QString()
                                                : p.abschaltung->name() + QLatin1Char(' ') +
                                                      QLocale().toString(v->abschaltung, 'f', 1) + QStringLiteral(" V"));
    }
    stileSetzen();

    // At least one second, so that the axis keeps a length when there is neither a flight nor a
    // planned time.
    zeitBereich(0, std::max({ende, landungMinuten, 1.0 / 60.0}));
    // Charge left from 0 to 100 %; the current from 0, so that a constant
    // load is no line across the middle; voltage and temperature over their
    // values.
    achseEinrichten(achsen_[rest], 0, 100);
    // Without values this turns infinity into 0, but max stays at minus infinity, so the loop
    // below still finds the range empty and makes it 0 to 1.
    if (min[strom] > 0) min[strom] = 0;
    for (int g = spannung; g < rest; ++g) {
        const auto gi = static_cast<std::size_t>(g);
        if (min[gi] > max[gi]) {
            min[gi] = 0;
            max[gi] = 1;
        }
    }
    // Room below the lowest voltage, so that a cut-off there (where a
    // flight ends by its voltage) stands clear of the panel's bottom and
    // of an empty pack's charge.
    const double spanne = std::max(max[spannung] - min[spannung], 0.1 * std::abs(max[spannung]));
    // For 9 to 12 V the span is 3 and the axis starts at 8.55. A flat 10 V has no span of its own;
    // a tenth of the voltage, 1, stands in and the start is 9.85.
    min[spannung] -= 0.15 * spanne;
    for (int g = spannung; g < rest; ++g)
        achseEinrichten(achsen_[static_cast<std::size_t>(g)], min[static_cast<std::size_t>(g)],
                        max[static_cast<std::size_t>(g)]);
    // Must follow the axis setup: the vertical line takes its ends from the axis limits now in
    // force, and so crosses the whole panel.
    for (int t = 0; t < tafelnAnzahl; ++t) {
        QValueAxis* y = Zeitdiagramm::achse(static_cast<Tafel>(t), Qt::AlignLeft);
        landung_[static_cast<std::size_t>(t)]->replace(
            landungMinuten > 0 && anzahl_ > 0
                ? QList<QPointF>{QPointF(landungMinuten, y->min()), QPointF(landungMinuten, y->max())}
                : QList<QPointF>{});
    }
    legendeFuellen(gezeichnet_);
    leerSetzen(anzahl_ > 0 ? QString() : leer);
    // Lays out the panels, then places the labels.
    anordnen();
}

void FlugDiagramm::legendeFuellen(const std::vector<DiagrammFlug>& fluege)
{
    // Each pack by its colour, each quantity by its style, the first
    // cut-off and the planned time where drawn.
    const double f = faktor();
    std::vector<Eintrag> eintraege;
    // Two more for the cut-off and the planned time: five packs need at most 11 entries.
    eintraege.reserve(fluege.size() + groessenAnzahl + 2);
    for (const DiagrammFlug& d : fluege) eintraege.push_back({d.name, QPen(d.farbe, 4 * f)});
    if (!fluege.empty()) {
        // The last text is empty because the charge takes its full title instead.
        static constexpr std::array<const char*, groessenAnzahl> kurz{"U[V]", "I[A]", "T[\u00B0C]", ""};
        for (int g = 0; g < groessenAnzahl; ++g)
            eintraege.push_back({g == rest ? flugTitel(static_cast<std::size_t>(g) + 1)
                                           : QString::fromUtf8(kurz[static_cast<std::size_t>(g)]),
                                 QPen(flugHilfsFarbe, 2 * f, flugStil(g))});
        // Slot 0 exists whenever there are flights, because fuellen() adds the slots before it
        // calls this.
        if (!plaetze_[0].abschaltung->points().isEmpty())
            eintraege.push_back({plaetze_[0].abschaltung->name(), abschaltStift(flugHilfsFarbe, 1.5 * f)});
    }
    // The line's points serve as the record of whether a planned time is drawn, here and in
    // linienTexte().
    if (!landung_[oben]->points().isEmpty()) eintraege.push_back({landeText_->text(), landeStift(f)});
    legendeSetzen(eintraege);
}

QLineSeries* FlugDiagramm::serie(int pack, Groesse groesse) const
{
    // Checked against the packs drawn, since a leftover slot would still yield an empty series.
    if (pack < 0 || pack >= anzahl_) return nullptr;
    return plaetze_[static_cast<std::size_t>(pack)].serien[static_cast<std::size_t>(groesse)];
}

QLineSeries* FlugDiagramm::abschaltLinie(int pack) const
{
    return pack < 0 || pack >= anzahl_ ? nullptr : plaetze_[static_cast<std::size_t>(pack)].abschaltung;
}

QStringList FlugDiagramm::linienTexte() const
{
    QStringList aus;
    for (int k = 0; k < anzahl_; ++k) aus << plaetze_[static_cast<std::size_t>(k)].abschaltText->text();
    // The planned time's entry is added even when empty, so three packs always give four texts.
    aus << (landung_[oben]->points().isEmpty() ? QString() : landeText_->text());
    return aus;
}

QStringList FlugDiagramm::markenTexte() const
{
    QStringList aus;
    for (int k = 0; k < anzahl_; ++k) aus << plaetze_[static_cast<std::size_t>(k)].text->text();
    return aus;
}

void FlugDiagramm::markenPlatzieren()
{
    // Hides the labels of all slots, leftover ones included, so that nothing old remains after the
    // early return.
    for (Platz& p : plaetze_) {
        p.text->setVisible(false);
        p.abschaltText->setVisible(false);
    }
    landeText_->setVisible(false);
    if (anzahl_ == 0 || !title().isEmpty()) return;
    // The limits first, beside their markers; then the cut-offs where their
    // lines end on the right; the planned time at the top of its line.
    std::vector<Beschriftung> schilder;
    for (int k = 0; k < anzahl_; ++k) {
        const Platz& p = plaetze_[static_cast<std::size_t>(k)];
        // A limit's label has a single anchor, its marker, unlike the lines' labels with six to
        // choose from.
        if (p.markeDa) schilder.push_back({p.text, oben, {p.marke}, p.serien[spannung]});
    }
    // A line's label by its end, else farther along the line.
    const auto entlang = [](const QPointF& von, const QPointF& bis) {
        // On a line from 0 to 10 minutes the candidates are 10, 8.5, 7, 5.5, 4 and 2.5, in this
        // order.
        std::vector<QPointF> werte;
        for (const double anteil : {1.0, 0.85, 0.7, 0.55, 0.4, 0.25})
            werte.push_back(von + (bis - von) * anteil);
        return werte;
    };
    for (int k = 0; k < anzahl_; ++k) {
        const Platz& p = plaetze_[static_cast<std::size_t>(k)];
        // A cut-off line has either two points or none; none means there is nothing to label.
        const QList<QPointF> linie = p.abschaltung->points();
        if (linie.size() == 2)
            schilder.push_back({p.abschaltText, oben, entlang(linie.front(), linie.back()), p.abschaltung});
    }
    const QList<QPointF> lande = landung_[oben]->points();
    // The line was filled from the axis minimum to its maximum, so its end, the first candidate,
    // is the top. The line in the lower panel gets no label.
    if (lande.size() == 2) schilder.push_back({landeText_, oben, entlang(lande.front(), lande.back()), landung_[oben]});
    beschriften(schilder);
}
