/*
 * Builds the main window and passes what the user does on to the objects that do the work. The
 * constructor makes the document, the pack model, the grid and the calculation in the order in
 * which they need each other, then wires the widgets to the slots. Typed text passes the input
 * rules on each change, and the voltage limits are checked when the focus moves; "Berechne"
 * gathers the fields into one `Generierung` for the calculation. A stored model takes the same
 * path: it fills the widgets and then runs the slot of that button.
 */
#include "ui/hauptfenster/Hauptfenster.h"


#include <QKeyEvent>
#include <QKeySequence>
#include <QStatusBar>
#include <algorithm>

#include "core/tabelle/ergebnis.h"
#include "core/tabelle/sortierung.h"
#include "core/version.h"
#include "core/text/zahlen.h"
#include "ui/hauptfenster/AboutBox.h"
#include "ui/packs/Bedingungen.h"
#include "ui/dokument/Dokument.h"
#include "ui/hauptfenster/Dokumentanzeige.h"
#include "ui/hauptfenster/Eingaberegeln.h"
#include "ui/hauptfenster/Formular.h"
#include "ui/hauptfenster/Nebenfenster.h"
#include "core/modell.h"
#include "ui/dokument/Schritte.h"
#include "ui/packs/packmodell.h"
#include "ui/packs/PackRaster.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/gemeinsam/Tastenvorrang.h"
#include "ui/packs/WeitereSpalten.h"
#include "ui/packs/Berechnung.h"
#include "ui/dokument/Modellbefehle.h"
#include "ui_Hauptfenster.h"

THauptfenster* Hauptfenster = nullptr;

namespace {

// How long a message stays in the status bar.
constexpr int hinweisDauerMs = 10000;

// The boxes of "Spalten-Darstellung", their handlers and the grid column
// each shows; the box "Ri" shows Ulast, the column that Ri acts on.
struct SpaltenKasten {
    // Pointers to members, since the table is static and exists before any window; they are
    // applied to the window's own `ui` when used.
    QCheckBox* Ui::THauptfenster::*kasten;
    void (THauptfenster::*klick)();
    int spalte;
};
// Read twice: the constructor connects each box to its handler, and spalteUmschalten looks up the
// column. A box without a row here would have neither.
const SpaltenKasten spaltenKaesten[] = {
    {&Ui::THauptfenster::cb_kapazitaet, &THauptfenster::cb_kapazitaetOnClick, spalteKapazitaet},
    {&Ui::THauptfenster::cb_gewicht, &THauptfenster::cb_gewichtOnClick, spalteGewicht},
    {&Ui::THauptfenster::cb_ri, &THauptfenster::cb_riOnClick, spalteUlast},
    {&Ui::THauptfenster::cb_Ikurz, &THauptfenster::cb_IkurzOnClick, spalteIkurz},
    {&Ui::THauptfenster::cb_entladezeit, &THauptfenster::cb_entladezeitOnClick, spalteEntladezeit},
    {&Ui::THauptfenster::cb_preis, &THauptfenster::cb_preisOnClick, spaltePreis},
    {&Ui::THauptfenster::cb_preisAh, &THauptfenster::cb_preisAhOnClick, spaltePreisProAh},
    {&Ui::THauptfenster::cb_anbieter, &THauptfenster::cb_anbieterOnClick, spalteAnbieter},
};

}  // namespace

THauptfenster::THauptfenster(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::THauptfenster>())
{
    // Has to come first, because everything below dereferences the widgets it creates.
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Zellomat %1 (19.01.04)").arg(QLatin1String(zellomatVersion)));
    formularEinrichten(*ui, *this);

    dokument_ = new Dokument(this);
    modell = new PackModell(this);
    tabelle_ = new PackRaster(*ui->Tabelle, *modell, *this);
    // Takes the document, model and grid by reference, so they must exist by now. The type filter
    // is passed as a function, so that the boxes are read when it is called and not frozen at
    // their state during construction.
    berechnung_ = new Berechnung(*dokument_, *modell, *tabelle_, [this] { return typFilter(); }, this);
    connect(berechnung_, &Berechnung::hinweis, this, &THauptfenster::hinweisZeigen);
    connect(tabelle_, &PackRaster::losgelassen, this, &THauptfenster::Tabelle_OnMouseUp);
    // Called on entering as well as on leaving, so each limit is checked both ways. Only these two
    // fields are followed, hence the plain else for the upper one.
    feldwechselFolgen(*this, {ui->et_minSpannung, ui->et_maxSpannung}, [this](const QLineEdit* feld) {
        if (feld == ui->et_minSpannung)
            et_minSpannung_OnEnter();
        else
            et_maxSpannung_OnEnter();
    });
    // The menu keys win over the inputs, where the focus mostly is.
    auto* vorrang = new Tastenvorrang(*this, {ui->et_minSpannung, ui->et_maxSpannung, ui->et_maxStrom});
    connect(vorrang, &Tastenvorrang::gesperrt, this, &THauptfenster::gesperrteTasteMelden);

    // textChanged also reports texts set by code, so values from a stored model pass the same
    // whole-number rule as typed ones.
    connect(ui->et_maxStrom, &QLineEdit::textChanged, this, &THauptfenster::et_maxStrom_OnChange);
    connect(ui->et_minSpannung, &QLineEdit::textChanged, this, &THauptfenster::et_minSpannung_OnChange);
    connect(ui->et_maxSpannung, &QLineEdit::textChanged, this, &THauptfenster::et_maxSpannung_OnChange);
    connect(ui->calculate, &QPushButton::clicked, this, &THauptfenster::calculate_OnClick);
    // `clicked` and not `toggled`: a box set by code does not run its handler.
    for (const SpaltenKasten& k : spaltenKaesten) connect(ui.get()->*k.kasten, &QCheckBox::clicked, this, k.klick);

    weitere_ = new WeitereSpalten(ui->Ansicht1, this);
    connect(weitere_, &WeitereSpalten::geaendert, this, [this] { tabelle_->weitereSpaltenSetzen(weitere_->spalten()); });
    // The signal above reports only later changes; this call brings the columns ticked at the
    // start into the grid.
    tabelle_->weitereSpaltenSetzen(weitere_->spalten());

    new Dokumentanzeige(*ui, *dokument_, *modell, this);
    // Needs the document, model, grid and calculation made above, as it hands them to the commands
    // and side windows.
    befehleEinrichten();

    // Comes last because the window's height includes the size hints of the menu bar and the
    // status bar, which the steps above may still fill.
    formularPlatzieren(*ui, *this);
}

