/*
 * Shows one graphics widget as the whole content of a view: the constructor puts it into a white
 * scene that is a child of the view, and each resize gives scene and widget the viewport's size,
 * so one scene unit stays one pixel.
 */
#include "ui/diagramm/Diagrammansicht.h"

#include <QGraphicsScene>
#include <QGraphicsWidget>
#include <QPainter>
#include <QResizeEvent>

Diagrammansicht::Diagrammansicht(QGraphicsWidget* diagramm, QWidget* parent)
    : QGraphicsView(parent), diagramm_(diagramm)
{
    auto* szene = new QGraphicsScene(this);
    szene->setBackgroundBrush(Qt::white);
    szene->addItem(diagramm_);
    setScene(szene);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing);
}

void Diagrammansicht::resizeEvent(QResizeEvent* ereignis)
{
    QGraphicsView::resizeEvent(ereignis);
    const QRectF flaeche(QPointF(0, 0), viewport()->size());
    scene()->setSceneRect(flaeche);
    diagramm_->setGeometry(flaeche);
}
