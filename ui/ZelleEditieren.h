#pragma once
// The dialog that shows the cells one at a time for editing.

#include <QDialog>
#include <memory>
#include <cstdint>

#include "zelle.h"

struct ZellFelder;

namespace Ui {
class TZelleEditierenDialog;
}

class TZelleEditierenDialog : public QDialog {
    Q_OBJECT

public:
    // The instance made at start-up; never shown.
    explicit TZelleEditierenDialog(QWidget* owner);
    TZelleEditierenDialog(zelle* zellen, std::int32_t* anzahlZellen, std::int32_t* aktuelleZelle, QWidget* owner);
    ~TZelleEditierenDialog() override;

    // The fields, read by the edit command after the dialog has closed.
    ZellFelder felder() const;

public slots:
    void pb_vorOnClick();
    void pb_zurueckOnClick();
    void pbUebernehmenOnClick();
    void pb_abbruchOnClick();

private:
    void zelleAnzeigen(int index);

    zelle* zellen = nullptr;
    std::int32_t* anzahlZellen = nullptr;
    std::int32_t* aktuelleZelle = nullptr;
    std::unique_ptr<Ui::TZelleEditierenDialog> ui;
};

extern TZelleEditierenDialog* ZelleEditierenDialog;
