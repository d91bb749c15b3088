#pragma once
// The chart of a fit: the logged pack voltage, the model with the cell's
// own values and the model with the fitted ones over time in the upper
// panel, the logged current in the lower one (ui/diagramm/Zeitdiagramm.h).
// Each line keeps one style, named in the legend; the window shows one,
// the picture builds another.

#include <QString>
#include <array>

#include "core/flug/anpassung.h"
#include "ui/diagramm/Zeitdiagramm.h"

class QLineSeries;
class QValueAxis;

class LernDiagramm : public Zeitdiagramm {
    Q_OBJECT

public:
    enum Linie { gemessen, vorher, nachher, strom, linienAnzahl };

    explicit LernDiagramm(QGraphicsItem* parent = nullptr);

    void fuellen(const LernErgebnis& ergebnis);
    QLineSeries* serie(Linie linie) const { return serien_.at(static_cast<std::size_t>(linie)); }
    QValueAxis* spannungsAchse() const { return spannung_; }
    QValueAxis* stromAchse() const { return strom_; }

    void skalieren(double neu) override;

private:
    void stileSetzen();

    QValueAxis* spannung_ = nullptr;
    QValueAxis* strom_ = nullptr;
    std::array<QLineSeries*, linienAnzahl> serien_{};
};
