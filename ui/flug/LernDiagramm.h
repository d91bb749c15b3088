#pragma once
// The chart of a fit: the logged pack voltage, the model with the cell's
// own values and the model with the fitted ones over time, and the logged
// current on an axis of its own. Each line keeps one style, named in the
// legend; the window shows one, the picture builds another.

#include <QChart>
#include <QString>
#include <array>

#include "core/flug/anpassung.h"
#include "ui/diagramm/Diagrammbild.h"

class QLineSeries;
class QPainter;
class QValueAxis;

class LernDiagramm : public QChart {
    Q_OBJECT

public:
    enum Linie { gemessen, vorher, nachher, strom, linienAnzahl };

    explicit LernDiagramm(QGraphicsItem* parent = nullptr);

    void fuellen(const LernErgebnis& ergebnis);
    QLineSeries* serie(Linie linie) const { return serien_.at(static_cast<std::size_t>(linie)); }
    QValueAxis* zeitAchse() const { return zeit_; }
    QValueAxis* spannungsAchse() const { return spannung_; }
    QValueAxis* stromAchse() const { return strom_; }

    // Font and line sizes for a picture larger than a window.
    void skalieren(double faktor);

private:
    void stileSetzen();

    QValueAxis* zeit_ = nullptr;
    QValueAxis* spannung_ = nullptr;
    QValueAxis* strom_ = nullptr;
    std::array<QLineSeries*, linienAnzahl> serien_{};
    double faktor_ = 1;
};

// Draws the chart of the fit, titled, into `ziel` (laid out for `szene`).
void lernZeichnen(QPainter& maler, const QRectF& ziel, const QSizeF& szene, const LernErgebnis& ergebnis,
                  const DiagrammTitel& titel);
