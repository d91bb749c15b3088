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
#include "ui/packs/Bedingungen.h"
#include "ui/packs/Bedingungsanzeige.h"
#include "ui/dokument/DateiBefehle.h"
#include "ui/profil/Flugprofil.h"
#include "ui/flug/Flugverlauf.h"
#include "ui/dokument/Modellbefehle.h"
#include "core/modell.h"
#include "ui/dokument/Dokument.h"
#include "ui/hauptfenster/Hauptfenster.h"
#include "ui/packs/PackDruck.h"
#include "ui/packs/packmodell.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/dokument/Schritte.h"
#include "ui/packs/Vergleich.h"
#include "ui/zellen/ZellBefehle.h"
#include "ui/zellen/ZellCsvBefehle.h"
#include "ui/zellen/Zellenliste.h"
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

    // Each menu item and its command; the command does the refresh of the
    // grid and the labels that it calls for.
    const std::pair<QAction*, void (THauptfenster::*)()> befehle[] = {
        {ui->berZellomat1, &THauptfenster::berZellomat1Click},
        {ui->laden1, &THauptfenster::laden_OnClick},
        {ui->speichern1, &THauptfenster::speichern1Click},
        {ui->speichernunter1, &THauptfenster::speichernunter1Click},
        {ui->zelleHinzufuegen, &THauptfenster::zelleHinzufuegenClick},
        {ui->ZelleEditieren, &THauptfenster::zelleEditierenOnClick},
        {ui->ZelleLoeschen, &THauptfenster::ZelleLoeschenClick},
        {ui->exportieren1, &THauptfenster::exportieren1Click},
        {ui->drucken1, &THauptfenster::drucken1Click},
        {ui->vergleich1, &THauptfenster::vergleich1Click},
        {ui->bedingungen1, &THauptfenster::bedingungen1Click},
        {ui->flugprofil1, &THauptfenster::flugprofil1Click},
        {ui->flugverlauf1, &THauptfenster::flugverlauf1Click},
        {ui->zellen1, &THauptfenster::zellen1Click},
        {ui->importieren1, &THauptfenster::importieren1Click},
        {ui->zellenExportieren1, &THauptfenster::zellenExportieren1Click},
    };
    for (const auto& [aktion, befehl] : befehle) connect(aktion, &QAction::triggered, this, befehl);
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
    connect(bedingungen_, &Bedingungsanzeige::geaendert, this, [this] {
        geschuetzt([this] {
            if (modell->vorBedingungen() > 0) tabelleFuellen();
        });
    });
}

void THauptfenster::tastenAnbieten(QWidget& fenster) const
{
    fenster.addActions({ui->rueckgaengig1, ui->wiederherstellen1, ui->speichern1, ui->speichernunter1});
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
    geschuetzt([this] {
        if (vergleich_ == nullptr) {
            vergleich_ = new TVergleich(*modell, this);
            tastenAnbieten(*vergleich_);
            connect(vergleich_, &TVergleich::packGewaehlt, this, &THauptfenster::packZeigen);
            vergleich_->eingabenQuelle([this] {
                return PackDruck::eingabenZeile(bestand().eingabe(), modell->filter(), modell->bedingungen());
            });
            vergleich_->auswahlFolgen(*ui->Tabelle->selectionModel());
        }
        nachVorn(*vergleich_);
    });
}

void THauptfenster::bedingungen1Click()
{
    geschuetzt([this] { nachVorn(bedingungen_->fenster([this](QWidget& neu) { tastenAnbieten(neu); })); });
}

void THauptfenster::flugprofil1Click()
{
    geschuetzt([this] {
        nachVorn(bedingungen_->profilfenster([this](TFlugprofil& neu) {
            // Its own undo and redo; saving stays the cells'.
            neu.addActions({ui->speichern1, ui->speichernunter1});
            const auto strom = [this, &neu] { neu.maxStromSetzen(ui->et_maxStrom->text().trimmed().toInt()); };
            connect(ui->et_maxStrom, &QLineEdit::textChanged, &neu, strom);
            strom();
        }));
    });
}

void THauptfenster::flugverlauf1Click()
{
    geschuetzt([this] {
        if (flugverlauf_ == nullptr) {
            flugverlauf_ = new TFlugverlauf(*modell, *dokument_, this);
            tastenAnbieten(*flugverlauf_);
            connect(flugverlauf_, &TFlugverlauf::hinweis, this, &THauptfenster::hinweisZeigen);
            flugverlauf_->eingabenQuelle([this] {
                return PackDruck::eingabenZeile(bestand().eingabe(), modell->filter(), modell->bedingungen());
            });
            flugverlauf_->auswahlFolgen(*ui->Tabelle->selectionModel());
        }
        nachVorn(*flugverlauf_);
    });
}

void THauptfenster::zellen1Click()
{
    geschuetzt([this] {
        if (zellenliste_ == nullptr) {
            zellenliste_ = new Zellenliste(this);
            const auto zeigen = [this] { zellenliste_->zellenZeigen(bestand().zellen()); };
            connect(dokument_, &Dokument::zellenGeaendert, zellenliste_, zeigen);
            connect(zellenliste_, &Zellenliste::bearbeiten, this,
                    [this](int zelle) { geschuetzt([&] { zellBefehle_->editieren(zelle); }); });
            connect(zellenliste_, &Zellenliste::loeschen, this,
                    [this](int zelle) { geschuetzt([&] { zellBefehle_->loeschen(zelle); }); });
            connect(zellenliste_, &Zellenliste::einfuegen, this,
                    [this](const QString& text) { geschuetzt([&] { zellCsv_->einfuegen(text); }); });
            tastenAnbieten(*zellenliste_);
            zeigen();
        }
        nachVorn(*zellenliste_);
    });
}

void THauptfenster::importieren1Click()
{
    geschuetzt([this] { zellCsv_->importieren(); });
}

void THauptfenster::zellenExportieren1Click()
{
    geschuetzt([this] { zellCsv_->exportieren(); });
}
