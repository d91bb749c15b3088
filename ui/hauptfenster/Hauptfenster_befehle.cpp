// The main window's wiring to its commands: each slot runs a command on the
// document and then does the grid's refresh that this command calls for.
// Also what a desktop user expects beyond the commands: shortcuts and Return
// in the inputs.

#include <QAction>
#include <QItemSelectionModel>
#include <QModelIndex>
#include <QCloseEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QStatusBar>
#include <optional>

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
#include "ui/flug/LernBefehl.h"
#include "ui/zellen/ZellBefehle.h"
#include "ui/zellen/ZellCsvBefehle.h"
#include "ui_Hauptfenster.h"

// Each menu item, its command, and why its key does nothing while it is
// disabled. The command does the refresh of the grid and the labels that it
// calls for; undo and redo follow the document's steps (ui/dokument/Schritte.h).
struct THauptfenster::Befehl {
    // Resolved against a window's `ui` when used, so one static table does for the class.
    QAction* Ui::THauptfenster::*aktion;
    // A plain function pointer, so the lambdas in the table capture nothing and get the window as
    // their argument. Null means that the item is wired elsewhere, as undo and redo are.
    void (*befehl)(THauptfenster&);
    // Null when a disabled item's key is to stay silent. Otherwise the untranslated text, marked
    // for translation in the table and translated when shown.
    const char* gesperrt;
};

std::span<const THauptfenster::Befehl> THauptfenster::befehle()
{
    using H = THauptfenster;
    // Static because befehleEinrichten stores references to these rows in its connections and the
    // returned span points here; a local array would leave both dangling.
    static const Befehl tabelle[] = {
    {&Ui::THauptfenster::berZellomat1, [](H& h) { h.berZellomat1Click(); }, nullptr},
    {&Ui::THauptfenster::laden1, [](H& h) { h.laden_OnClick(); }, nullptr},
    {&Ui::THauptfenster::speichern1, [](H& h) { (void)h.dateien_->speichern(); },
     QT_TRANSLATE_NOOP("THauptfenster", "Keine Zellen zum Speichern.")},
    {&Ui::THauptfenster::speichernunter1, [](H& h) { h.speichernunter1Click(); }, nullptr},
    {&Ui::THauptfenster::zelleHinzufuegen, [](H& h) { h.zelleHinzufuegenClick(); }, nullptr},
    {&Ui::THauptfenster::ZelleEditieren, [](H& h) { h.zelleEditierenOnClick(); }, nullptr},
    {&Ui::THauptfenster::ZelleLoeschen, [](H& h) { h.ZelleLoeschenClick(); }, nullptr},
    // The pack selected in the grid is the default of the pack flown.
    {&Ui::THauptfenster::lernen1, [](H& h) {
         const QItemSelectionModel& auswahl = *h.ui->Tabelle->selectionModel();
         const QModelIndex i = auswahl.currentIndex();
         // The current index can outlive its selection, and its row may no longer be one the view
         // shows. All three tests must pass before the row is used as an index into `packs`.
         const bool gewaehlt = i.isValid() && auswahl.isSelected(i) && h.modell->ansicht().sichtbar(i.row());
         const zelle* p = gewaehlt ? &h.modell->ansicht().packs[static_cast<std::size_t>(i.row())] : nullptr;
         // Without a selected pack the command gets nullopt and so starts without a default.
         flugprotokollLernen(*h.dokument_, h, p ? std::optional<LernVorgabe>({p->nameRef(), p->schaltungRef()}) : std::nullopt);
     }, nullptr},
    {&Ui::THauptfenster::exportieren1, [](H& h) {
         // Built anew for each export, so it gets the columns visible at this moment. An empty
         // result leaves the status bar as it is.
         const QString erledigt = Ausgabe(*h.modell, h.sichtbareSpalten()).exportieren(&h);
         if (!erledigt.isEmpty()) h.statusBar()->showMessage(erledigt);
     }, QT_TRANSLATE_NOOP("THauptfenster", "Keine Packs zum Exportieren – erst „Berechne“.")},
    {&Ui::THauptfenster::drucken1, [](H& h) { Ausgabe(*h.modell, h.sichtbareSpalten()).drucken(&h, h.bestand().eingabe()); },
     QT_TRANSLATE_NOOP("THauptfenster", "Keine Packs zum Drucken – erst „Berechne“.")},
    {&Ui::THauptfenster::vergleich1, [](H& h) { h.fenster_->vergleich(); }, nullptr},
    {&Ui::THauptfenster::bedingungen1, [](H& h) { h.fenster_->bedingungen(); }, nullptr},
    {&Ui::THauptfenster::flugprofil1, [](H& h) { h.fenster_->flugprofil(); }, nullptr},
    {&Ui::THauptfenster::flugverlauf1, [](H& h) { h.fenster_->flugverlauf(); }, nullptr},
    {&Ui::THauptfenster::zellen1, [](H& h) { h.fenster_->zellen(); }, nullptr},
    {&Ui::THauptfenster::importieren1, [](H& h) { h.zellCsv_->importieren(); }, nullptr},
    {&Ui::THauptfenster::zellenExportieren1, [](H& h) { h.zellCsv_->exportieren(); }, nullptr},
    {&Ui::THauptfenster::beispieldaten1, [](H& h) { h.dateien_->beispieldatenLaden(); }, nullptr},
    {&Ui::THauptfenster::rueckgaengig1, nullptr, QT_TRANSLATE_NOOP("THauptfenster", "Nichts rückgängig zu machen.")},
    {&Ui::THauptfenster::wiederherstellen1, nullptr, QT_TRANSLATE_NOOP("THauptfenster", "Nichts wiederherzustellen.")},
    };
    return tabelle;
}

