#pragma once
// The comparison window: the shown packs as a scatter chart of two
// quantities, their best packs (the Pareto front) outlined and listed. It
// shows the grid's model and names a clicked pack; the main window selects it.

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <vector>

class QChart;
class QChartView;
class QComboBox;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QTreeWidget;
class QTreeWidgetItem;
class QValueAxis;
class PackModell;

class TVergleich : public QWidget {
    Q_OBJECT

public:
    explicit TVergleich(const PackModell& modell, QWidget* parent = nullptr);
    ~TVergleich() override;

    // Shows the packs the grid shows now. While the window is hidden this
    // only notes that the chart is out of date.
    void aktualisieren();

    // The columns on the axes.
    int spalteX() const;
    int spalteY() const;
    // Rows of the grid's packs on the front, ordered by X.
    const std::vector<int>& front() const { return front_; }
    // Grid row of a point of a chemistry series or of the front; -1 if none.
    int zeileVon(const QScatterSeries* serie, const QPointF& punkt) const;
    // Tooltip of a shown pack: name, arrangement and both values with units.
    QString tooltipText(int zeile) const;
    QChart* chart() const { return chart_; }
    QChartView* chartView() const { return ansicht_; }

    // Writes the chart as SVG (name ending in .svg) or PNG; reports a failure.
    bool bildSpeichern(const QString& pfad);

signals:
    // A pack was clicked in the chart or the list: its row in the grid.
    void packGewaehlt(int zeile);

public slots:
    void bildSpeichernClick();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    void neuZeichnen();
    void frontObenAuf();
    void punktGeklickt(const QScatterSeries* serie, const QPointF& punkt);
    void punktUeberfahren(const QScatterSeries* serie, const QPointF& punkt, bool drueber);
    void geometrieMerken() const;

    const PackModell& modell_;
    QComboBox* xAchse_ = nullptr;
    QComboBox* yAchse_ = nullptr;
    QPushButton* bildKnopf_ = nullptr;
    QChartView* ansicht_ = nullptr;
    QChart* chart_ = nullptr;
    QValueAxis* achseX_ = nullptr;
    QValueAxis* achseY_ = nullptr;
    QScatterSeries* frontPunkte_ = nullptr;
    QLineSeries* frontLinie_ = nullptr;
    QTreeWidget* liste_ = nullptr;

    // One series per chemistry type, with the grid row of each point.
    struct Typserie {
        QScatterSeries* serie = nullptr;
        std::vector<int> zeilen;
    };
    QHash<QString, Typserie> serien_;
    std::vector<int> front_;
    bool veraltet_ = true;
};
