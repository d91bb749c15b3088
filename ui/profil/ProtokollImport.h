#pragma once
// The preview of a flight log: its first rows, one choice per column with
// the quantity and unit it holds (found from the headers or remembered from
// a log with the same header, changeable), "als Strom" or "als Leistung",
// the seconds per row for a log without a time column, the flights to
// choose from, the ground cut, "wie geloggt" and the numbers to check the
// log against. The dialog only returns what the user chose; the profile
// window takes the segments.

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "core/flug/flugprotokoll.h"

class ImportVorschau;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

class ProtokollImportDialog : public QDialog {
    Q_OBJECT

public:
    ProtokollImportDialog(ProtokollDatei datei, QWidget* owner);

    static constexpr int vorschauZeilen = 20;

    const std::vector<ProtokollFeld>& zuordnung() const { return zuordnung_; }
    ProtokollLast last() const;
    ProtokollOptionen optionen() const;
    // Whether the mapping differs from the one found by the headers.
    bool vonHand() const;
    // The import under the current choice: the segments, or nothing and the
    // error.
    const std::optional<ProtokollErgebnis>& ergebnis() const { return ergebnis_; }
    const Meldung& fehler() const { return fehler_; }
    const ProtokollDatei& datei() const { return datei_; }

    // Sets what a column holds, as its box does.
    void spalteZuordnen(int spalte, ProtokollFeld feld);
    // Chooses a flight (from 1), as a click in the list does.
    void flugWaehlen(int flug);

private:
    void neuLesen();
    void flugListeFuellen();

    ProtokollDatei datei_;
    std::vector<ProtokollFeld> zuordnung_;
    std::vector<ProtokollFeld> nachKopf_;
    std::optional<ProtokollErgebnis> ergebnis_;
    Meldung fehler_;
    int flug_ = 0;
    ImportVorschau* vorschau_ = nullptr;
    QRadioButton* alsStrom_ = nullptr;
    QRadioButton* alsLeistung_ = nullptr;
    QLineEdit* takt_ = nullptr;
    QListWidget* flugListe_ = nullptr;
    QCheckBox* bodenBehalten_ = nullptr;
    QCheckBox* wieGeloggt_ = nullptr;
    QLabel* kennzahlen_ = nullptr;
    QLabel* hinweise_ = nullptr;
    QListWidget* zeilenfehler_ = nullptr;
    QLabel* zusammenfassung_ = nullptr;
};

struct ProtokollImportErgebnis {
    std::vector<FlugAbschnitt> profil;
    double dauer = 0;  // s, the flight's length
    QString status;    // "1243 Zeilen übernommen, 3 übersprungen"
};

// Shows the preview for the split log; nothing when the user cancels. A
// mapping changed by hand is remembered for logs with the same header.
std::optional<ProtokollImportErgebnis> protokollImportieren(ProtokollDatei datei, QWidget* owner);

// Shows the preview for the split log and returns only the columns chosen
// (the fit reads the rows itself); nothing when the user cancels.
std::optional<std::vector<ProtokollFeld>> protokollSpaltenWaehlen(ProtokollDatei datei, QWidget* owner);

// Test seam: runs instead of the preview's exec() and says whether the user
// took the profile. An empty function restores the dialog.
void protokollVorschauVorgeben(std::function<bool(ProtokollImportDialog&)> antwort);
