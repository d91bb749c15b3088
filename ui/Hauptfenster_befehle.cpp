// The main window's wiring to its commands: each slot runs a command on the
// document and then does the grid's refresh that this command calls for.
// Also what a desktop user expects beyond the commands: shortcuts and Return
// in the inputs.

#include <QAction>
#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QStatusBar>

#include "core/csv.h"
#include "ui/Ausgabe.h"
#include "ui/DateiBefehle.h"
#include "ui/Dokument.h"
#include "ui/Hauptfenster.h"
#include "ui/PackDruck.h"
#include "ui/packmodell.h"
#include "ui/plattform.h"
#include "ui/Verlauf.h"
#include "ui/Vergleich.h"
#include "ui/ZellBefehle.h"
#include "ui_Hauptfenster.h"

namespace {

// Qt's standard key where the desktop's key scheme has one, else the key
// every common desktop uses.
void tasteSetzen(QAction* aktion, QKeySequence::StandardKey standard, const QKeySequence& ersatz)
{
    // A platform may bind several keys to one command, and all of them are set. An empty list
    // means that it has none, for example no key for Quit, and then the action gets just the
    // substitute, such as Ctrl+Q.
    QList<QKeySequence> tasten = QKeySequence::keyBindings(standard);
    if (tasten.isEmpty()) tasten << ersatz;
    aktion->setShortcuts(tasten);
}

}  // namespace