bool THauptfenster::gesperrteTasteMelden(const QKeySequence& taste)
{
    for (const Befehl& b : befehle()) {
        const QAction* aktion = ui.get()->*b.aktion;
        // An action may have several shortcuts, as tasteSetzen assigns all standard keys of the
        // desktop, so the key is looked for in the whole list. An enabled item never matches.
        if (b.gesperrt != nullptr && !aktion->isEnabled() && aktion->shortcuts().contains(taste)) {
            hinweisZeigen(tr(b.gesperrt));
            // True tells the caller that the key is dealt with; keyPressEvent then does not pass
            // it on.
            return true;
        }
    }
    return false;
}

void THauptfenster::befehleEinrichten()
{
    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    // The name lets the shortcut be found among the window's children, as it has no member of its
    // own.
    f9->setObjectName(QStringLiteral("berechneTaste"));
    // F9 and Return in an input share one slot, so both apply the focused field's limit before
    // calculating.
    connect(f9, &QShortcut::activated, this, &THauptfenster::berechnenPerTaste);
    for (QLineEdit* feld : {ui->et_minSpannung, ui->et_maxSpannung, ui->et_maxStrom}) {
        connect(feld, &QLineEdit::returnPressed, this, &THauptfenster::berechnenPerTaste);
        // A file dropped on an input loads too instead of becoming its text.
        feld->setAcceptDrops(false);
    }

    for (const Befehl& b : befehle()) {
        // Capturing `b` by reference is sound only because the table is static. The command
        // objects made further down are still null here, but the lambdas look them up when the
        // item is triggered, not now.
        if (b.befehl != nullptr)
            connect(ui.get()->*b.aktion, &QAction::triggered, this, [this, &b] { geschuetzt([&] { b.befehl(*this); }); });
    }
    // Goes through closeEvent like the window's own close button, so quitting from the menu asks
    // about changed cells too.
    connect(ui->beenden1, &QAction::triggered, this, &QWidget::close);

    // These must exist before Nebenfenster below, which is given the cell and CSV commands by
    // reference.
    dateien_ = new DateiBefehle(*dokument_, *ui->zuletzt1, *this);
    zellBefehle_ = new ZellBefehle(*dokument_, *this);
    zellCsv_ = new ZellCsvBefehle(*dokument_, *this);
    connect(dateien_, &DateiBefehle::zuletztAngeklickt, dateien_,
            [this](const QString& pfad) { geschuetzt([&] { dateien_->zuletztGewaehlt(pfad); }); });
    // Without a time limit, unlike hinweisZeigen: the file and CSV messages stay until something
    // replaces them. An empty text would clear the bar.
    const auto melden = [this](const QString& text) { statusBar()->showMessage(text); };
    connect(dateien_, &DateiBefehle::hinweis, this, melden);
    connect(zellCsv_, &ZellCsvBefehle::hinweis, this, melden);

    // Undo and redo set the cells back and forth; the grid and the labels
    // follow the document's announcement.
    schrittAktionenEinrichten(dokument_->schritte(), *ui->rueckgaengig1, *ui->wiederherstellen1);
    // From here on titelSetzen can run although `modelle_` is still null, which is why it tests
    // for that.
    connect(dokument_, &Dokument::dateiZustandGeaendert, this, &THauptfenster::titelSetzen);

    // Gets a function and not a finished state, so that the inputs are read when a model is saved.
    modelle_ = new Modellbefehle(*ui->menuDatei, ui->zuletzt1->menuAction(), *this, [this] { return modellStand(); });
    connect(modelle_, &Modellbefehle::anwenden, this,
            [this](const Modell& m) { geschuetzt([&] { modellAnwenden(m); }); });
    connect(modelle_, &Modellbefehle::hinweis, this, &THauptfenster::hinweisZeigen);
    connect(modelle_, &Modellbefehle::gewaehltGeaendert, this, &THauptfenster::titelSetzen);

    // Conditions apply at once, like the column boxes: a grid that shows
    // packs shows the new selection; an emptied grid stays empty.
    bedingungen_ = new Bedingungsanzeige(*modell, *dokument_, *this);
    connect(bedingungen_, &Bedingungsanzeige::geaendert, berechnung_, &Berechnung::bedingungenGeaendert);
    // Made last because it takes the objects above by reference. The grid must have its model by
    // now, since a Qt item view without one has no selection model to dereference.
    fenster_ = new Nebenfenster({*dokument_, *modell, *bedingungen_, *zellBefehle_, *zellCsv_, *ui->Tabelle->selectionModel(),
                                 *ui->et_maxStrom, {ui->rueckgaengig1, ui->wiederherstellen1, ui->speichern1, ui->speichernunter1}},
                                *this);
    connect(fenster_, &Nebenfenster::packGewaehlt, this, &THauptfenster::packZeigen);
    connect(fenster_, &Nebenfenster::hinweis, this, &THauptfenster::hinweisZeigen);
}

