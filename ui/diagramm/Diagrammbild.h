#pragma once
// The one titled chart scene of every chart picture and print: the title,
// a subtitle that wraps at the picture's width, and the chart below, all
// sized for the scene (fonts and lines grow with a picture larger than a
// window). Each chart window hands in how its chart is built.

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

class QGraphicsScene;
class QGraphicsWidget;
class QPainter;

// What a picture or a print of a chart shows above it.
struct DiagrammTitel {
    QString groessen;  // "Entladezeit[min] über Gewicht[g]"
    QString eingaben;  // inputs line and date
};

// The title of a picture made now: the inputs' parts that are not empty,
// then today's date, joined by " · ".
DiagrammTitel diagrammTitel(const QString& groessen, const QStringList& teile);

// A font of this pixel size: pictures are laid out in pixels, whatever the
// screen's resolution.
QFont pixelSchrift(double pixel, bool fett = false);

// How much a scene of this size enlarges fonts and lines over a window.
double bildFaktor(const QSizeF& szene);

// Builds the chart (a QChart or any graphics widget) for the scale factor;
// the scene owns it once added.
using DiagrammBauen = std::function<QGraphicsWidget*(double faktor)>;
// Runs after the chart is laid out (labels placed against its plot area).
using DiagrammFertig = std::function<void(QGraphicsWidget& diagramm)>;

// Lays out title, subtitle and chart in a scene of `szene`'s size and draws
// it into `ziel` of the painter's device (scaled to fit).
void titelDiagrammZeichnen(QPainter& maler, const QRectF& ziel, const QSizeF& szene, const DiagrammTitel& titel,
                           const DiagrammBauen& bauen, const DiagrammFertig& fertig = {});
// The same scene without drawing it, for a check of its items; the chart
// is the scene's.
void titelDiagrammAufbauen(QGraphicsScene& bild, const QSizeF& szene, const DiagrammTitel& titel,
                           const DiagrammBauen& bauen, const DiagrammFertig& fertig = {});
