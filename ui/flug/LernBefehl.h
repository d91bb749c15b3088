#pragma once
// "Aus Flugprotokoll lernen...": choose a log (in the log import's
// preview), the pack flown (a cell and its circuit), fit, show the result;
// "Übernehmen" writes Ri, and the capacity when the log told it, into the
// cell as one undoable step.

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/zellen/zelle.h"

class Dokument;
class QComboBox;
class QLineEdit;
class TLernFenster;

// The pack flown: a cell of the table and a circuit "SxP".
class TLernPackDialog : public QDialog {
    Q_OBJECT

public:
    // Starts at the cell named `name` (code page 1252) and `schaltung`, where given.
    TLernPackDialog(std::span<const zelle> zellen, const std::string& name, const std::string& schaltung,
                    QWidget* parent = nullptr);

    int zellIndex() const;
    // The circuit as "3s1p": "3S1P", "3x1" and "3s1" read the same; empty
    // when it does not read.
    std::string schaltung() const;

    QComboBox* zellWahl() const { return zellen_; }
    QLineEdit* schaltungsFeld() const { return schaltung_; }

private:
    QComboBox* zellen_ = nullptr;
    QLineEdit* schaltung_ = nullptr;
};

// The grid's pack as the default: its name (code page 1252) and circuit.
struct LernVorgabe {
    std::string name;
    std::string schaltung;
};

void flugprotokollLernen(Dokument& dokument, QWidget& fenster, const std::optional<LernVorgabe>& vorgabe);

// Test seams: run instead of the dialogs' exec() and say whether the user
// accepted (for the result window: "Übernehmen"). Empty restores them.
void lernPackVorgeben(std::function<bool(TLernPackDialog&)> antwort);
void lernFensterVorgeben(std::function<bool(TLernFenster&)> antwort);
