#pragma once
// "Berechne" and the rules by which the grid follows the document: the
// packs are generated for the inputs away from the window's thread
// (Berechnungslauf) and the grid refilled from the complete result; a
// load, an edit and a delete of cells empty the grid (also when cancelled),
// an undo or redo recomputes a filled grid or a running calculation,
// anything else keeps it; new
// conditions show at once in a grid that shows packs.

#include <QObject>
#include <QString>
#include <functional>

#include "core/tabelle/ergebnis.h"
#include "ui/dokument/Dokument.h"

class Berechnungslauf;
class PackModell;
class QMainWindow;
class PackRaster;
struct Generierung;

class Berechnung : public QObject {
    Q_OBJECT

public:
    // `filter` gives the cell types ticked in the main window, whose status
    // bar shows a run's progress.
    Berechnung(Dokument& dokument, PackModell& modell, PackRaster& raster, std::function<TypFilter()> filter,
               QMainWindow* fenster);

    // Starts generating the packs for these inputs; once they are complete
    // the grid shows them from the top.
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
    void berechnet(bool voll);

    Dokument& dokument_;
    PackModell& modell_;
    PackRaster& raster_;
    std::function<TypFilter()> filter_;
    Berechnungslauf* lauf_ = nullptr;
};
