#pragma once
// "Berechne" and the rules by which the grid follows the document: the
// packs are generated for the inputs and the grid refilled from them; a
// load, an edit and a delete of cells empty the grid (also when cancelled),
// an undo or redo recomputes a filled grid, anything else keeps it; new
// conditions show at once in a grid that shows packs.

#include <QObject>
#include <QString>
#include <functional>

#include "core/tabelle/ergebnis.h"
#include "ui/dokument/Dokument.h"

class PackModell;
class PackRaster;
struct Generierung;

class Berechnung : public QObject {
    Q_OBJECT

public:
    // `filter` gives the cell types ticked in the main window.
    Berechnung(Dokument& dokument, PackModell& modell, PackRaster& raster, std::function<TypFilter()> filter,
               QObject* parent);

    // Generates the packs for these inputs and refills the grid from the top.
    void berechnen(const Generierung& eingabe);
    // The grid's two refreshes: emptied, or refilled from the document.
    void leeren();
    void fuellen();
    // The conditions changed: a grid that shows packs shows the new
    // selection; an emptied grid stays empty.
    void bedingungenGeaendert();

signals:
    // A message for the status bar.
    void hinweis(const QString& text);

private:
    void zellenGeaendert(Dokument::Aenderung art);

    Dokument& dokument_;
    PackModell& modell_;
    PackRaster& raster_;
    std::function<TypFilter()> filter_;
};
