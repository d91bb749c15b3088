/*
 * Takes the texts of a new cell and closes on either button. Cancelling is recorded in the flag
 * abgebrochen, not in the dialog's result code, so ergebnis() has to look at that flag once the
 * dialog has closed.
 */
#include "ui/ZelleHinzufuegen.h"

#include "ui/ZellFormular.h"
#include "ui/plattform.h"
#include "ui_ZelleHinzufuegen.h"

TZelleHinzufuegenDialog* ZelleHinzufuegenDialog = nullptr;

TZelleHinzufuegenDialog::TZelleHinzufuegenDialog(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::TZelleHinzufuegenDialog>())
{
    ui->setupUi(this);
    // A fixed dialog frame at its designed place.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    move(325, 186);
    // The cancel button comes before the fields in the tab order, the add button after them.
    tabFolgeSetzen(QList<QWidget*>{ui->pb_abbruch} + ui->GroupBox1->tabFolge() + QList<QWidget*>{ui->pb_okHinzufuegen});
    connect(ui->pb_abbruch, &QPushButton::clicked, this, &TZelleHinzufuegenDialog::pb_abbruchOnClick);
    connect(ui->pb_okHinzufuegen, &QPushButton::clicked, this, &TZelleHinzufuegenDialog::pb_okHinzufuegenOnClick);
}

TZelleHinzufuegenDialog::~TZelleHinzufuegenDialog() = default;

// The close box and Escape keep the fields, so they add the cell like
// "Hinzufügen".
std::optional<FeldTexte> TZelleHinzufuegenDialog::ergebnis() const
{
    if (abgebrochen) return std::nullopt;
    return ui->GroupBox1->texte();
}

void TZelleHinzufuegenDialog::pb_abbruchOnClick()
{
    geschuetzt([this] {
        // Both buttons end in close(), so this flag alone makes ergebnis() return nothing.
        abgebrochen = true;
        close();
    });
}

void TZelleHinzufuegenDialog::pb_okHinzufuegenOnClick()
{
    geschuetzt([this] { close(); });
}
