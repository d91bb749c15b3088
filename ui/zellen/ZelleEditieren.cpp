/*
 * Edits the cells of a private copy one at a time, with ZellBlaettern moving through them and the
 * form GroupBox1 holding the texts. Paging away from a changed cell asks the user and hands a kept
 * change to speichern_ at once. The cell shown when the dialog is accepted takes another path: its
 * texts are returned by ergebnis() and the caller has to store them.
 */
#include "ui/zellen/ZelleEditieren.h"

#include <utility>

#include "ui/gemeinsam/plattform.h"
#include "ui/gemeinsam/Rueckfrage.h"
#include "ui/zellen/ZellFormular.h"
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
    // The form's own fields come first in the tab order, followed by the buttons.
    tabFolgeSetzen(ui->GroupBox1->tabFolge() +
                   QList<QWidget*>{ui->pb_abbruch, ui->pb_okUebernehmen, ui->pb_vor, ui->pb_zurueck});
    ui->pb_okUebernehmen->setDefault(true);
    ui->GroupBox1->tabFolge().constFirst()->setFocus();
    connect(ui->pb_vor, &QPushButton::clicked, this, &TZelleEditierenDialog::pb_vorOnClick);
    connect(ui->pb_zurueck, &QPushButton::clicked, this, &TZelleEditierenDialog::pb_zurueckOnClick);
    connect(ui->pb_okUebernehmen, &QPushButton::clicked, this, &TZelleEditierenDialog::pbUebernehmenOnClick);
    connect(ui->pb_abbruch, &QPushButton::clicked, this, &TZelleEditierenDialog::pb_abbruchOnClick);
}

TZelleEditierenDialog::TZelleEditierenDialog(std::vector<zelle> zellen, QWidget* owner, Speichern speichern)
    : TZelleEditierenDialog(owner)
{
    // Only this constructor creates blaettern. After the delegated one it is still null, which is
    // why the slots and aktuelleZelle test it.
    blaettern = std::make_unique<ZellBlaettern>(ui->GroupBox1, std::move(zellen), ui->lb_position);
    speichern_ = std::move(speichern);
}

TZelleEditierenDialog::~TZelleEditierenDialog() = default;

// Only "Übernehmen" with fields that all convert accepts; "Abbruch", Escape
// and the close box reject.
std::optional<TZelleEditierenDialog::Aenderung> TZelleEditierenDialog::ergebnis() const
{
    // A QDialog starts with the result Rejected, so a call before exec() yields nothing as well.
    if (result() != Accepted) return std::nullopt;
    return Aenderung{aktuelleZelle(), ui->GroupBox1->texte()};
}

std::int32_t TZelleEditierenDialog::aktuelleZelle() const { return blaettern ? blaettern->index() : 0; }

// Paging within the table asks first when the fields were changed; at
// either end the button does nothing and asks nothing.
void TZelleEditierenDialog::pb_vorOnClick()
{
    geschuetzt([this] {
        // The order of the tests counts: kannVor comes before zelleVerlassen, so that no question
        // appears when there is no next cell.
        if (blaettern && blaettern->kannVor() && zelleVerlassen()) blaettern->vor();
    });
}

void TZelleEditierenDialog::pb_zurueckOnClick()
{
    geschuetzt([this] {
        if (blaettern && blaettern->kannZurueck() && zelleVerlassen()) blaettern->zurueck();
    });
}

// Requires blaettern; both callers test it first. True means that paging may go on, not that
// something was stored.
bool TZelleEditierenDialog::zelleVerlassen()
{
    if (!blaettern->geaendert()) return true;
    const QString name = ausCp1252(blaettern->aktuelle().getName());
    const auto antwort = rueckfrage(this, tr("Änderungen an „%1“ übernehmen?").arg(name),
                                    {{tr("Ja"), QMessageBox::YesRole},
                                     {tr("Nein"), QMessageBox::NoRole},
                                     {tr("Abbrechen"), QMessageBox::RejectRole}},
                                    0, 2);
    // The change is dropped: neither the copy nor the table receives it.
    if (antwort == QMessageBox::NoRole) return true;
    // Whatever is neither yes nor no counts as cancel and keeps the cell and its edited texts on
    // screen.
    if (antwort != QMessageBox::YesRole) return false;
    // Checked as "Übernehmen" checks: a bad field keeps the dialog here.
    const auto neu = ui->GroupBox1->pruefen();
    if (!neu) return false;
    // Texts that only spell the same values differently change nothing.
    if (*neu == blaettern->aktuelle()) return true;
    ZellFormular::anpassungenMelden(ui->GroupBox1->texte());
    // Stored before the copy is replaced: if storing fails, the copy still matches the table and
    // the user stays on the cell. Without a speichern_ function only the copy changes.
    if (speichern_ && !speichern_(blaettern->index(), *neu)) return false;
    blaettern->ersetzen(*neu);
    return true;
}

void TZelleEditierenDialog::pbUebernehmenOnClick()
{
    geschuetzt([this] {
        // Does not call speichern_; accepting is what makes ergebnis() return the texts. If the
        // check fails, the dialog stays open.
        if (ui->GroupBox1->pruefen()) accept();
    });
}

void TZelleEditierenDialog::pb_abbruchOnClick()
{
    geschuetzt([this] { reject(); });
}