void THauptfenster::berechnenPerTaste()
{
    geschuetzt([this] {
        // A key press does not move the focus, so the rule that runs on leaving a field has not
        // run yet and is called by hand for the focused one. The current has no limit rule and
        // needs no branch.
        const QWidget* fokus = focusWidget();
        if (fokus == ui->et_minSpannung)
            et_minSpannung_OnEnter();
        else if (fokus == ui->et_maxSpannung)
            et_maxSpannung_OnEnter();
        // After the limit rule, so that the corrected value counts: with a lower limit of 8,
        // typing 60 as the upper and pressing Return sets 48 and calculates from 8 to 48.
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
    // The path is given, so no file dialog opens; otherwise it goes through the same DateiBefehle
    // object as the menu item and shares its state.
    geschuetzt([&] { dateien_->laden(pfad); });
}

void THauptfenster::speichernunter1Click()
{
    // The result is dropped on purpose: nothing here depends on whether the file was written or
    // the dialog cancelled, unlike in closeEvent.
    geschuetzt([this] { (void)dateien_->speichernUnter(); });
}

void THauptfenster::closeEvent(QCloseEvent* ereignis)
{
    // Starts as false, so the window stays open if the block below ends before the assignment.
    // Closing needs an explicit yes from aenderungenSichern.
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
// command ---

void THauptfenster::zelleHinzufuegenClick()
{
    // No refresh is called here or in the two slots below. The grid and labels react to the
    // document's signals, so a second refresh here would only repeat that work.
    geschuetzt([this] { zellBefehle_->hinzufuegen(); });
}

void THauptfenster::zelleEditierenOnClick()
{
    geschuetzt([this] { zellBefehle_->editieren(); });
}

void THauptfenster::ZelleLoeschenClick()
{
    // The menu item is disabled while there are no cells, but the slot is public and does not
    // check this itself; a direct call reaches the command with an empty document as well.
    geschuetzt([this] { zellBefehle_->loeschen(); });
}

