// The main window's wiring to its commands: each slot runs a command on the
// document and then does the grid's refresh that this command calls for.
// Also what a desktop user expects beyond the commands: shortcuts and Return
// in the inputs.

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QStatusBar>

#include "core/tabelle/csv.h"
#include "ui/packs/Ausgabe.h"
#include "ui/packs/Bedingungsanzeige.h"
#include "ui/packs/Berechnung.h"
#include "ui/dokument/DateiBefehle.h"
#include "ui/dokument/Modellbefehle.h"
#include "core/modell.h"
#include "ui/dokument/Dokument.h"
#include "ui/hauptfenster/Hauptfenster.h"
#include "ui/hauptfenster/Nebenfenster.h"
#include "ui/packs/packmodell.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/dokument/Schritte.h"
#include "ui/zellen/ZellBefehle.h"
#include "ui/zellen/ZellCsvBefehle.h"
#include "ui_Hauptfenster.h"

namespace {

// Qt's standard key where the desktop's key scheme has one, else the key
// every common desktop uses.
void tasteSetzen(QAction* aktion, QKeySequence::StandardKey standard, const QKeySequence& ersatz)
{
    QList<QKeySequence> tasten = QKeySequence::keyBindings(standard);
    if (tasten.isEmpty()) tasten << ersatz;
    aktion->setShortcuts(tasten);
}

}  // namespace

// Each menu item, its command, and why its key does nothing while it is
// disabled. The command does the refresh of the grid and the labels that it
// calls for; undo and redo follow the document's steps (ui/dokument/Schritte.h).
struct THauptfenster::Befehl {
    QAction* Ui::THauptfenster::*aktion;
    void (THauptfenster::*befehl)();
    const char* gesperrt;
};

std::span<const THauptfenster::Befehl> THauptfenster::befehle()
{
    static const Befehl tabelle[] = {
    {&Ui::THauptfenster::berZellomat1, &THauptfenster::berZellomat1Click, nullptr},
    {&Ui::THauptfenster::laden1, &THauptfenster::laden_OnClick, nullptr},
    {&Ui::THauptfenster::speichern1, &THauptfenster::speichern1Click, QT_TRANSLATE_NOOP("THauptfenster", "Keine Zellen zum Speichern.")},
    {&Ui::THauptfenster::speichernunter1, &THauptfenster::speichernunter1Click, nullptr},
    {&Ui::THauptfenster::zelleHinzufuegen, &THauptfenster::zelleHinzufuegenClick, nullptr},
    {&Ui::THauptfenster::ZelleEditieren, &THauptfenster::zelleEditierenOnClick, nullptr},
    {&Ui::THauptfenster::ZelleLoeschen, &THauptfenster::ZelleLoeschenClick, nullptr},
    {&Ui::THauptfenster::exportieren1, &THauptfenster::exportieren1Click,
     QT_TRANSLATE_NOOP("THauptfenster", "Keine Packs zum Exportieren – erst „Berechne“.")},
    {&Ui::THauptfenster::drucken1, &THauptfenster::drucken1Click,
     QT_TRANSLATE_NOOP("THauptfenster", "Keine Packs zum Drucken – erst „Berechne“.")},
    {&Ui::THauptfenster::vergleich1, &THauptfenster::vergleich1Click, nullptr},
    {&Ui::THauptfenster::bedingungen1, &THauptfenster::bedingungen1Click, nullptr},
    {&Ui::THauptfenster::flugprofil1, &THauptfenster::flugprofil1Click, nullptr},
    {&Ui::THauptfenster::flugverlauf1, &THauptfenster::flugverlauf1Click, nullptr},
    {&Ui::THauptfenster::zellen1, &THauptfenster::zellen1Click, nullptr},
    {&Ui::THauptfenster::importieren1, &THauptfenster::importieren1Click, nullptr},
    {&Ui::THauptfenster::zellenExportieren1, &THauptfenster::zellenExportieren1Click, nullptr},
    {&Ui::THauptfenster::rueckgaengig1, nullptr, QT_TRANSLATE_NOOP("THauptfenster", "Nichts rückgängig zu machen.")},
    {&Ui::THauptfenster::wiederherstellen1, nullptr, QT_TRANSLATE_NOOP("THauptfenster", "Nichts wiederherzustellen.")},
    };
    return tabelle;
}

