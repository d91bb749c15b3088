#pragma once
// The comparison window: the shown packs as a scatter chart of two
// quantities, their best packs (the Pareto front) outlined, named and
// listed. It follows the grid's model; the window that shows it tells it
// the grid's current pack (packMarkieren) and selects the pack the user
// picks here (packGewaehlt).

#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "ui/diagramm/Diagrammbild.h"
#include "ui/packs/VergleichsDiagramm.h"

class Fensterplatz;
class PackModell;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QItemSelectionModel;
class QPrinter;
class QPushButton;
class QScatterSeries;
class QSplitter;
class QTreeWidget;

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
    const std::vector<int>& front() const { return diagramm_->front(); }
    // Grid row of a point of a type series or of the front; -1 if none.
    int zeileVon(const QScatterSeries* serie, const QPointF& punkt) const;
    // Tooltip of a shown pack: name, arrangement and both values with units.
    QString tooltipText(int zeile) const;
    QChart* chart() const { return diagramm_; }
    VergleichsDiagramm* diagramm() const { return diagramm_; }
    QChartView* chartView() const { return ansicht_; }
    // The grid row marked in chart and list; -1 for none.
    int markiertePackzeile() const { return markiert_; }

    // Marks the grid's current pack while it is selected, from now on.
    void auswahlFolgen(const QItemSelectionModel& auswahl);
    // The inputs line of the picture and the print ("Leerlauf-Spannung ...");
    // asked for when one is made.
    void eingabenQuelle(std::function<QString()> quelle) { eingaben_ = std::move(quelle); }
    // The two title lines of a picture or a print made now.
    DiagrammTitel bildTitel() const;
    // The picture size chosen beside "Bild speichern...".
    QSize bildGroesse() const;

    // Writes the chart as SVG (name ending in .svg) or PNG at the chosen
    // size; reports a failure.
    bool bildSpeichern(const QString& pfad);
    // The chart with its title on one page of the printer.
    void drucken(QPrinter& drucker) const;

public slots:
    // The grid's current pack, marked in the chart and selected in the list.
    void packMarkieren(int zeile);
    void bildSpeichernClick();
    void druckenClick();

signals:
    // The user picked a pack here, by a point or a line of the list.
    void packGewaehlt(int zeile);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    // Builds the chart of a picture or a print made now.
    DiagrammBauen bildBauen() const;
    void neuZeichnen();
    void listeFuellen();
    void listeMarkieren();
    void punktUeberfahren(int zeile, bool drueber);

    const PackModell& modell_;
    QComboBox* xAchse_ = nullptr;
    QComboBox* yAchse_ = nullptr;
    QCheckBox* namen_ = nullptr;
    QComboBox* groesse_ = nullptr;
    QPushButton* bildKnopf_ = nullptr;
    QPushButton* druckKnopf_ = nullptr;
    QChartView* ansicht_ = nullptr;
    VergleichsDiagramm* diagramm_ = nullptr;
    QTreeWidget* liste_ = nullptr;
    QSplitter* teiler_ = nullptr;

    std::function<QString()> eingaben_;
    std::unique_ptr<Fensterplatz> platz_;
    int markiert_ = -1;
    bool veraltet_ = true;
    // Set while the window itself changes the list's selection.
    bool listeSetzen_ = false;
    // Whether the list got its width since the window was shown first.
    bool listeBemessen_ = false;
};
