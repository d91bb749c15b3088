#include "ui/zellen/ZelleHinzufuegen.h"

#include "ui/gemeinsam/plattform.h"
#include "ui/zellen/ZellFormular.h"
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
    // Typing starts in the name; Tab follows the rows, then the buttons;
    // Return adds.
    tabFolgeSetzen(ui->GroupBox1->tabFolge() + QList<QWidget*>{ui->pb_abbruch, ui->pb_okHinzufuegen});
    ui->pb_okHinzufuegen->setDefault(true);
    ui->GroupBox1->tabFolge().constFirst()->setFocus();
    connect(ui->pb_abbruch, &QPushButton::clicked, this, &TZelleHinzufuegenDialog::pb_abbruchOnClick);
    connect(ui->pb_okHinzufuegen, &QPushButton::clicked, this, &TZelleHinzufuegenDialog::pb_okHinzufuegenOnClick);
}

TZelleHinzufuegenDialog::~TZelleHinzufuegenDialog() = default;

// Only "Hinzufügen" with fields that all convert accepts; "Abbruch", Escape
// and the close box reject.
std::optional<FeldTexte> TZelleHinzufuegenDialog::ergebnis() const
{
    if (result() != Accepted) return std::nullopt;
    return ui->GroupBox1->texte();
}

void TZelleHinzufuegenDialog::pb_abbruchOnClick()
{
    geschuetzt([this] { reject(); });
}

void TZelleHinzufuegenDialog::pb_okHinzufuegenOnClick()
{
    geschuetzt([this] {
        if (ui->GroupBox1->pruefen()) accept();
    });
}
