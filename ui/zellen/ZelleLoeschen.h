#pragma once
// The dialog that shows the cells one at a time, read-only, for deletion.

#include <QDialog>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/zellen/zelle.h"

class ZellBlaettern;

namespace Ui {
class TZelleLoeschenDialog;
}

class TZelleLoeschenDialog : public QDialog {
    Q_OBJECT

public:
    // The instance made at start-up; never shown.
    explicit TZelleLoeschenDialog(QWidget* owner);
    // Browses a copy of the cells, starting with the first.
    TZelleLoeschenDialog(std::vector<zelle> zellen, QWidget* owner);
    ~TZelleLoeschenDialog() override;

    // After exec(): the index of the cell to delete, or nothing.
    std::optional<std::int32_t> ergebnis() const { return zuLoeschen; }

public slots:
    void pb_loeschenOnClick();
    void pb_abbruchOnClick();
    void pb_vorOnClick();
    void pb_zurueckOnClick();

private:
    std::unique_ptr<Ui::TZelleLoeschenDialog> ui;
    std::unique_ptr<ZellBlaettern> blaettern;
    std::optional<std::int32_t> zuLoeschen;
};

extern TZelleLoeschenDialog* ZelleLoeschenDialog;
