#pragma once
// The flight chart: for each pack drawn, its voltage and charge left in the
// upper panel, its current and cell temperature in the lower one, over the
// time of its flight (ui/diagramm/Zeitdiagramm.h). Each quantity keeps one
// line style, each pack a colour of its own; the pack's cut-off as a
// horizontal line, the planned flight time as a vertical one, both labelled
// where they end, and a marker naming the limit where it binds. The window
// shows one; the picture and the print build another.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "core/flug/flugverlauf.h"
#include "ui/diagramm/Zeitdiagramm.h"

class QGraphicsSimpleTextItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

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

class FlugDiagramm : public Zeitdiagramm {
    Q_OBJECT

public:
    // The four quantities, in legend order.
    enum Groesse { spannung, strom, temperatur, rest, groessenAnzahl };

    explicit FlugDiagramm(QGraphicsItem* parent = nullptr);

    // Draws these packs (at most flugFarbenAnzahl), the planned flight time
    // (minutes; 0: none) and, without packs, the text `leer` instead.
    void fuellen(const std::vector<DiagrammFlug>& fluege, double landungMinuten, const QString& leer = {});

    // The series of a pack drawn (in the order given) and a quantity: X in
    // minutes, Y in the quantity's unit; nullptr beyond them.
    QLineSeries* serie(int pack, Groesse groesse) const;
    // cppcheck-suppress CastIntegerToAddressAtReturn ; an array of pointers, misread
    QValueAxis* achse(Groesse groesse) const { return achsen_.at(static_cast<std::size_t>(groesse)); }
    // The pack's cut-off line, the planned time's line (in the upper panel)
    // and the limit markers' texts in pack order (empty where no limit binds).
    QLineSeries* abschaltLinie(int pack) const;
    // cppcheck-suppress CastIntegerToAddressAtReturn ; an array of pointers, misread
    QLineSeries* landeLinie() const { return landung_[oben]; }
    QStringList markenTexte() const;
    // The labels of the reference lines where they end: each pack's cut-off
    // ("Abschaltung 9,0 V"), then the planned time; empty where not drawn.
    QStringList linienTexte() const;
    int packAnzahl() const { return anzahl_; }

    void skalieren(double neu) override;
    // Places the labels of markers and lines again (the plot areas changed).
    void markenPlatzieren();

private:
    struct Platz {
        std::array<QLineSeries*, groessenAnzahl> serien{};
        QLineSeries* abschaltung = nullptr;
        QScatterSeries* punkt = nullptr;
        QGraphicsSimpleTextItem* text = nullptr;
        // The cut-off's value where its line ends.
        QGraphicsSimpleTextItem* abschaltText = nullptr;
        QPointF marke;  // minutes, V
        bool markeDa = false;
    };
    void platzAnlegen();
    void stileSetzen();
    void legendeFuellen(const std::vector<DiagrammFlug>& fluege);

    std::array<QValueAxis*, groessenAnzahl> achsen_{};
    std::array<QLineSeries*, tafelnAnzahl> landung_{};
    QGraphicsSimpleTextItem* landeText_ = nullptr;
    std::vector<Platz> plaetze_;
    std::vector<DiagrammFlug> gezeichnet_;
    int anzahl_ = 0;
};
