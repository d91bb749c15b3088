#pragma once
// The commands that take the packs out of the program, always as the grid
// shows them: the model's packs in the shown columns. Export to a CSV file,
// printing (and PDF) through a preview, and copying to the clipboard.

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "core/packs/generierung.h"

class PackModell;
class QWidget;

class Ausgabe {
    Q_DECLARE_TR_FUNCTIONS(Ausgabe)

public:
    Ausgabe(const PackModell& modell, std::vector<int> spalten) : modell_(modell), spalten_(std::move(spalten)) {}

    // Asks for a CSV file and writes the packs; the message for the status
    // bar, empty when nothing was written.
    QString exportieren(QWidget* fenster) const;
    // The print preview of the packs, with the inputs they were made for.
    void drucken(QWidget* fenster, const Generierung& eingabe) const;
    // These rows (all shown packs when none) as tab-separated text on the
    // clipboard; rows without a pack do not count.
    void kopieren(std::vector<int> zeilen) const;

private:
    const PackModell& modell_;
    std::vector<int> spalten_;
};
