/*
 * Steps through the caller's cells and deletes the one shown. The dialog keeps only pointers to
 * the array and its count, so a deletion changes the caller's data at once, and both must outlive
 * the dialog's use. The browse handlers move aktuelleZelle by one and then redraw, while deleting
 * or cancelling closes the dialog.
 */
#include "ZelleLoeschen.h"

#include "plattform.h"
#include "ui_ZelleLoeschen.h"
#include "zellformular.h"

TZelleLoeschenDialog* ZelleLoeschenDialog = nullptr;

TZelleLoeschenDialog::TZelleLoeschenDialog(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::TZelleLoeschenDialog>())
{
    ui->setupUi(this);
    beschriftungenEinpassen(ui->GroupBox1);
    // A fixed dialog frame at its designed place.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    move(279, 187);
    connect(ui->pb_loeschen, &QPushButton::clicked, this, &TZelleLoeschenDialog::pb_loeschenOnClick);
    connect(ui->pb_abbruch, &QPushButton::clicked, this, &TZelleLoeschenDialog::pb_abbruchOnClick);
    connect(ui->pb_vor, &QPushButton::clicked, this, &TZelleLoeschenDialog::pb_vorOnClick);
    connect(ui->pb_zurueck, &QPushButton::clicked, this, &TZelleLoeschenDialog::pb_zurueckOnClick);
}

TZelleLoeschenDialog::TZelleLoeschenDialog(zelle* z, std::int32_t* n, QWidget* owner) : TZelleLoeschenDialog(owner)
{
    zellen = z;
    anzahlZellen = n;
    zelleAnzeigen(0);
    aktuelleZelle = 0;
}

TZelleLoeschenDialog::~TZelleLoeschenDialog() = default;

// The leading :: selects the free function; without it the name would find this member, which
// takes only an index.
void TZelleLoeschenDialog::zelleAnzeigen(int index) { ::zelleAnzeigen(ZellFelder::aus(*ui), zellen[index]); }

// Removes the cell shown, keeping the order of the others; with no cell
// there is nothing to remove.
void TZelleLoeschenDialog::pb_loeschenOnClick()
{
    geschuetzt([this] {
        if (zellen != nullptr && *anzahlZellen > 0) {
            // With 5 cells and index 1, cells 2, 3 and 4 move to places 1, 2 and 3 and the count
            // drops to 4. The array keeps its size, so the last place still holds its old content
            // beyond the count.
            for (std::int32_t i = aktuelleZelle; i < *anzahlZellen - 1; ++i) zellen[i] = zellen[i + 1];
            --*anzahlZellen;
        }
        close();
    });
}

void TZelleLoeschenDialog::pb_abbruchOnClick()
{
    geschuetzt([this] { close(); });
}

void TZelleLoeschenDialog::pb_vorOnClick()
{
    geschuetzt([this] {
        if (zellen == nullptr) return;
        // Browsing stops at the last cell and does not wrap round.
        if (aktuelleZelle < *anzahlZellen - 1) {
            ++aktuelleZelle;
            zelleAnzeigen(aktuelleZelle);
        }
    });
}

void TZelleLoeschenDialog::pb_zurueckOnClick()
{
    geschuetzt([this] {
        if (zellen == nullptr) return;
        if (aktuelleZelle > 0) {
            --aktuelleZelle;
            zelleAnzeigen(aktuelleZelle);
        }
    });
}
