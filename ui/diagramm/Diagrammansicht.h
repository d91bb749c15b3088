#pragma once
// A chart that is a plain graphics widget (ui/diagramm/Zeitdiagramm.h) in
// a window: the view owns its scene and keeps the chart the size of the
// view, without scroll bars.

#include <QGraphicsView>

class QGraphicsWidget;

class Diagrammansicht : public QGraphicsView {
    Q_OBJECT

public:
    // Takes the chart into its scene; the scene owns it.
    explicit Diagrammansicht(QGraphicsWidget* diagramm, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QGraphicsWidget* diagramm_;
};
