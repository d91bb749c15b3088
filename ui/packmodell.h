#pragma once
// The result grid's model: a snapshot of the packs shown by the last refresh.
// Cells are formatted when the view asks for them, so a refresh costs a copy
// of the shown packs, not thousands of item objects.

#include <QAbstractTableModel>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ergebnis.h"
#include "fehler.h"
#include "zelle.h"

class PackModell : public QAbstractTableModel {
    Q_OBJECT

public:
    // Data rows below the header when the window opens, and after a clear
    // (one more than 999 so that a 1000th pack has a row too).
    static constexpr int startZeilen = 49;
    static constexpr int zeilenNachLoeschen = 1000;

    explicit PackModell(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Empties every row and sets the row count to zeilenNachLoeschen.
    void leeren();

    // Shows the packs that pass the filter, from the first data row on. Where
    // a cell cannot be computed (a zero divisor), the rows and cells before it
    // are shown, the rest stays empty, and that error is returned.
    std::optional<Fehler> fuellen(std::span<const zelle> packs, const TypFilter& filter, std::int32_t maxStrom,
                                  char dezimaltrenner);

    // Packs currently shown, in row order.
    const std::vector<zelle>& gezeigt() const { return zeilen; }

private:
    bool sichtbar(int zeile, int spalte) const;

    int anzahlZeilen = startZeilen;
    std::vector<zelle> zeilen;
    std::int32_t strom = 0;
    char trenner = '.';
    // First cell that is not shown because computing it failed.
    int fehlerZeile = -1;
    int fehlerSpalte = -1;
};
