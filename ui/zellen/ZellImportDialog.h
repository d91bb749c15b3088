#pragma once
// The preview of a cell import (a CSV file or pasted text): the first rows,
// one combo box per column with the field it goes to, the decimal mark, the
// rows that fail and, when names already exist, the choice for them. The
// dialog only returns what the user chose; the caller merges the cells.

#include <QDialog>
#include <vector>

#include "core/zellen/zellcsv.h"

class QButtonGroup;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QTableWidget;
class QWidget;

class ZellImportDialog : public QDialog {
    Q_OBJECT

public:
    // `bestand` is the cell table the import goes into, for the duplicates.
    ZellImportDialog(ZellCsv csv, std::vector<zelle> bestand, QWidget* owner);

    // Rows shown in the preview.
    static constexpr int vorschauZeilen = 20;

    // The current state; after exec() what the user chose.
    const std::vector<int>& zuordnung() const { return zuordnung_; }
    // Per column: the unit its numbers are read in (keine for texts).
    const std::vector<FeldEinheit>& einheiten() const { return einheiten_; }
    char dezimalzeichen() const;
    Doppelte doppelte() const;
    // The good rows under the current mapping, and the failing ones.
    const ZellPruefung& pruefung() const { return pruefung_; }

    // Sets the field of a column, as the combo box does.
    void spalteZuordnen(int spalte, int feld);
    // Sets the unit of a column, as its unit box does.
    void einheitWaehlen(int spalte, FeldEinheit einheit);

private:
    void neuPruefen();
    // The texts the cell file stores changed: listed, and marked in the
    // preview with what will be stored.
    void anpassungenZeigen();
    // The rows beyond the 100-cell limit under the current choice.
    void grenzeZeigen();
    // The unit box of a column: the choices of its field, or hidden.
    void einheitenboxFuellen(int spalte);
    // Converted numbers beside the raw ones, values that look like another
    // unit marked.
    void umrechnungZeigen();

    ZellCsv csv_;
    std::vector<zelle> bestand_;
    std::vector<int> zuordnung_;
    ZellPruefung pruefung_;
    QTableWidget* vorschau_ = nullptr;
    std::vector<FeldEinheit> einheiten_;
    std::vector<QComboBox*> felder_;
    std::vector<QComboBox*> einheitenboxen_;
    QComboBox* dezimal_ = nullptr;
    QLabel* fehlend_ = nullptr;
    QLabel* zusammenfassung_ = nullptr;
    QLabel* grenze_ = nullptr;
    QListWidget* zeilenfehler_ = nullptr;
    QWidget* doppelteGruppe_ = nullptr;
    QLabel* doppelteText_ = nullptr;
    QButtonGroup* doppelteWahl_ = nullptr;
    QDialogButtonBox* knoepfe_ = nullptr;
};