// Has to run once, after the widgets and the document exist and before any command: it creates the
// two command objects that the slots below use without a null check. A second run would double the
// connections, so one click would run a command twice.
void THauptfenster::desktopEinrichten()
{
    tasteSetzen(ui->laden1, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    tasteSetzen(ui->speichern1, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    tasteSetzen(ui->speichernunter1, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    tasteSetzen(ui->zelleHinzufuegen, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
    ui->ZelleEditieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    tasteSetzen(ui->beenden1, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // On macOS the role, not the text, moves the entry into the application menu.
    ui->beenden1->setMenuRole(QAction::QuitRole);

    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    f9->setObjectName(QStringLiteral("berechneTaste"));
    connect(f9, &QShortcut::activated, this, &THauptfenster::berechnenPerTaste);
    for (QLineEdit* feld : {ui->et_minSpannung, ui->et_maxSpannung, ui->et_maxStrom}) {
        connect(feld, &QLineEdit::returnPressed, this, &THauptfenster::berechnenPerTaste);
        // A file dropped on an input loads too instead of becoming its text.
        feld->setAcceptDrops(false);
    }

    // Quitting goes through close() and so through closeEvent, which keeps the question about
    // changed cells in the way.
    connect(ui->beenden1, &QAction::triggered, this, &QWidget::close);
    connect(ui->beispieldaten1, &QAction::triggered, this, &THauptfenster::beispieldatenLaden);

    dateien_ = new DateiBefehle(*dokument_, *ui->zuletzt1, *this);
    zellBefehle_ = new ZellBefehle(*dokument_, *this);
    // A load empties the grid but keeps the packs: the next click over the
    // grid shows them again.
    connect(dateien_, &DateiBefehle::geladen, this, [this] {
        ui->AnzahlPacksLabel->setText(QStringLiteral("0"));
        tabelleLoeschen();
    });
    connect(dateien_, &DateiBefehle::zuletztAngeklickt, this, &THauptfenster::zuletztGewaehlt);
    connect(dateien_, &DateiBefehle::hinweis, this, [this](const QString& text) { statusBar()->showMessage(text); });
    connect(ui->speichern1, &QAction::triggered, this, &THauptfenster::speichern1Click);

    // Undo and redo set the cells back and forth; the grid follows as the
    // kind of change asks: only appended cells keep it.
    verlaufsAktionenEinrichten(dokument_->verlauf(), *ui->rueckgaengig1, *ui->wiederherstellen1);
    connect(dokument_, &Dokument::schrittGesetzt, this, [this](bool nurAngehaengt) {
        if (!nurAngehaengt) tabelleLoeschen();
    });
    connect(dokument_, &Dokument::dateiZustandGeaendert, this,
            [this] { setWindowTitle(fensterTitel(dokument_->datei(), dokument_->geaendert())); });
}

// An action's shortcut works in the windows whose widgets hold the action. A separate top-level
// window therefore gets the same action objects, which also keeps the enabled state shared with
// the main window's menu.
void THauptfenster::tastenAnbieten(QWidget& fenster) const
{
    fenster.addActions({ui->rueckgaengig1, ui->wiederherstellen1, ui->speichern1, ui->speichernunter1});
}

void THauptfenster::berechnenPerTaste()
{
    geschuetzt([this] {
        // A key press does not move the focus, so the field being edited has not been left yet.
        // Its rule has to run before the calculation reads the inputs; the current field has no
        // such rule here.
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
    // Capturing the path by reference is sound because the lambda has run by the time geschuetzt
    // returns.
    geschuetzt([&] { dateien_->laden(pfad); });
}

void THauptfenster::zuletztGewaehlt(const QString& pfad)
{
    geschuetzt([&] { dateien_->zuletztGewaehlt(pfad); });
}

void THauptfenster::beispieldatenLaden()
{
    geschuetzt([this] { dateien_->beispieldatenLaden(); });
}

void THauptfenster::speichern1Click()
{
    // The result is dropped on purpose: no later step here depends on whether the file was
    // written.
    geschuetzt([this] { (void)dateien_->speichern(); });
}

void THauptfenster::speichernunter1Click()
{
    geschuetzt([this] { (void)dateien_->speichernUnter(); });
}

void THauptfenster::closeEvent(QCloseEvent* ereignis)
{
    // Starts as false so that the window stays open unless the question was answered and returned
    // true; a lambda that ends early counts as a refusal.
    bool schliessen = false;
    geschuetzt([&] {
        schliessen = dateien_->aenderungenSichern(tr("Die Zellen wurden geändert. Vor dem Beenden speichern?"));
    });
    if (schliessen)
        ereignis->accept();
    else
        ereignis->ignore();
}

// --- Cells: adding keeps the grid, editing and deleting empty it (also
// when cancelled); adding and deleting show the count again in any case ---

void THauptfenster::zelleHinzufuegenClick()
{
    geschuetzt([this] {
        zellBefehle_->hinzufuegen();
        zellenAnzeigen();
    });
}

void THauptfenster::zelleEditierenOnClick()
{
    geschuetzt([this] {
        zellBefehle_->editieren();
        tabelleLoeschen();
    });
}

void THauptfenster::ZelleLoeschenClick()
{
    geschuetzt([this] {
        zellBefehle_->loeschen();
        tabelleLoeschen();
        zellenAnzeigen();
    });
}

// --- Output of what the grid shows ---

void THauptfenster::ausgabeMenuSetzen()
{
    // The state is stored in the actions and does not follow the grid by itself, so this has to be
    // called again after the shown packs change.
    const bool packsDa = gezeigteZeilen(modell->ansicht()) > 0;
    ui->exportieren1->setEnabled(packsDa);
    ui->drucken1->setEnabled(packsDa);
}

void THauptfenster::exportieren1Click()
{
    geschuetzt([this] {
        const QString erledigt = Ausgabe(*modell, sichtbareSpalten()).exportieren(this);
        // An empty text leaves the status bar's present message standing.
        if (!erledigt.isEmpty()) statusBar()->showMessage(erledigt);
    });
}

void THauptfenster::drucken1Click()
{
    // Takes the inputs stored with the last generation, not the text in the fields, which may have
    // been edited since.
    geschuetzt([this] { Ausgabe(*modell, sichtbareSpalten()).drucken(this, bestand().eingabe()); });
}

void THauptfenster::kopierenClick()
{
    geschuetzt([this] { kopieren(false); });
}

void THauptfenster::allesKopierenClick()
{
    geschuetzt([this] { kopieren(true); });
}

void THauptfenster::kopieren(bool alles)
{
    std::vector<int> zeilen;
    if (!alles) {
        // There is one index per selected cell, so a row can occur repeatedly and out of order:
        // two cells in row 4 and one in row 2 may give 4, 4, 2. An empty selection hands over the
        // same empty list as copying everything.
        for (const QModelIndex& i : ui->Tabelle->selectionModel()->selectedIndexes()) zeilen.push_back(i.row());
    }
    Ausgabe(*modell, sichtbareSpalten()).kopieren(std::move(zeilen));
}

void THauptfenster::kontextMenuZeigen(const QPoint& global)
{
    const bool packsDa = gezeigteZeilen(modell->ansicht()) > 0;
    for (QAction* a : kontextMenu->actions()) a->setEnabled(packsDa);
    kontextMenu->popup(global);
}

// --- The comparison window ---

void THauptfenster::vergleich1Click()
{
    geschuetzt([this] {
        // Window and connections are made together, once; reopening only shows the window again.
        if (vergleich_ == nullptr) {
            vergleich_ = new TVergleich(*modell, this);
            tastenAnbieten(*vergleich_);
            connect(modell, &PackModell::aktualisiert, vergleich_, &TVergleich::aktualisieren);
            connect(vergleich_, &TVergleich::packGewaehlt, this, &THauptfenster::packZeigen);
            // Passed as a function so that each call reads the inputs, filter and conditions of
            // that moment, not those at creation.
            vergleich_->eingabenQuelle(
                [this] {
                    return PackDruck::eingabenZeile(dokument_->bestand().eingabe(), modell->filter(),
                                                    modell->bedingungen());
                });
            // The grid's current pack while it is selected.
            auto* auswahl = ui->Tabelle->selectionModel();
            // The current cell can outlive its selection, so both are checked; -1 stands for no
            // pack.
            const auto melden = [this, auswahl] {
                const QModelIndex i = auswahl->currentIndex();
                vergleich_->packMarkieren(i.isValid() && auswahl->isSelected(i) ? i.row() : -1);
            };
            // Both signals are needed. When packZeigen goes from row 2 to row 5, selectionChanged
            // comes while row 2 is still current but no longer selected and reports -1;
            // currentChanged then reports 5.
            connect(auswahl, &QItemSelectionModel::selectionChanged, vergleich_, melden);
            connect(auswahl, &QItemSelectionModel::currentChanged, vergleich_, melden);
            // The signals tell only of later changes, so a pack already selected is reported here.
            melden();
        }
        vergleich_->show();
        vergleich_->raise();
        vergleich_->activateWindow();
    });
}

void THauptfenster::packZeigen(int zeile)
{
    // Rows outside the present view are ignored: with 10 rows, 0 to 9 pass.
    if (zeile < 0 || zeile >= modell->ansicht().zeilen()) return;
    const QModelIndex links = modell->index(zeile, 0);
    ui->Tabelle->selectionModel()->select(QItemSelection(links, modell->index(zeile, spaltenAnzahl - 1)),
                                          QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current cell without touching the selection, which would otherwise shrink
    // from the whole row.
    ui->Tabelle->selectionModel()->setCurrentIndex(links, QItemSelectionModel::NoUpdate);
    ui->Tabelle->scrollTo(links);
}
