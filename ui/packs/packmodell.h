#pragma once
// The result grid's model: the document's view of the packs as of the last
// refresh. Cells are formatted when the view asks for them, so a refresh costs
// a copy of the shown packs, not thousands of item objects.

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <optional>
#include <vector>

#include "core/tabelle/bedingungen.h"
#include "core/text/fehler.h"
#include "core/zellbestand.h"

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

    // Empties the grid as leeren() does, then shows what the document shows
    // for the filter, from the first data row on, as many packs as there are
    // rows. Where a cell cannot be computed (a zero divisor), the rows and
    // cells before it are shown, the rest stays empty, and that error is
    // returned.
    void fuellen(const Zellbestand& bestand, const TypFilter& filter, char dezimaltrenner);

    // The packs shown since the last refresh, and the separator they are
    // shown with: what export, copy, print and the chart take.
    const PackAnsicht& ansicht() const { return ansicht_; }
    // Whether the grid shows the result of a refresh, not an emptied table.
    bool gefuellt() const { return gefuellt_; }
    char trenner() const { return trenner_; }
    // The type boxes as the last refresh found them.
    const TypFilter& filter() const { return filter_; }

    // The pack quantities shown after "Anbieter" (columns of the title table,
    // core/text/spalten.h, in this order); none gives exactly the twelve columns.
    void weitereSpaltenSetzen(const std::vector<int>& spalten);
    const std::vector<int>& weitereSpalten() const { return weitere_; }
    // The column of the title table that a model column shows; -1 outside.
    int tabellenSpalte(int modellSpalte) const;
    // The width a grid column opens with and gets back when shown again:
    // its fixed width, and under English at least the width of its header
    // in this header font, so that the longer English titles stay readable.
    int grundBreite(int spalte, const QFontMetrics& kopfMasse) const;
    // The user's conditions: the next refresh shows only the packs that
    // meet all of them, and so does everything that takes the view.
    void bedingungenSetzen(std::vector<Bedingung> bedingungen) { bedingungen_ = std::move(bedingungen); }
    const std::vector<Bedingung>& bedingungen() const { return bedingungen_; }
    // Packs of the last refresh that passed the type filter, before the
    // conditions.
    int vorBedingungen() const { return vorBedingungen_; }
    // For each condition, in order, how many of those packs fail it
    // (core/tabelle/bedingungen.h wegfallende); empty without conditions or packs.
    const std::vector<int>& wegfall() const { return wegfall_; }

signals:
    // Once per refresh, emptied or filled: what the grid shows is new.
    void aktualisiert();

private:
    // leeren() without the announcement.
    void zeilenLeeren();

    int anzahlZeilen = startZeilen;
    PackAnsicht ansicht_;
    bool gefuellt_ = false;
    char trenner_ = '.';
    TypFilter filter_;
    std::vector<int> weitere_;
    bool englisch_ = false;
    std::vector<Bedingung> bedingungen_;
    int vorBedingungen_ = 0;
    std::vector<int> wegfall_;
};