// Defined here and not in the header, because the unique_ptr can delete the form only where
// Ui::THauptfenster is a complete type.
THauptfenster::~THauptfenster() = default;

Zellbestand& THauptfenster::bestand() { return dokument_->bestand(); }
const Zellbestand& THauptfenster::bestand() const { return dokument_->bestand(); }

using R = Eingaberegeln;

void THauptfenster::et_maxStrom_OnChange()
{
    geschuetzt([&] { hinweisZeigen(R::ganzzahlErzwingen(ui->et_maxStrom, R::maxStromVorgabe)); });
}

void THauptfenster::et_minSpannung_OnChange()
{
    geschuetzt([&] { hinweisZeigen(R::ganzzahlErzwingen(ui->et_minSpannung, R::minSpannungVorgabe)); });
}

void THauptfenster::et_maxSpannung_OnChange()
{
    geschuetzt([&] { hinweisZeigen(R::ganzzahlErzwingen(ui->et_maxSpannung, R::maxSpannungVorgabe)); });
}

void THauptfenster::et_minSpannung_OnEnter()
{
    geschuetzt([&] { hinweisZeigen(R::untereGrenze(ui->et_minSpannung, ui->et_maxSpannung)); });
}

void THauptfenster::et_maxSpannung_OnEnter()
{
    geschuetzt([&] { hinweisZeigen(R::obereGrenze(ui->et_minSpannung, ui->et_maxSpannung)); });
}

void THauptfenster::calculate_OnClick()
{
    geschuetzt([&] {
        // Read before the histories are closed: if a field cannot be read and this throws, what
        // was typed can still be undone.
        const Generierung eingabe = eingabeAusFeldern();
        // What was typed is now in use: Ctrl+Z in a field goes back to these
        // values, never to older ones.
        for (QLineEdit* feld : {ui->et_minSpannung, ui->et_maxSpannung, ui->et_maxStrom}) verlaufAbschliessen(feld);
        berechnung_->berechnen(eingabe);
    });
}

Generierung THauptfenster::eingabeAusFeldern() const
{
    // The order is lower voltage, upper voltage, current, assumptions. Both voltages have the same
    // type, so swapping them would compile without complaint. Only the current is read as a
    // decimal number, with the separator from dezimaltrenner().
    return {R::zahlAus(ui->et_minSpannung), R::zahlAus(ui->et_maxSpannung),
            trunkiere(StrToFloat(nachCp1252(ui->et_maxStrom->text()), dezimaltrenner())), dokument_->annahmen()};
}

TypFilter THauptfenster::typFilter() const
{
    TypFilter f;
    // The order of the boxes is the index into `an`; modellAnwenden writes them back by the same
    // order, so both lists must change together.
    f.an = {ui->cb_NiCd->isChecked(), ui->cb_NiMH->isChecked(), ui->cb_LiPo->isChecked(), ui->cb_andere->isChecked()};
    return f;
}

void THauptfenster::Tabelle_OnMouseUp(int spalte, int zeile)
{
    geschuetzt([&] {
        // The click gives the column as the grid counts it; sorting needs the table's own column
        // number, which differs once the grid arranges its columns otherwise.
        const int tabellenSpalte = modell->tabellenSpalte(spalte);
        const bool sortiert = zeile == 0 && spalteHatSchluessel(tabellenSpalte);
        if (sortiert) {
            dokument_->sortieren(tabellenSpalte);
            ui->Tabelle->scrollToTop();
        }
        // Runs for every release, not only after sorting: a click on a pack or beside the cells
        // (-1, -1) refills the grid too, which is how packs reappear after a load.
        tabelleFuellen();
    });
}

