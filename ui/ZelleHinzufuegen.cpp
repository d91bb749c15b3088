#include "ZelleHinzufuegen.h"

#include "plattform.h"
#include "ui_ZelleHinzufuegen.h"
#include "zellformular.h"

TZelleHinzufuegenDialog* ZelleHinzufuegenDialog = nullptr;

TZelleHinzufuegenDialog::TZelleHinzufuegenDialog(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::TZelleHinzufuegenDialog>())
{
    ui->setupUi(this);
    beschriftungenEinpassen(ui->GroupBox1);
    // A fixed dialog frame at its designed place.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    move(325, 186);
    zellFelderEinrichten(felder());
    connect(ui->pb_abbruch, &QPushButton::clicked, this, &TZelleHinzufuegenDialog::pb_abbruchOnClick);
    connect(ui->pb_okHinzufuegen, &QPushButton::clicked, this, &TZelleHinzufuegenDialog::pb_okHinzufuegenOnClick);
}

TZelleHinzufuegenDialog::~TZelleHinzufuegenDialog() = default;

ZellFelder TZelleHinzufuegenDialog::felder() const { return ZellFelder::aus(*ui); }

// The empty name is what makes the command add nothing. The close box and
// Escape keep the fields, so they add the cell like "Hinzufügen".
void TZelleHinzufuegenDialog::pb_abbruchOnClick()
{
    geschuetzt([this] {
        ui->et_name->clear();
        close();
    });
}

void TZelleHinzufuegenDialog::pb_okHinzufuegenOnClick()
{
    geschuetzt([this] { close(); });
}
