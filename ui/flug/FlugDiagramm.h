#pragma once
// The flight chart: for each pack drawn, its voltage, current, cell
// temperature and charge left over the time of its flight, each quantity on
// an axis of its own and in a line style of its own, each pack in a colour
// of its own; the pack's cut-off as a horizontal line, the planned flight
// time as a vertical one, and a marker naming the limit where it binds.
// The window shows one; the picture and the print build another.

#include <QChart>
#include <QColor>
#include <QList>
#include <QString>
#include <vector>

#include "core/flug/flugverlauf.h"

class QGraphicsSimpleTextItem;
class QLineSeries;
class QPainter;
class QScatterSeries;
class QValueAxis;
struct DiagrammTitel;

// One pack as the chart draws it; the series stays the caller's.
struct DiagrammFlug {
    QString name;  // "NAME SxP"
    const PackVerlauf* verlauf = nullptr;
    QColor farbe;
};

// The colours of the packs drawn together (the Okabe-Ito palette, which
// people with red-green colour blindness can tell apart); at most this many.
inline constexpr int flugFarbenAnzahl = 5;
QColor flugFarbe(int nummer);

class FlugDiagramm : public QChart {
    Q_OBJECT

public:
    // The four quantities, in axis and legend order.
    enum Groesse { spannung, strom, temperatur, rest, groessenAnzahl };

    explicit FlugDiagramm(QGraphicsItem* parent = nullptr);

    // Draws these packs (at most flugFarbenAnzahl), the planned flight time
    // (minutes; 0: none) and, without packs, the text `leer` instead.
    void fuellen(const std::vector<DiagrammFlug>& fluege, double landungMinuten, const QString& leer = {});

    // The series of a pack drawn (in the order given) and a quantity: X in
    // minutes, Y in the quantity's unit; nullptr beyond them.
    QLineSeries* serie(int pack, Groesse groesse) const;
    QValueAxis* achse(Groesse groesse) const { return achsen_.at(static_cast<std::size_t>(groesse)); }
    QValueAxis* zeitAchse() const { return zeit_; }
    // The pack's cut-off line, the planned time's line and the limit markers'
    // texts in pack order (empty where no limit binds).
    QLineSeries* abschaltLinie(int pack) const;
    QLineSeries* landeLinie() const { return landung_; }
    QStringList markenTexte() const;
    int packAnzahl() const { return anzahl_; }
    // The legend's entries, in order: each pack's name, the quantities, the
    // first cut-off and the planned time where drawn.
    const QStringList& legende() const { return legende_; }

    // Font and line sizes for a picture larger than a window.
    void skalieren(double faktor);
    // Places the limit markers again (the plot area changed).
    void markenPlatzieren();

private:
    struct Platz {
        std::array<QLineSeries*, groessenAnzahl> serien{};
        QLineSeries* abschaltung = nullptr;
        QScatterSeries* punkt = nullptr;
        QGraphicsSimpleTextItem* text = nullptr;
        QPointF marke;  // minutes, V
        bool markeDa = false;
    };
    void platzAnlegen();
    void stileSetzen();

    QValueAxis* zeit_ = nullptr;
    std::array<QValueAxis*, groessenAnzahl> achsen_{};
    // Empty series that only name the quantities' line styles in the legend.
    std::array<QLineSeries*, groessenAnzahl> schluessel_{};
    QLineSeries* landung_ = nullptr;
    std::vector<Platz> plaetze_;
    int anzahl_ = 0;
    double faktor_ = 1;
    QStringList legende_;
};

// Draws a chart of these packs, built for a scene of szene's size, with the
// title above it, into ziel of the painter's device (scaled to fit).
void flugZeichnen(QPainter& maler, const QRectF& ziel, const QSizeF& szene, const std::vector<DiagrammFlug>& fluege,
                  double landungMinuten, const DiagrammTitel& titel);
