#pragma once
// The preview of a flight log: its first rows, one combo box per column
// with the quantity and unit it holds (found from the headers, changeable),
// "als Strom" or "als Leistung", and what the import would take. The dialog
// only returns what the user chose; the profile window takes the segments.

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "core/flug/flugprotokoll.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QRadioButton;
class QTableWidget;

class ProtokollImportDialog : public QDialog {
    Q_OBJECT

public:
    ProtokollImportDialog(ZellCsv csv, QWidget* owner);

    static constexpr int vorschauZeilen = 20;

    const std::vector<ProtokollFeld>& zuordnung() const { return zuordnung_; }
    ProtokollLast last() const;
    // The import under the current choice: the segments, or nothing and the
    // error.
    const std::optional<ProtokollErgebnis>& ergebnis() const { return ergebnis_; }
    const Meldung& fehler() const { return fehler_; }

    // Sets what a column holds, as its combo box does.
    void spalteZuordnen(int spalte, ProtokollFeld feld);

private:
    void neuLesen();

    ZellCsv csv_;
    std::vector<ProtokollFeld> zuordnung_;
    std::optional<ProtokollErgebnis> ergebnis_;
    Meldung fehler_;
    QTableWidget* vorschau_ = nullptr;
    std::vector<QComboBox*> felder_;
    QRadioButton* alsStrom_ = nullptr;
    QRadioButton* alsLeistung_ = nullptr;
    QLabel* zusammenfassung_ = nullptr;
    QDialogButtonBox* knoepfe_ = nullptr;
};

struct ProtokollImportErgebnis {
    std::vector<FlugAbschnitt> profil;
    QString status;  // "1243 Zeilen übernommen, 3 übersprungen"
};

// Shows the preview for the split log; nothing when the user cancels.
std::optional<ProtokollImportErgebnis> protokollImportieren(ZellCsv csv, QWidget* owner);

// Test seam: runs instead of the preview's exec() and says whether the user
// took the profile. An empty function restores the dialog.
void protokollVorschauVorgeben(std::function<bool(ProtokollImportDialog&)> antwort);
