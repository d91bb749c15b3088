#pragma once
// Where the name labels of a chart's points go: each label takes the first
// of eight places around its point that touches nothing, else the one that
// touches least, and becomes an obstacle for the labels after it.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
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

// The rectangle of each label, in order. `flaeche` is the plot area (a
// label outside it costs most); `abstand` the gap from the point;
// `raster` the cell size of the search grid.
std::vector<QRectF> schilderLegen(const QRectF& flaeche, double raster, double abstand,
                                  const std::vector<Hindernis>& hindernisse, const std::vector<Schild>& schilder);
