#pragma once
// The dialog that shows the cells one at a time for editing.

#include <QDialog>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/zelle.h"
#include "core/zelleingabe.h"

class ZellBlaettern;

namespace Ui {
class TZelleEditierenDialog;
}

class TZelleEditierenDialog : public QDialog {
    Q_OBJECT

public:
    // The edit the dialog ended with: the texts for the cell shown last.
    struct Aenderung {
        std::int32_t index = 0;
        FeldTexte texte;
    };

    // The instance made at start-up; never shown.
    explicit TZelleEditierenDialog(QWidget* owner);
    // Browses a copy of the cells, starting with the first.
    TZelleEditierenDialog(std::vector<zelle> zellen, QWidget* owner);
    ~TZelleEditierenDialog() override;

    // After exec(): the edit, checked, or nothing when cancelled.
    std::optional<Aenderung> ergebnis() const;
    // The index of the cell shown.
    std::int32_t aktuelleZelle() const;

public slots:
    void pb_vorOnClick();
    void pb_zurueckOnClick();
    void pbUebernehmenOnClick();
    void pb_abbruchOnClick();

private:
    std::unique_ptr<Ui::TZelleEditierenDialog> ui;
    std::unique_ptr<ZellBlaettern> blaettern;
};

extern TZelleEditierenDialog* ZelleEditierenDialog;
