/*
 * Finds free places for labels among weighted rectangles. Obstacles are registered in every grid
 * cell they touch, and a query looks only at the cells under the candidate. The search walks
 * outwards ring by ring and returns the first candidate that is wholly inside the area and
 * overlaps nothing. Searching does not reserve the place; schilderLegen adds each result as an
 * obstacle before it searches for the next label.
 */
#include "ui/diagramm/Schilderplatz.h"

#include <algorithm>
#include <array>
#include <cmath>

// The obstacles, found through a coarse grid of cells so that a large chart
// need not test every point for every candidate.
class Schilderplatz::Belegung {
public:
    Belegung(const QRectF& flaeche, double zelle) : flaeche_(flaeche), zelle_(zelle)
    {
        // Rounded up so that a partial cell at the edge counts: 100 wide with cells of 24 gives 5
        // columns. Even an empty area keeps one cell, which the clamping in felderVon relies on.
        spalten_ = std::max(1, static_cast<int>(std::ceil(flaeche.width() / zelle)));
        zeilen_ = std::max(1, static_cast<int>(std::ceil(flaeche.height() / zelle)));
        felder_.resize(static_cast<std::size_t>(spalten_) * static_cast<std::size_t>(zeilen_));
    }

    void hinzufuegen(const QRectF& r, double gewicht)
    {
        const int nr = static_cast<int>(hindernisse_.size());
        hindernisse_.push_back({r, gewicht, -1});
        // Cells hold indexes and not pointers, because the vector of obstacles may move its
        // elements as it grows.
        felderVon(r, [&](std::vector<int>& feld) { feld.push_back(nr); });
    }

    // Weighted overlap of a rectangle with the obstacles, each counted once.
    double ueberlappung(const QRectF& r)
    {
        // A new stamp per query marks the obstacles already counted, so one that lies in several
        // cells adds its overlap once and no marks have to be reset. New obstacles start at -1,
        // which no query's stamp equals.
        ++stempel_;
        double summe = 0;
        felderVon(r, [&](std::vector<int>& feld) {
            for (int nr : feld) {
                Eintrag& h = hindernisse_[static_cast<std::size_t>(nr)];
                if (h.stempel == stempel_) continue;
                h.stempel = stempel_;
                const QRectF schnitt = h.rechteck.intersected(r);
                // Rectangles that merely share an edge have an empty intersection and cost
                // nothing.
                if (!schnitt.isEmpty()) summe += h.gewicht * schnitt.width() * schnitt.height();
            }
        });
        return summe;
    }

private:
    struct Eintrag {
        QRectF rechteck;
        double gewicht;
        int stempel;
    };

    // Calls `tun` for each cell from the rectangle's first to its last column and row. With cells
    // of 24 and a start of 0, a rectangle from 30 to 50 covers columns 1 and 2. Clamping sends
    // whatever lies outside the area to the border cells, so the index stays in range.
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
    std::vector<Eintrag> hindernisse_;
    int stempel_ = 0;
};

namespace {

// The part of `r` outside `innen`, in square pixels; 0 when it lies wholly inside.
double aussenFlaeche(const QRectF& r, const QRectF& innen)
{
    const QRectF drin = r.intersected(innen);
    return r.width() * r.height() - (drin.isEmpty() ? 0.0 : drin.width() * drin.height());
}

}  // namespace

Schilderplatz::Schilderplatz(const QRectF& flaeche, double raster, double abstand)
    : flaeche_(flaeche), abstand_(abstand), belegung_(std::make_unique<Belegung>(flaeche, raster))
{
}

// Defined here because the unique_ptr needs the complete Belegung to delete it.
Schilderplatz::~Schilderplatz() = default;

void Schilderplatz::hinzufuegen(const QRectF& rechteck, double gewicht) { belegung_->hinzufuegen(rechteck, gewicht); }

QRectF Schilderplatz::suchen(const Schild& s)
{
    const QPointF p = s.punkt;
    const QSizeF g = s.groesse;
    const double abstand = abstand_;
    // Close places first; the farther rings only where those are taken.
    for (const double a : {abstand, 2 * abstand + g.height() / 2, 3 * abstand + g.height()}) {
        // With a gap of 6 and a label 12 high the rings lie at 6, 18 and 30. The diagonal places
        // move three quarters of that on both axes, so their near corner is about 1.06 times as
        // far from the point as the side places.
        const double schraeg = a * 0.75;
        const std::array<QPointF, 12> orte{
            QPointF(p.x() + a, p.y() - g.height() / 2),                    // right
            QPointF(p.x() + schraeg, p.y() - schraeg - g.height()),        // above right
            QPointF(p.x() + schraeg, p.y() + schraeg),                     // below right
            QPointF(p.x() - a - g.width(), p.y() - g.height() / 2),        // left
            QPointF(p.x() - schraeg - g.width(), p.y() - schraeg - g.height()),
            QPointF(p.x() - schraeg - g.width(), p.y() + schraeg),
            QPointF(p.x() - g.width() / 2, p.y() - a - g.height()),        // above
            QPointF(p.x() - g.width() / 2, p.y() + a),                     // below
            QPointF(p.x() + schraeg, p.y() - a - g.height()),              // above, to the right
            QPointF(p.x() + schraeg, p.y() + a),                           // below, to the right
            QPointF(p.x() - schraeg - g.width(), p.y() - a - g.height()),  // above, to the left
            QPointF(p.x() - schraeg - g.width(), p.y() + a),               // below, to the left
        };
        for (const QPointF& ort : orte) {
            const QRectF r(ort, g);
            // An overlap of any size with positive weight rules the place out; the sum is not used
            // to compare places.
            if (aussenFlaeche(r, flaeche_) > 0 || belegung_->ueberlappung(r) > 0) continue;
            return r;
        }
    }
    return {};
}

std::vector<QRectF> schilderLegen(const QRectF& flaeche, double raster, double abstand,
                                  const std::vector<Hindernis>& hindernisse, const std::vector<Schild>& schilder)
{
    Schilderplatz platz(flaeche, raster, abstand);
    for (const Hindernis& h : hindernisse) platz.hinzufuegen(h.rechteck, h.gewicht);
    std::vector<QRectF> gelegt;
    gelegt.reserve(schilder.size());
    for (const Schild& s : schilder) {
        gelegt.push_back(platz.suchen(s));
        // Taken before the next label is searched, so earlier labels have priority. One left out
        // blocks nothing.
        if (!gelegt.back().isNull()) platz.hinzufuegen(gelegt.back(), 1);
    }
    return gelegt;
}
