#pragma once
// The check every chart test shares: no visible text of a scene overlaps
// another text or a marker, and none runs off the scene.

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

// Each conflict as "TEXT / TEXT" or "TEXT / Marke" or "TEXT / Rand" (a
// pixel of touching is allowed). `anzahl` gets the number of texts, so
// that a scene without texts cannot pass unseen; `marken` are markers in
// scene coordinates.
inline QStringList ueberlappungen(const QGraphicsScene& szene, int& anzahl, const std::vector<QRectF>& marken = {})
{
    struct Text {
        QString text;
        QRectF ort;
        const QGraphicsItem* item;
    };
    std::vector<Text> texte;
    for (const QGraphicsItem* i : szene.items()) {
        if (!i->isVisible()) continue;
        QString t;
        if (const auto* s = dynamic_cast<const QGraphicsSimpleTextItem*>(i)) t = s->text();
        if (const auto* s = dynamic_cast<const QGraphicsTextItem*>(i)) t = s->toPlainText();
        if (t.trimmed().isEmpty()) continue;
        texte.push_back({t, i->sceneBoundingRect().adjusted(1, 1, -1, -1), i});
    }
    anzahl = static_cast<int>(texte.size());
    QStringList aus;
    const QRectF rand = szene.sceneRect();
    for (std::size_t a = 0; a < texte.size(); ++a) {
        if (!rand.contains(texte[a].ort))
            aus << texte[a].text + QStringLiteral(" / Rand ") +
                       QStringLiteral("%1,%2 %3x%4 in %5x%6")
                           .arg(texte[a].ort.x())
                           .arg(texte[a].ort.y())
                           .arg(texte[a].ort.width())
                           .arg(texte[a].ort.height())
                           .arg(rand.width())
                           .arg(rand.height());
        for (const QRectF& m : marken) {
            if (texte[a].ort.intersects(m)) aus << texte[a].text + QStringLiteral(" / Marke");
        }
        for (std::size_t b = a + 1; b < texte.size(); ++b) {
            if (texte[a].item->isAncestorOf(texte[b].item) || texte[b].item->isAncestorOf(texte[a].item)) continue;
            if (texte[a].ort.intersects(texte[b].ort)) aus << texte[a].text + QStringLiteral(" / ") + texte[b].text;
        }
    }
    return aus;
}
