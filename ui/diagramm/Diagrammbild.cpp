/*
 * Builds a temporary graphics scene with a title, a subtitle and a chart stacked from top to
 * bottom, and renders it through a painter. Everything is measured in scene pixels times one
 * factor taken from the scene's height. The order matters: each block starts where the wrapped one
 * above it ends, and the chart must be laid out before the `fertig` callback reads its geometry.
 */
#include "ui/diagramm/Diagrammbild.h"

#include <QChart>
#include <QDate>
#include <QLocale>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsWidget>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

QFont pixelSchrift(double pixel, bool fett)
{
    QFont schrift;
    // QFont accepts only pixel sizes above zero, hence the floor of 1.
    schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel))));
    schrift.setBold(fett);
    return schrift;
}

DiagrammTitel diagrammTitel(const QString& groessen, const QStringList& teile)
{
    QStringList eingaben;
    for (const QString& t : teile) {
        if (!t.isEmpty()) eingaben << t;
    }
    // The date comes last and is added in every case, so the subtitle has text even when all parts
    // are empty.
    eingaben << QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    return {groessen, eingaben.join(QStringLiteral(" \u00B7 "))};
}

// A scene up to 600 high gives 1, 1200 gives 2, and 2400 or more stays at 4.
double bildFaktor(const QSizeF& szene) { return std::clamp(szene.height() / 600.0, 1.0, 4.0); }

void titelDiagrammAufbauen(QGraphicsScene& bild, const QSizeF& szene, const DiagrammTitel& titel,
                           const DiagrammBauen& bauen, const DiagrammFertig& fertig)
{
    bild.setSceneRect(QRectF(QPointF(0, 0), szene));
    bild.setBackgroundBrush(Qt::white);
    const double faktor = bildFaktor(szene);
    const double rand = 16 * faktor;
    // Kept positive because a negative text width would turn wrapping off.
    const double breite = std::max(1.0, szene.width() - 2 * rand);

    // Title and subtitle wrap at the picture's width instead of running off it.
    auto* oben = bild.addText(QString(), pixelSchrift(18 * faktor, true));
    oben->document()->setDocumentMargin(0);
    oben->setPlainText(titel.groessen);
    oben->setTextWidth(breite);
    oben->setPos(rand, rand);
    auto* unten = bild.addText(QString(), pixelSchrift(13 * faktor));
    unten->document()->setDocumentMargin(0);
    unten->setPlainText(titel.eingaben);
    unten->setTextWidth(breite);
    // The title's height is known only after its text and width are set, since a long title takes
    // several lines.
    unten->setPos(rand, oben->sceneBoundingRect().bottom() + 4 * faktor);
    const double kopf = unten->sceneBoundingRect().bottom() + 4 * faktor;

    // Built only now because the chart needs the factor for its fonts and lines; addItem then
    // passes it to the scene, which deletes it.
    QGraphicsWidget* diagramm = bauen(faktor);
    bild.addItem(diagramm);
    if (auto* karte = qobject_cast<QChart*>(diagramm)) {
        karte->setBackgroundRoundness(0);
        karte->setDropShadowEnabled(false);
    }
    diagramm->setGeometry(QRectF(0, kopf, szene.width(), std::max(1.0, szene.height() - kopf)));
    // The chart lays itself out on the next event; the picture is drawn now.
    if (diagramm->layout() != nullptr) diagramm->layout()->activate();
    if (fertig) fertig(*diagramm);
}

void titelDiagrammZeichnen(QPainter& maler, const QRectF& ziel, const QSizeF& szene, const DiagrammTitel& titel,
                           const DiagrammBauen& bauen, const DiagrammFertig& fertig)
{
    QGraphicsScene bild;
    titelDiagrammAufbauen(bild, szene, titel, bauen, fertig);
    bild.render(&maler, ziel, bild.sceneRect(), Qt::KeepAspectRatio);
}
