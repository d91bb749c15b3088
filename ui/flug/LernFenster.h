#pragma once
// The result of learning a cell from its flight: the chart of the logged
// voltage against the model before and after, the fitted values beside the
// cell's, both errors. "Übernehmen" accepts the dialog (the command writes
// the cell); "Bild speichern..." saves the chart.

#include <QDialog>
#include <QSize>
#include <QString>

#include "core/flug/anpassung.h"
#include "ui/diagramm/Diagrammbild.h"

class LernDiagramm;
class QLabel;

class TLernFenster : public QDialog {
    Q_OBJECT

public:
    // `zellName` and `schaltung` name the pack flown, `protokoll` the log's file name.
    TLernFenster(LernErgebnis ergebnis, const QString& zellName, const QString& schaltung, const QString& protokoll,
                 QWidget* parent = nullptr);

    const LernErgebnis& ergebnis() const { return ergebnis_; }
    LernDiagramm* diagramm() const { return diagramm_; }
    // "Abweichung: 194 mV je Zelle vorher, 35 mV nachher".
    QString abweichungText() const;
    DiagrammTitel bildTitel() const;
    static QSize bildGroesse() { return {1200, 800}; }
    bool bildSpeichern(const QString& pfad);

private:
    void bildSpeichernClick();

    LernErgebnis ergebnis_;
    QString zellName_, schaltung_, protokoll_;
    LernDiagramm* diagramm_ = nullptr;
};
