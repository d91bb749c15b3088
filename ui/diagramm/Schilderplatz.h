#pragma once
// Where the name labels of a chart's points go: each label takes the first
// of 36 places around its point (twelve on each of three rings) that lies
// in the plot area and touches no obstacle, and becomes an obstacle for the
// labels after it. A label with no such place is left out: a label over a
// marker or the front line hides what it names.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <memory>
#include <vector>

struct Hindernis {
    QRectF rechteck;
    // How much an overlap with it costs, per square pixel.
    double gewicht;
};

struct Schild {
    QPointF punkt;  // the point it names
    QSizeF groesse;
};

// The rectangle of each label, in order; a null rectangle for a label left
// out. `flaeche` is the plot area; `abstand` the gap from the point;
// `raster` the cell size of the search grid.
std::vector<QRectF> schilderLegen(const QRectF& flaeche, double raster, double abstand,
                                  const std::vector<Hindernis>& hindernisse, const std::vector<Schild>& schilder);

// The same search one label at a time, over obstacles gathered once: for
// a chart that places labels by several points each.
class Schilderplatz {
public:
    Schilderplatz(const QRectF& flaeche, double raster, double abstand);
    ~Schilderplatz();
    Schilderplatz(const Schilderplatz&) = delete;
    Schilderplatz& operator=(const Schilderplatz&) = delete;

    void hinzufuegen(const QRectF& rechteck, double gewicht = 1);
    // The label's place by its point, a null rectangle where there is none;
    // the place is not taken until added.
    QRectF suchen(const Schild& schild);

private:
    class Belegung;
    QRectF flaeche_;
    double abstand_;
    std::unique_ptr<Belegung> belegung_;
};
