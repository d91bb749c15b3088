#pragma once
// The dialog that shows the cells one at a time for editing.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/zellen/zelle.h"
#include "core/zellen/zelleingabe.h"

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

    // Stores a checked cell at its index in the table the dialog browses a
    // copy of; false when it was not stored.
    using Speichern = std::function<bool(std::int32_t index, const zelle& z)>;

    // The instance made at start-up; never shown.
    explicit TZelleEditierenDialog(QWidget* owner);
    // Browses a copy of the cells, starting with the first. A cell changed
    // and left by "zurück" or "vor" goes to `speichern` when the user wants it
    // kept.
    TZelleEditierenDialog(std::vector<zelle> zellen, QWidget* owner, Speichern speichern = {});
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
    // Whether the cell shown may be left: unchanged, or the user had the
    // change stored or discarded.
    bool zelleVerlassen();

    std::unique_ptr<Ui::TZelleEditierenDialog> ui;
    std::unique_ptr<ZellBlaettern> blaettern;
    Speichern speichern_;
};

extern TZelleEditierenDialog* ZelleEditierenDialog;
