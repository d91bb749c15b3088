#pragma once
// The dialog that takes a new cell.

#include <QDialog>
#include <memory>
#include <optional>

#include "core/zellen/zelleingabe.h"

namespace Ui {
class TZelleHinzufuegenDialog;
}

class TZelleHinzufuegenDialog : public QDialog {
    Q_OBJECT

public:
    explicit TZelleHinzufuegenDialog(QWidget* owner);
    ~TZelleHinzufuegenDialog() override;

    // After exec(): the ten field texts, checked, or nothing when cancelled.
    std::optional<FeldTexte> ergebnis() const;

public slots:
    void pb_abbruchOnClick();
    void pb_okHinzufuegenOnClick();

private:
    std::unique_ptr<Ui::TZelleHinzufuegenDialog> ui;
};

extern TZelleHinzufuegenDialog* ZelleHinzufuegenDialog;
