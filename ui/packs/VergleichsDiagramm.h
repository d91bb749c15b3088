#pragma once
// The comparison chart of the shown packs over two quantities: one series
// per type group with its fixed colour, the best packs (the Pareto front)
// ringed and joined by a step line, their names beside them, and a marker
// on the pack chosen in the grid. The window shows one; the saved picture
// and the print build another of their own size from the same data.

#include <QChart>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/tabelle/packansicht.h"
#include "ui/diagramm/Diagrammbild.h"

class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QPainter;
class QScatterSeries;
class QValueAxis;

// The type groups of the chart, in legend order: NiCd, NiMH, LiPo and every
// other type (also "-" and none) as "andere".
inline constexpr int typGruppen = static_cast<int>(chemieAnzahl);
int typGruppe(const std::string& akkutyp);
// Fixed colours from the Okabe-Ito palette, which people with red-green
// colour blindness can tell apart.
QColor typFarbe(int gruppe);
// A column's header from the column title table, in the UI language.
QString achsenTitel(int spalte);

class VergleichsDiagramm : public QChart {
    Q_OBJECT

public:
    explicit VergleichsDiagramm(QGraphicsItem* parent = nullptr);

    // Shows the packs of the view on the two columns; the names of the
    // front are copied, nothing else of the view is kept.
    void fuellen(const PackAnsicht& packs, int spalteX, int spalteY);

    // Rows of the view's packs on the front, ordered by X.
    const std::vector<int>& front() const { return front_; }
    // Grid row of a point of a type series or of the front; -1 if none.
    int zeileVon(const QScatterSeries* serie, const QPointF& punkt) const;
    QScatterSeries* frontSerie() const { return frontPunkte_; }

    // The front's name labels, "NAME SxP", in front order.
    void namenZeigen(bool an);
    bool namenSichtbar() const { return namenAn_; }
    const QList<QGraphicsSimpleTextItem*>& namensSchilder() const { return schilder_; }

    // The pack chosen in the grid: marked where it has a point; -1 for none.
    void markieren(int zeile);
    int markierteZeile() const { return markiert_; }
    // The marker, visible while the chosen pack has a point.
    const QGraphicsRectItem* markierung() const { return markierung_; }

    // Font and marker size for a picture larger than a window.
    void skalieren(double faktor);

    // Lays the labels and the marker out again (the plot area changed).
    void schilderPlatzieren();

signals:
    void punktGeklickt(int zeile);
    void punktUeberfahren(int zeile, bool drueber);

private:
    void frontObenAuf();
    void serieAnbinden(QScatterSeries* serie);
    QPointF position(const QPointF& wert) const;

    QValueAxis* achseX_ = nullptr;
    QValueAxis* achseY_ = nullptr;
    QScatterSeries* frontPunkte_ = nullptr;
    QLineSeries* frontLinie_ = nullptr;

    // One series per type group, with the grid row of each point.
    struct Typserie {
        QScatterSeries* serie = nullptr;
        std::vector<int> zeilen;
    };
    std::array<Typserie, typGruppen> serien_;
    std::vector<int> front_;
    // The value pair of every row of the view; nothing where one is missing.
    std::vector<std::optional<QPointF>> werte_;
    QStringList frontNamen_;

    QList<QGraphicsSimpleTextItem*> schilder_;
    QGraphicsRectItem* markierung_ = nullptr;
    bool namenAn_ = true;
    int markiert_ = -1;
    double faktor_ = 1;
    bool fuellt_ = false;
};

// The chart of the view as a picture or a print shows it, for the scale
// factor; its names are placed by vergleichFertig once it is laid out.
VergleichsDiagramm* vergleichBauen(double faktor, const PackAnsicht& packs, int spalteX, int spalteY, bool namen,
                                   int markiert);
void vergleichFertig(QGraphicsWidget& diagramm);