void THauptfenster::berZellomat1Click()
{
    geschuetzt([&] {
        if (AboutBox) dialogAusfuehren(*AboutBox);
    });
}

void THauptfenster::keyPressEvent(QKeyEvent* ereignis)
{
    // A key on the number pad carries an extra modifier that would make it differ from the same
    // key in a shortcut, so it is removed before comparing.
    const QKeySequence taste(QKeyCombination(ereignis->modifiers() & ~Qt::KeypadModifier, Qt::Key(ereignis->key())));
    // A disabled action does not take its shortcut, so the key arrives here as an ordinary press.
    // Once its reason is shown the key counts as handled; other keys go on to the base class.
    if (!gesperrteTasteMelden(taste)) QMainWindow::keyPressEvent(ereignis);
}

void THauptfenster::tabelleLoeschen() { berechnung_->leeren(); }

void THauptfenster::tabelleFuellen() { berechnung_->fuellen(); }

Modell THauptfenster::modellStand() const
{
    Modell m;
    m.eingabe = eingabeAusFeldern();
    m.typen = typFilter();
    m.bedingungen = dokument_->bedingungen();
    m.weitereSpalten = weitere_->spalten();
    return m;
}

void THauptfenster::modellAnwenden(const Modell& m)
{
    // Each setText runs the whole-number rule at once. The limit rules wait for a focus change, so
    // the lower voltage is not measured against an upper one that is still the old.
    ui->et_minSpannung->setText(QString::number(m.eingabe.minSpannung));
    ui->et_maxSpannung->setText(QString::number(m.eingabe.maxSpannung));
    ui->et_maxStrom->setText(QString::number(m.eingabe.maxStrom));
    const std::array<QCheckBox*, chemieAnzahl> typen{ui->cb_NiCd, ui->cb_NiMH, ui->cb_LiPo, ui->cb_andere};
    for (std::size_t i = 0; i < typen.size(); ++i) typen[i]->setChecked(m.typen.an[i]);
    // `fenster_` and `weitere_` must exist here: the first is made in befehleEinrichten, the
    // second just before it in the constructor.
    fenster_->modellUebernehmen(m.bedingungen, m.eingabe.annahmen);
    weitere_->spaltenSetzen(m.weitereSpalten);
    titelSetzen();
    // Last, since it reads back the fields, boxes and assumptions set above.
    calculate_OnClick();
}

void THauptfenster::titelSetzen()
{
    // `modelle_` can still be null: befehleEinrichten connects this slot to the document before it
    // makes the model commands. The title then goes without a model name.
    setWindowTitle(fensterTitel(dokument_->datei(), dokument_->geaendert(), modelle_ ? modelle_->gewaehlt() : QString()));
}

TVergleich* THauptfenster::vergleichsfenster() const { return fenster_->vergleichsfenster(); }

TFlugverlauf* THauptfenster::flugverlaufsfenster() const { return fenster_->flugverlaufsfenster(); }

std::vector<int> THauptfenster::sichtbareSpalten() const { return tabelle_->sichtbareSpalten(); }

void THauptfenster::packZeigen(int zeile) { tabelle_->packZeigen(zeile); }

void THauptfenster::hinweisZeigen(const QString& text)
{
    // The empty text must not reach showMessage, which would clear the bar. When a rule corrects a
    // field, the nested textChanged yields an empty message that would otherwise wipe one still
    // being shown.
    if (!text.isEmpty()) statusBar()->showMessage(text, hinweisDauerMs);
}

void THauptfenster::spalteUmschalten(const QCheckBox* box)
{
    for (const SpaltenKasten& k : spaltenKaesten) {
        // `clicked` arrives after the box has changed, so isChecked() is already the new state.
        if (ui.get()->*k.kasten == box) tabelle_->spalteZeigen(k.spalte, box->isChecked());
    }
}

void THauptfenster::cb_kapazitaetOnClick() { spalteUmschalten(ui->cb_kapazitaet); }
void THauptfenster::cb_gewichtOnClick() { spalteUmschalten(ui->cb_gewicht); }
void THauptfenster::cb_riOnClick() { spalteUmschalten(ui->cb_ri); }
void THauptfenster::cb_IkurzOnClick() { spalteUmschalten(ui->cb_Ikurz); }
void THauptfenster::cb_entladezeitOnClick() { spalteUmschalten(ui->cb_entladezeit); }
void THauptfenster::cb_preisOnClick() { spalteUmschalten(ui->cb_preis); }
void THauptfenster::cb_preisAhOnClick() { spalteUmschalten(ui->cb_preisAh); }
void THauptfenster::cb_anbieterOnClick() { spalteUmschalten(ui->cb_anbieter); }
