#pragma once
// The dialog that shows the cells one at a time, read-only, for deletion.

#include <QDialog>
#include <memory>
#include <cstdint>

#include "zelle.h"

namespace Ui {
class TZelleLoeschenDialog;
}

class TZelleLoeschenDialog : public QDialog {
    Q_OBJECT

public:
    // The instance made at start-up; never shown.
    explicit TZelleLoeschenDialog(QWidget* owner);
    TZelleLoeschenDialog(zelle* zellen, std::int32_t* anzahlZellen, QWidget* owner);
    ~TZelleLoeschenDialog() override;

public slots:
    void pb_loeschenOnClick();
    void pb_abbruchOnClick();
    void pb_vorOnClick();
    void pb_zurueckOnClick();

private:
    void zelleAnzeigen(int index);

    zelle* zellen = nullptr;
    std::int32_t* anzahlZellen = nullptr;
    std::int32_t aktuelleZelle = 0;
    std::unique_ptr<Ui::TZelleLoeschenDialog> ui;
};

extern TZelleLoeschenDialog* ZelleLoeschenDialog;
