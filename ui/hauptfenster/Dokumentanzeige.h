#pragma once
// The main window's labels and menu items that follow the document: the
// counts of cells and packs, and which commands have something to act on.

#include <QObject>

#include "ui/dokument/Dokument.h"

class PackModell;
namespace Ui {
class THauptfenster;
}

class Dokumentanzeige : public QObject {
public:
    // Shows the document's state at once, and follows it from then on.
    Dokumentanzeige(Ui::THauptfenster& ui, const Dokument& dokument, const PackModell& modell, QObject* parent);

private:
    void zellenGeaendert(Dokument::Aenderung art);
    void zellenAnzeigen();
    void packsAnzeigen();
    // The one place that enables the menu items by the cells and the packs shown.
    void menusSetzen();

    Ui::THauptfenster& ui_;
    const Dokument& dokument_;
    const PackModell& modell_;
};
