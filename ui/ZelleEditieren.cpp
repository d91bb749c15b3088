/*
 * Runs the edit dialog: the form in GroupBox1 shows one cell, a ZellBlaettern object moves between
 * the cells, and the button handlers do their work inside geschuetzt(). The dialog writes nothing
 * back itself. After it has ended, ergebnis() pairs the index shown with the form's texts for the
 * caller to apply.
 */
#include "ui/ZelleEditieren.h"

#include "ui/plattform.h"
#include "ui/ZellFormular.h"
#include "ui_ZelleEditieren.h"

TZelleEditierenDialog* ZelleEditierenDialog = nullptr;

TZelleEditierenDialog::TZelleEditierenDialog(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::TZelleEditierenDialog>())
{
    ui->setupUi(this);
    // An ordinary resizable window, unlike the other two cell dialogs.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    move(304, 206);
    tabFolgeSetzen(ui->GroupBox1->tabFolge() +
                   QList<QWidget*>{ui->pb_abbruch, ui->pb_okUebernehmen, ui->pb_vor, ui->pb_zurueck});
    ui->pb_okUebernehmen->setDefault(true);
    // constFirst() needs a non-empty list, so the form must offer at least one field.
    ui->GroupBox1->tabFolge().constFirst()->setFocus();
    connect(ui->pb_vor, &QPushButton::clicked, this, &TZelleEditierenDialog::pb_vorOnClick);
    connect(ui->pb_zurueck, &QPushButton::clicked, this, &TZelleEditierenDialog::pb_zurueckOnClick);
    connect(ui->pb_okUebernehmen, &QPushButton::clicked, this, &TZelleEditierenDialog::pbUebernehmenOnClick);
    connect(ui->pb_abbruch, &QPushButton::clicked, this, &TZelleEditierenDialog::pb_abbruchOnClick);
}

TZelleEditierenDialog::TZelleEditierenDialog(std::vector<zelle> zellen, QWidget* owner)
    : TZelleEditierenDialog(owner)
{
    // The delegated constructor has to run first, because GroupBox1 exists only after setupUi().
    blaettern = std::make_unique<ZellBlaettern>(ui->GroupBox1, std::move(zellen));
}

// Defined here because unique_ptr needs the complete types to delete them, and the header only
// forward-declares them.
TZelleEditierenDialog::~TZelleEditierenDialog() = default;

// Only "Übernehmen" with fields that all convert accepts; "Abbruch", Escape
// and the close box reject.
std::optional<TZelleEditierenDialog::Aenderung> TZelleEditierenDialog::ergebnis() const
{
    if (result() != Accepted) return std::nullopt;
    return Aenderung{aktuelleZelle(), ui->GroupBox1->texte()};
}

std::int32_t TZelleEditierenDialog::aktuelleZelle() const { return blaettern ? blaettern->index() : 0; }

void TZelleEditierenDialog::pb_vorOnClick()
{
    geschuetzt([this] {
        if (blaettern) blaettern->vor();
    });
}

void TZelleEditierenDialog::pb_zurueckOnClick()
{
    geschuetzt([this] {
        if (blaettern) blaettern->zurueck();
    });
}

void TZelleEditierenDialog::pbUebernehmenOnClick()
{
    geschuetzt([this] {
        // If the check fails, the dialog stays open and its result does not become Accepted.
        if (ui->GroupBox1->pruefen()) accept();
    });
}

void TZelleEditierenDialog::pb_abbruchOnClick()
{
    geschuetzt([this] { reject(); });
}