bool THauptfenster::gesperrteTasteMelden(const QKeySequence& taste)
{
    for (const Befehl& b : befehle()) {
        const QAction* aktion = ui.get()->*b.aktion;
        if (b.gesperrt != nullptr && !aktion->isEnabled() && aktion->shortcuts().contains(taste)) {
            hinweisZeigen(tr(b.gesperrt));
            return true;
        }
    }
    return false;
}

void THauptfenster::befehleEinrichten()
{
    tasteSetzen(ui->laden1, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    tasteSetzen(ui->speichern1, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    tasteSetzen(ui->speichernunter1, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    tasteSetzen(ui->zelleHinzufuegen, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
    ui->ZelleEditieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    tasteSetzen(ui->beenden1, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    ui->beenden1->setMenuRole(QAction::QuitRole);

    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    f9->setObjectName(QStringLiteral("berechneTaste"));
    connect(f9, &QShortcut::activated, this, &THauptfenster::berechnenPerTaste);
    for (QLineEdit* feld : {ui->et_minSpannung, ui->et_maxSpannung, ui->et_maxStrom}) {
        connect(feld, &QLineEdit::returnPressed, this, &THauptfenster::berechnenPerTaste);
        // A file dropped on an input loads too instead of becoming its text.
        feld->setAcceptDrops(false);
    }

    for (const Befehl& b : befehle()) {
        if (b.befehl != nullptr) connect(ui.get()->*b.aktion, &QAction::triggered, this, b.befehl);
    }
    connect(ui->beenden1, &QAction::triggered, this, &QWidget::close);

    dateien_ = new DateiBefehle(*dokument_, *ui->zuletzt1, *this);
    zellBefehle_ = new ZellBefehle(*dokument_, *this);
    zellCsv_ = new ZellCsvBefehle(*dokument_, *this);
    connect(ui->beispieldaten1, &QAction::triggered, dateien_,
            [this] { geschuetzt([this] { dateien_->beispieldatenLaden(); }); });
    connect(dateien_, &DateiBefehle::zuletztAngeklickt, dateien_,
            [this](const QString& pfad) { geschuetzt([&] { dateien_->zuletztGewaehlt(pfad); }); });
    const auto melden = [this](const QString& text) { statusBar()->showMessage(text); };
    connect(dateien_, &DateiBefehle::hinweis, this, melden);
    connect(zellCsv_, &ZellCsvBefehle::hinweis, this, melden);

    // Undo and redo set the cells back and forth; the grid follows them in
    // zellenGeaendert.
    schrittAktionenEinrichten(dokument_->schritte(), *ui->rueckgaengig1, *ui->wiederherstellen1);
    connect(dokument_, &Dokument::dateiZustandGeaendert, this, &THauptfenster::titelSetzen);

    modelle_ = new Modellbefehle(*ui->menuDatei, ui->zuletzt1->menuAction(), *this, [this] { return modellStand(); });
    connect(modelle_, &Modellbefehle::anwenden, this,
            [this](const Modell& m) { geschuetzt([&] { modellAnwenden(m); }); });
    connect(modelle_, &Modellbefehle::hinweis, this, &THauptfenster::hinweisZeigen);
    connect(modelle_, &Modellbefehle::gewaehltGeaendert, this, &THauptfenster::titelSetzen);

    // Conditions apply at once, like the column boxes: a grid that shows
    // packs shows the new selection; an emptied grid stays empty.
    bedingungen_ = new Bedingungsanzeige(*modell, *dokument_, *this);
    connect(bedingungen_, &Bedingungsanzeige::geaendert, berechnung_, &Berechnung::bedingungenGeaendert);
    fenster_ = new Nebenfenster({*dokument_, *modell, *bedingungen_, *zellBefehle_, *zellCsv_, *ui->Tabelle->selectionModel(),
                                 *ui->et_maxStrom, {ui->rueckgaengig1, ui->wiederherstellen1, ui->speichern1, ui->speichernunter1}},
                                *this);
    connect(fenster_, &Nebenfenster::packGewaehlt, this, &THauptfenster::packZeigen);
    connect(fenster_, &Nebenfenster::hinweis, this, &THauptfenster::hinweisZeigen);
}

void THauptfenster::berechnenPerTaste()
{
    geschuetzt([this] {
        const QWidget* fokus = focusWidget();
        if (fokus == ui->et_minSpannung)
            et_minSpannung_OnEnter();
        else if (fokus == ui->et_maxSpannung)
            et_maxSpannung_OnEnter();
        calculate_OnClick();
    });
}

// --- Files ---

void THauptfenster::laden_OnClick()
{
    geschuetzt([this] { dateien_->ladenMitDialog(); });
}

void THauptfenster::dateiLaden(const QString& pfad)
{
    geschuetzt([&] { dateien_->laden(pfad); });
}

void THauptfenster::speichern1Click()
{
    geschuetzt([this] { (void)dateien_->speichern(); });
}

void THauptfenster::speichernunter1Click()
{
    geschuetzt([this] { (void)dateien_->speichernUnter(); });
}

void THauptfenster::closeEvent(QCloseEvent* ereignis)
{
    bool schliessen = false;
    geschuetzt([&] {
        schliessen = dateien_->aenderungenSichern(tr("Die Zellen wurden geändert. Vor dem Beenden speichern?"));
    });
    if (schliessen)
        ereignis->accept();
    else
        ereignis->ignore();
}

// --- Cells: the grid's rules follow the document's announcement of each
// command (zellenGeaendert) ---

void THauptfenster::zelleHinzufuegenClick()
{
    geschuetzt([this] { zellBefehle_->hinzufuegen(); });
}

void THauptfenster::zelleEditierenOnClick()
{
    geschuetzt([this] { zellBefehle_->editieren(); });
}

void THauptfenster::ZelleLoeschenClick()
{
    geschuetzt([this] { zellBefehle_->loeschen(); });
}

// --- Output of what the grid shows ---

void THauptfenster::exportieren1Click()
{
    geschuetzt([this] {
        const QString erledigt = Ausgabe(*modell, sichtbareSpalten()).exportieren(this);
        if (!erledigt.isEmpty()) statusBar()->showMessage(erledigt);
    });
}

void THauptfenster::drucken1Click()
{
    geschuetzt([this] { Ausgabe(*modell, sichtbareSpalten()).drucken(this, bestand().eingabe()); });
}

// --- The non-modal windows and the cell CSV commands ---

void THauptfenster::vergleich1Click()
{
    geschuetzt([this] { fenster_->vergleich(); });
}

void THauptfenster::bedingungen1Click()
{
    geschuetzt([this] { fenster_->bedingungen(); });
}

void THauptfenster::flugprofil1Click()
{
    geschuetzt([this] { fenster_->flugprofil(); });
}

void THauptfenster::flugverlauf1Click()
{
    geschuetzt([this] { fenster_->flugverlauf(); });
}

void THauptfenster::zellen1Click()
{
    geschuetzt([this] { fenster_->zellen(); });
}

void THauptfenster::importieren1Click()
{
    geschuetzt([this] { zellCsv_->importieren(); });
}

void THauptfenster::zellenExportieren1Click()
{
    geschuetzt([this] { zellCsv_->exportieren(); });
}
