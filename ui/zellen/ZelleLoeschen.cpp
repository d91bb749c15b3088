/*
 * Shows the cells read-only, one at a time, and records which one the user wants removed. Nothing
 * is deleted here: pb_loeschenOnClick puts the index into zuLoeschen and closes, and the caller
 * reads it through ergebnis().
 */
#include "ui/zellen/ZelleLoeschen.h"

#include "ui/gemeinsam/plattform.h"
#include "ui/zellen/ZellFormular.h"
#include "ui_ZelleLoeschen.h"

TZelleLoeschenDialog* ZelleLoeschenDialog = nullptr;

TZelleLoeschenDialog::TZelleLoeschenDialog(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::TZelleLoeschenDialog>())
{
    ui->setupUi(this);
    // The form is only for viewing here, so the paging slots need no question about changes.
    ui->GroupBox1->nurLesen();
    // A fixed dialog frame at its designed place.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    move(279, 187);
    tabFolgeSetzen(ui->GroupBox1->tabFolge() +
                   QList<QWidget*>{ui->pb_loeschen, ui->pb_abbruch, ui->pb_zurueck, ui->pb_vor});
    connect(ui->pb_loeschen, &QPushButton::clicked, this, &TZelleLoeschenDialog::pb_loeschenOnClick);
    connect(ui->pb_abbruch, &QPushButton::clicked, this, &TZelleLoeschenDialog::pb_abbruchOnClick);
    connect(ui->pb_vor, &QPushButton::clicked, this, &TZelleLoeschenDialog::pb_vorOnClick);
    connect(ui->pb_zurueck, &QPushButton::clicked, this, &TZelleLoeschenDialog::pb_zurueckOnClick);
}

TZelleLoeschenDialog::TZelleLoeschenDialog(std::vector<zelle> zellen, QWidget* owner) : TZelleLoeschenDialog(owner)
{
    blaettern = std::make_unique<ZellBlaettern>(ui->GroupBox1, std::move(zellen), ui->lb_position);
}

TZelleLoeschenDialog::~TZelleLoeschenDialog() = default;

// Chooses the cell shown; with no cell there is nothing to remove.
void TZelleLoeschenDialog::pb_loeschenOnClick()
{
    geschuetzt([this] {
        // The index refers to the order of the vector passed in. Without cells zuLoeschen stays
        // empty, and the dialog closes just as after a cancel.
        if (blaettern && blaettern->anzahl() > 0) zuLoeschen = blaettern->index();
        close();
    });
}

void TZelleLoeschenDialog::pb_abbruchOnClick()
{
    // Leaves zuLoeschen empty, which is how the caller recognises a cancel; the dialog's result
    // code is not used for that.
    geschuetzt([this] { close(); });
}

void TZelleLoeschenDialog::pb_vorOnClick()
{
    geschuetzt([this] {
        if (blaettern) blaettern->vor();
    });
}

void TZelleLoeschenDialog::pb_zurueckOnClick()
{
    geschuetzt([this] {
        if (blaettern) blaettern->zurueck();
    });
}
