#pragma once
// The grid of packs as a user handles it: its header, mouse releases over
// it, copying from it with its context menu, which columns it shows and the
// row it brings into view. The refresh rules are Berechnung's; this keeps
// the grid's own behaviour out of the window.

#include <QObject>
#include <cstdint>
#include <vector>

#include "core/zellbestand.h"

class PackModell;
class QMenu;
class QTableView;

class PackRaster : public QObject {
    Q_OBJECT

public:
    // Works on the window's grid and its model; the copy actions and the
    // context menu belong to the window, where tests and users find them.
    // The grid's width now is its designed width.
    PackRaster(QTableView& tabelle, PackModell& modell, QWidget& fenster);

    // Refills the grid from the document. A selection only survives over the
    // packs it was made on. Throws the first zero-divisor error.
    void fuellen(const Zellbestand& bestand, const TypFilter& filter);

    // The visible columns, as core/text/spalten.h numbers them.
    std::vector<int> sichtbareSpalten() const;
    // Shows or hides one of the twelve grid columns.
    void spalteZeigen(int spalte, bool sichtbar);
    // The ticked extra columns; a new one opens as wide as its header.
    void weitereSpaltenSetzen(const std::vector<int>& spalten);
    // Selects a row of the shown packs and scrolls it into view.
    void packZeigen(int zeile);
    // Scrolls back to the first row.
    void nachOben();
    // Copies the selected rows, or all of them, with a header line.
    void kopieren(bool alles);

signals:
    // A mouse button released over the grid: column and row of the cell
    // under the pointer, row 0 being the header; -1 and -1 beside every cell.
    void losgelassen(int spalte, int zeile);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void kontextMenuZeigen(const QPoint& global);
    // Room beyond the columns' own widths in a grid grown larger than
    // designed goes first to the columns whose texts do not show whole,
    // Anbieter first, then left to right; what is left widens Anbieter.
    // Without room every column has its own width again: the one it opened
    // with or the user gave it.
    void breitenVerteilen();
    // Takes the room given back, so that the sections hold their own widths.
    void zusatzEntfernen();
    // How wide each column must be to show its header and texts whole.
    void bedarfMessen();

    QTableView& tabelle_;
    PackModell& modell_;
    QMenu* kontextMenu_ = nullptr;
    // Per model column: what breitenVerteilen added, and what it needs.
    std::vector<int> zusatz_;
    std::vector<int> bedarf_;
    std::uint64_t bedarfAbdruck_ = 0;  // the packs bedarf_ was measured on
    int normalBreite_;  // the grid's width as designed
    bool verteilt_ = false;  // inside breitenVerteilen: its own resizes
};
