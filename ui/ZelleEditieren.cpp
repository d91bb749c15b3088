#include "ZelleEditieren.h"

#include "plattform.h"
#include "ui_ZelleEditieren.h"
#include "zellformular.h"

TZelleEditierenDialog* ZelleEditierenDialog = nullptr;

TZelleEditierenDialog::TZelleEditierenDialog(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::TZelleEditierenDialog>())
{
    ui->setupUi(this);
    beschriftungenEinpassen(ui->GroupBox1);
    // An ordinary resizable window, unlike the other two cell dialogs.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    move(304, 206);
    zellFelderEinrichten(felder());
    connect(ui->pb_vor, &QPushButton::clicked, this, &TZelleEditierenDialog::pb_vorOnClick);
    connect(ui->pb_zurueck, &QPushButton::clicked, this, &TZelleEditierenDialog::pb_zurueckOnClick);
    connect(ui->pb_okUebernehmen, &QPushButton::clicked, this, &TZelleEditierenDialog::pbUebernehmenOnClick);
    connect(ui->pb_abbruch, &QPushButton::clicked, this, &TZelleEditierenDialog::pb_abbruchOnClick);
}

TZelleEditierenDialog::TZelleEditierenDialog(zelle* z, std::int32_t* n, std::int32_t* a, QWidget* owner)
    : TZelleEditierenDialog(owner)
{
    zellen = z;
    anzahlZellen = n;
    zelleAnzeigen(0);
    aktuelleZelle = a;
}

TZelleEditierenDialog::~TZelleEditierenDialog() = default;

ZellFelder TZelleEditierenDialog::felder() const { return ZellFelder::aus(*ui); }

void TZelleEditierenDialog::zelleAnzeigen(int index) { ::zelleAnzeigen(felder(), zellen[index]); }

void TZelleEditierenDialog::pb_vorOnClick()
{
    geschuetzt([this] {
        if (aktuelleZelle == nullptr) return;
        if (*aktuelleZelle < *anzahlZellen - 1) {
            ++*aktuelleZelle;
            zelleAnzeigen(*aktuelleZelle);
        }
    });
}

void TZelleEditierenDialog::pb_zurueckOnClick()
{
    geschuetzt([this] {
        if (aktuelleZelle == nullptr) return;
        if (*aktuelleZelle > 0) {
            --*aktuelleZelle;
            zelleAnzeigen(*aktuelleZelle);
        }
    });
}

void TZelleEditierenDialog::pbUebernehmenOnClick()
{
    geschuetzt([this] { close(); });
}

// The empty name is what makes the command write nothing. The close box and
// Escape keep the fields, so they write like "Übernehmen".
void TZelleEditierenDialog::pb_abbruchOnClick()
{
    geschuetzt([this] {
        ui->et_name->clear();
        close();
    });
}
