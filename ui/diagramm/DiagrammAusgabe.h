#pragma once
// A chart as a picture file or on paper, for every chart window: PNG or SVG
// at a chosen size with its title, one landscape page through the print
// preview. The chart itself comes as a drawing function.

#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>

#include "ui/diagramm/Diagrammbild.h"

class QPainter;
class QPrinter;
class QWidget;

// The resolution a picture claims, and of the scene a page is laid out as.
inline constexpr double bildDpi = 96.0;

// Draws the chart into `ziel`, laid out as a screen of size `szene` would
// show it.
using DiagrammMaler = std::function<void(QPainter& maler, const QRectF& ziel, const QSizeF& szene)>;

// Writes the picture as SVG (a name ending in .svg) or PNG, with the title
// and description in the SVG; reports a failure and returns false.
bool bildSchreiben(const QString& pfad, const QSize& groesse, const QString& titel, const QString& beschreibung,
                   const DiagrammMaler& zeichnen);
// The chart scaled onto the printer's page.
void seiteZeichnen(QPrinter& drucker, const DiagrammMaler& zeichnen);
// The same for every chart window: the titled chart scene
// (ui/diagramm/Diagrammbild.h) as a picture file, and on a page.
bool titelBildSchreiben(const QString& pfad, const QSize& groesse, const DiagrammTitel& titel,
                        const DiagrammBauen& bauen, const DiagrammFertig& fertig = {});
void titelSeiteZeichnen(QPrinter& drucker, const DiagrammTitel& titel, const DiagrammBauen& bauen,
                        const DiagrammFertig& fertig = {});
// The print preview, landscape; `drucken` fills the printer it is given.
void druckvorschau(QWidget* fenster, const std::function<void(QPrinter&)>& drucken);
