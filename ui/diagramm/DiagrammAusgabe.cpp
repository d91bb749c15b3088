/*
 * Renders a chart, handed in as a drawing function, either into an SVG or PNG in memory that is
 * then saved to a path, or onto a printer's page. Both routes pass the function a target rectangle
 * in device units and a scene size in screen pixels: for a picture the two are equal, for a page
 * the scene is the page converted to bildDpi. The titled variants wrap titelDiagrammZeichnen as
 * such a function, and the preview hands its printer to a callback.
 */
#include "ui/diagramm/DiagrammAusgabe.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <cmath>
#include <string_view>

#include "datei/dateizugriff.h"
#include "ui/gemeinsam/plattform.h"

bool bildSchreiben(const QString& pfad, const QSize& groesse, const QString& titel, const QString& beschreibung,
                   const DiagrammMaler& zeichnen)
{
    const QRectF ziel(QPointF(0, 0), groesse);
    // Encoded in memory first, so that PNG and SVG share one save and one error path below. The
    // buffer writes into this array, which must outlive it.
    QByteArray bild;
    QBuffer puffer(&bild);
    puffer.open(QIODevice::WriteOnly);
    if (pfad.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(groesse);
        svg.setViewBox(QRect(QPoint(0, 0), groesse));
        svg.setResolution(static_cast<int>(bildDpi));
        svg.setTitle(titel);
        svg.setDescription(beschreibung);
        // The SVG is completed when this painter ends with the block, before the bytes are read
        // for saving.
        QPainter maler(&svg);
        zeichnen(maler, ziel, groesse);
    } else {
        QImage png(groesse, QImage::Format_RGB32);
        // PNG stores dots per metre: 96 / 0.0254 is 3779.5, rounded to 3780.
        png.setDotsPerMeterX(static_cast<int>(std::lround(bildDpi / 0.0254)));
        png.setDotsPerMeterY(png.dotsPerMeterX());
        // A new QImage has undefined pixels, and the drawing need not cover them all.
        png.fill(Qt::white);
        {
            // The inner block ends the painter before the image is encoded.
            QPainter maler(&png);
            maler.setRenderHint(QPainter::Antialiasing);
            maler.setRenderHint(QPainter::TextAntialiasing);
            zeichnen(maler, ziel, groesse);
        }
        png.save(&puffer, "PNG");
    }
    Meldung grund;
    if (dateiSpeichern(pfad, std::string_view(bild.constData(), static_cast<std::size_t>(bild.size())), grund))
        return true;
    zeigeFehler(meldungNichtGespeichert(pfad, grund));
    return false;
}

void seiteZeichnen(QPrinter& drucker, const DiagrammMaler& zeichnen)
{
    QPainter maler(&drucker);
    // The painter stays inactive when the printer cannot start a job; nothing is drawn then.
    if (!maler.isActive()) return;
    maler.setRenderHint(QPainter::Antialiasing);
    // The printable area in printer dots. At 1200 dpi the factor below is 96 / 1200 = 0.08, so
    // 12000 dots across become a scene 960 wide.
    const QSizeF seite = drucker.pageLayout().paintRectPixels(drucker.resolution()).size();
    // The scene is laid out as a screen of the page's size would show it,
    // then scaled onto the page.
    zeichnen(maler, QRectF(QPointF(0, 0), seite), seite * (bildDpi / drucker.resolution()));
}

bool titelBildSchreiben(const QString& pfad, const QSize& groesse, const DiagrammTitel& titel,
                        const DiagrammBauen& bauen, const DiagrammFertig& fertig)
{
    return bildSchreiben(pfad, groesse, titel.groessen, titel.eingaben,
                         [&](QPainter& maler, const QRectF& ziel, const QSizeF& szene) {
                             titelDiagrammZeichnen(maler, ziel, szene, titel, bauen, fertig);
                         });
}

void titelSeiteZeichnen(QPrinter& drucker, const DiagrammTitel& titel, const DiagrammBauen& bauen,
                        const DiagrammFertig& fertig)
{
    seiteZeichnen(drucker, [&](QPainter& maler, const QRectF& ziel, const QSizeF& szene) {
        titelDiagrammZeichnen(maler, ziel, szene, titel, bauen, fertig);
    });
}

void druckvorschau(QWidget* fenster, const std::function<void(QPrinter&)>& drucken)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog vorschau(&drucker, fenster);
    vorschau.setObjectName(QStringLiteral("Druckvorschau"));
    vorschau.setWindowTitle(QCoreApplication::translate("DiagrammAusgabe", "Druckvorschau"));
    // The preview asks again whenever its page setup changes, so `drucken` must be able to run
    // repeatedly. The reference is good for as long as the connection, which ends with the local
    // dialog.
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [&drucken](QPrinter* p) { geschuetzt([&] { drucken(*p); }); });
    dialogAusfuehren(vorschau);
}
