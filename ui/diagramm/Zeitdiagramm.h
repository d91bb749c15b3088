#pragma once
// Quantities over time in two stacked panels that share the time axis.
// Each panel is a chart with a value axis on the left and, where wanted,
// one on the right, each titled with its unit; the panels' plot areas line
// up, and only the lower one labels the time. Below them a legend that
// wraps into rows instead of eliding a name, each entry drawn in its line
// style. Labels of points and line ends go where they cover no other label,
// marker or curve (ui/diagramm/Schilderplatz.h). The flight chart and the
// fit's chart build on it.

#include <QFont>
#include <QGraphicsWidget>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QAbstractSeries;
class QChart;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class QValueAxis;

class Zeitdiagramm : public QGraphicsWidget {
    Q_OBJECT

public:
    enum Tafel { oben, unten, tafelnAnzahl };

    // `anteilOben`: the share of the panels' height the upper panel takes.
    explicit Zeitdiagramm(double anteilOben = 0.55, QGraphicsItem* parent = nullptr);

    // cppcheck-suppress CastIntegerToAddressAtReturn ; an array of pointers, misread
    QChart* tafel(Tafel t) const { return tafeln_[static_cast<std::size_t>(t)]; }
    // The lower panel's time axis, the one that shows its ticks and title.
    // cppcheck-suppress CastIntegerToAddressAtReturn ; an array of pointers, misread
    QValueAxis* zeitAchse() const { return zeit_[unten]; }
    // The value axis of a panel's side (Qt::AlignLeft or Qt::AlignRight),
    // made with its title on first use.
    QValueAxis* achse(Tafel t, Qt::Alignment seite, const QString& titel = {});
    // Adds the series to the panel, on its time axis and its side's axis.
    void hinzufuegen(Tafel t, Qt::Alignment seite, QAbstractSeries* serie);
    // The time range of both panels, in minutes, with round ticks.
    void zeitBereich(double von, double bis);

    struct Eintrag {
        QString text;
        QPen stift;
    };
    // Legend and empty text take effect with the next anordnen().
    void legendeSetzen(const std::vector<Eintrag>& eintraege);
    QStringList legende() const;

    // Shown instead of the panels and the legend while not empty.
    void leerSetzen(const QString& text);
    QString title() const { return leer_; }

    // A label to be placed by beschriften(); the diagram owns it.
    QGraphicsSimpleTextItem* schildAnlegen();
    struct Beschriftung {
        QGraphicsSimpleTextItem* text = nullptr;
        Tafel tafel = oben;
        // The point it names, in the values of `serie`, then other points
        // it may stand by (along a line) where the first has no room.
        std::vector<QPointF> werte;
        const QAbstractSeries* serie = nullptr;
    };
    // Places the labels in this order, each beside its point where it
    // covers no marker, placed label or curve (or, where there is no such
    // room, no marker or label); a label with no room is hidden.
    void beschriften(const std::vector<Beschriftung>& schilder);
    // The markers of the panels' scatter series, in the diagram's coordinates.
    std::vector<QRectF> markenOrte() const;
    // Where a value of the series lies, in the diagram's coordinates.
    QPointF ort(Tafel t, const QPointF& wert, const QAbstractSeries* serie) const;

    // Font and line sizes for a picture larger than a window; a chart on
    // top of this one sets its pens again.
    virtual void skalieren(double neu);
    double faktor() const { return faktor_; }
    // The font of labels and legend.
    QFont schrift(bool fett = false) const;

    void setGeometry(const QRectF& rechteck) override;
    // Lays out panels, legend and labels for the present size.
    void anordnen();

signals:
    // The panels were laid out: labels can be placed.
    void angeordnet();

private:
    double legendeLegen(double breite, double unten);

    double anteilOben_;
    double faktor_ = 1;
    std::array<QChart*, tafelnAnzahl> tafeln_{};
    std::array<QValueAxis*, tafelnAnzahl> zeit_{};
    std::array<std::array<QValueAxis*, 2>, tafelnAnzahl> achsen_{};
    struct LegendenEintrag {
        QGraphicsLineItem* linie = nullptr;
        QGraphicsSimpleTextItem* text = nullptr;
    };
    std::vector<LegendenEintrag> legende_;
    std::vector<QGraphicsSimpleTextItem*> schilder_;
    QGraphicsSimpleTextItem* leerText_ = nullptr;
    QString leer_;
    bool ordnet_ = false;
};
