/*
 * Runs the main window: it takes voltage and current limits, has the document generate packs and
 * shows them in a grid. Input edits pass through Eingaberegeln, whose messages go to the status
 * bar. Labels and menu items follow signals, but the grid does not follow the document, so
 * calculating and sorting call tabelleFuellen() themselves. Keys of disabled commands end in
 * gesperrteTasteMelden, which explains why nothing happens.
 */
#include "ui/Hauptfenster.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPixmap>
#include <QStatusBar>
#include <algorithm>

#include "core/ergebnis.h"
#include "core/sortierung.h"
#include "core/version.h"
#include "core/zahlen.h"
#include "ui/AboutBox.h"
#include "ui/Bedingungen.h"
#include "ui/Dokument.h"
#include "ui/Eingaberegeln.h"
#include "ui/packmodell.h"
#include "ui/PackRaster.h"
#include "ui/plattform.h"
#include "ui/Tastenvorrang.h"
#include "ui/WeitereSpalten.h"
#include "ui_Hauptfenster.h"

THauptfenster* Hauptfenster = nullptr;

namespace {

// The grid keeps these distances to the right and bottom edges of the
// client area; every other control keeps its place.
constexpr int tabelleRechts = 7;
constexpr int tabelleUnten = 0;
constexpr int clientBreite = 784;
constexpr int clientHoehe = 430;

// How long a message stays in the status bar.
constexpr int hinweisDauerMs = 10000;

// Enter and exit as the fields understand them: focus moving between the
// controls of the window, not the window being (de)activated or a menu
// opening.
bool istEintrittOderAustritt(QEvent* ereignis)
{
    // The type is tested first, because the cast to QFocusEvent below is valid only for these two
    // events.
    if (ereignis->type() != QEvent::FocusIn && ereignis->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
    return grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason;
}

}  // namespace

THauptfenster::THauptfenster(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::THauptfenster>())
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Zellomat %1 (19.01.04)").arg(QLatin1String(zellomatVersion)));
    // The form was laid out for an 11 pixel font; the platform's default
    // would cut the captions.
    QFont schrift = font();
    schrift.setPixelSize(11);
    schrift.setStretch(QFont::SemiCondensed);
    setFont(schrift);
    ui->Image1->setPixmap(QPixmap(QStringLiteral(":/flugzeug.jpg")));

    dokument_ = new Dokument(this);
    modell = new PackModell(this);
    // The grid works on the model and on the form's table widget, so both must exist first.
    tabelle_ = new PackRaster(*ui->Tabelle, *modell, *this);
    connect(tabelle_, &PackRaster::losgelassen, this, &THauptfenster::Tabelle_OnMouseUp);
    ui->et_minSpannung->installEventFilter(this);
    ui->et_maxSpannung->installEventFilter(this);
    ui->centralwidget->installEventFilter(this);
    // The menu keys win over the inputs, where the focus mostly is.
    auto* vorrang = new Tastenvorrang(*this, {ui->et_minSpannung, ui->et_maxSpannung, ui->et_maxStrom});
    connect(vorrang, &Tastenvorrang::gesperrt, this, &THauptfenster::gesperrteTasteMelden);

    connect(ui->et_maxStrom, &QLineEdit::textChanged, this, &THauptfenster::et_maxStrom_OnChange);
    connect(ui->et_minSpannung, &QLineEdit::textChanged, this, &THauptfenster::et_minSpannung_OnChange);
    connect(ui->et_maxSpannung, &QLineEdit::textChanged, this, &THauptfenster::et_maxSpannung_OnChange);
    connect(ui->calculate, &QPushButton::clicked, this, &THauptfenster::calculate_OnClick);
    // clicked is not emitted by setChecked, so code that sets a box must also show or hide its
    // column itself.
    connect(ui->cb_kapazitaet, &QCheckBox::clicked, this, &THauptfenster::cb_kapazitaetOnClick);
    connect(ui->cb_gewicht, &QCheckBox::clicked, this, &THauptfenster::cb_gewichtOnClick);
    connect(ui->cb_ri, &QCheckBox::clicked, this, &THauptfenster::cb_riOnClick);
    connect(ui->cb_Ikurz, &QCheckBox::clicked, this, &THauptfenster::cb_IkurzOnClick);
    connect(ui->cb_entladezeit, &QCheckBox::clicked, this, &THauptfenster::cb_entladezeitOnClick);
    connect(ui->cb_preis, &QCheckBox::clicked, this, &THauptfenster::cb_preisOnClick);
    connect(ui->cb_preisAh, &QCheckBox::clicked, this, &THauptfenster::cb_preisAhOnClick);
    connect(ui->cb_anbieter, &QCheckBox::clicked, this, &THauptfenster::cb_anbieterOnClick);

    auto* weitere = new WeitereSpalten(ui->Ansicht1, this);
    connect(weitere, &WeitereSpalten::geaendert, this,
            [this, weitere] { tabelle_->weitereSpaltenSetzen(weitere->spalten()); });
    // The connection catches later changes only, so the starting selection is applied by hand.
    tabelle_->weitereSpaltenSetzen(weitere->spalten());

    // Labels and menu items follow the document; the grid does not.
    connect(dokument_, &Dokument::zellenGeaendert, this, &THauptfenster::zellenAnzeigen);
    connect(dokument_, &Dokument::packsGeaendert, this, &THauptfenster::packsAnzeigen);
    connect(modell, &PackModell::aktualisiert, this, &THauptfenster::ausgabeMenuSetzen);
    // The connections above react to later changes; these calls set the labels and enabled states
    // for the starting state.
    zellenAnzeigen();
    ausgabeMenuSetzen();
    befehleEinrichten();

    // Outer position as designed; the client area between the menu bar and
    // the status bar is 784 x 430 like the form it was drawn on.
    statusBar()->setSizeGripEnabled(false);
    // The window height is the client height plus the hinted heights of both bars: with 20 pixels
    // each, 430 + 20 + 20 = 470.
    resize(clientBreite, clientHoehe + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    move(202, 163);
    ui->et_maxStrom->setFocus(Qt::OtherFocusReason);
}

THauptfenster::~THauptfenster() = default;

Zellbestand& THauptfenster::bestand() { return dokument_->bestand(); }
const Zellbestand& THauptfenster::bestand() const { return dokument_->bestand(); }

bool THauptfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Both entering and leaving a voltage field run its limit rule, so the pair is also checked
    // when the focus moves on.
    if (istEintrittOderAustritt(ereignis)) {
        if (objekt == ui->et_minSpannung)
            et_minSpannung_OnEnter();
        else if (objekt == ui->et_maxSpannung)
            et_maxSpannung_OnEnter();
    } else if (ereignis->type() == QEvent::Resize && objekt == ui->centralwidget) {
        const QRect r = ui->Tabelle->geometry();
        const QSize flaeche = ui->centralwidget->size();
        // Position stays, size follows: a grid at x = 10 in a client 784 wide becomes 784 - 10 - 7
        // = 767 wide. The max keeps a very small window from giving a negative size.
        ui->Tabelle->setGeometry(r.x(), r.y(), std::max(0, flaeche.width() - r.x() - tabelleRechts),
                                 std::max(0, flaeche.height() - r.y() - tabelleUnten));
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void THauptfenster::et_maxStrom_OnChange()
{
    geschuetzt([&] { hinweisZeigen(Eingaberegeln::ganzzahlErzwingen(ui->et_maxStrom, Eingaberegeln::maxStromVorgabe)); });
}

void THauptfenster::et_minSpannung_OnChange()
{
    geschuetzt([&] {
        hinweisZeigen(Eingaberegeln::ganzzahlErzwingen(ui->et_minSpannung, Eingaberegeln::minSpannungVorgabe));
    });
}

void THauptfenster::et_maxSpannung_OnChange()
{
    geschuetzt([&] {
        hinweisZeigen(Eingaberegeln::ganzzahlErzwingen(ui->et_maxSpannung, Eingaberegeln::maxSpannungVorgabe));
    });
}

void THauptfenster::et_minSpannung_OnEnter()
{
    geschuetzt([&] { hinweisZeigen(Eingaberegeln::untereGrenze(ui->et_minSpannung, ui->et_maxSpannung)); });
}

void THauptfenster::et_maxSpannung_OnEnter()
{
    geschuetzt([&] { hinweisZeigen(Eingaberegeln::obereGrenze(ui->et_minSpannung, ui->et_maxSpannung)); });
}

void THauptfenster::calculate_OnClick()
{
    geschuetzt([&] {
        // All three fields are read before anything changes: if StrToFloat throws on the current,
        // neither the undo histories nor the packs are touched.
        const Generierung eingabe{Eingaberegeln::zahlAus(ui->et_minSpannung), Eingaberegeln::zahlAus(ui->et_maxSpannung),
                                  trunkiere(StrToFloat(nachCp1252(ui->et_maxStrom->text()), dezimaltrenner())),
                                  dokument_->annahmen()};
        // What was typed is now in use: Ctrl+Z in a field goes back to these
        // values, never to older ones.
        for (QLineEdit* feld : {ui->et_minSpannung, ui->et_maxSpannung, ui->et_maxStrom}) verlaufAbschliessen(feld);
        berechnen(eingabe);
    });
}

void THauptfenster::berechnen(const Generierung& eingabe)
{
    // The document updates the pack count through its signal during this call, but the grid still
    // shows the old packs until tabelleFuellen() runs.
    const bool voll = dokument_->generieren(eingabe);
    // New results start at the top, wherever the user had scrolled.
    ui->Tabelle->scrollToTop();
    tabelleFuellen();
    // The message comes last, so the packs that did fit are already on screen.
    if (voll) zeigeHinweis(Meldung::von(MeldungsArt::packtabelleVoll));
}

void THauptfenster::Tabelle_OnMouseUp(int spalte, int zeile)
{
    geschuetzt([&] {
        // The grid's column is translated first, because the document and the sort key lookup work
        // with table columns, not with the ones on display.
        const int tabellenSpalte = modell->tabellenSpalte(spalte);
        // Only a release in row 0 sorts, and only on a column that has a key. Other clicks just
        // refill the grid below, which is needed after a sort too, as sortieren() sends no signal.
        const bool sortiert = zeile == 0 && spalteHatSchluessel(tabellenSpalte);
        if (sortiert) {
            dokument_->sortieren(tabellenSpalte);
            ui->Tabelle->scrollToTop();
        }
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
    // The keypad flag is removed because a shortcut is compared exactly; with it, a key on the
    // number pad would not equal the same key in a command's shortcut.
    const QKeySequence taste(QKeyCombination(ereignis->modifiers() & ~Qt::KeypadModifier, Qt::Key(ereignis->key())));
    if (!gesperrteTasteMelden(taste)) QMainWindow::keyPressEvent(ereignis);
}

bool THauptfenster::gesperrteTasteMelden(const QKeySequence& taste)
{
    // A disabled command's key says why it does nothing.
    const struct {
        QAction* aktion;
        const char* grund;
    } gesperrt[] = {
        {ui->exportieren1, QT_TR_NOOP("Keine Packs zum Exportieren – erst „Berechne“.")},
        {ui->drucken1, QT_TR_NOOP("Keine Packs zum Drucken – erst „Berechne“.")},
        {ui->speichern1, QT_TR_NOOP("Keine Zellen zum Speichern.")},
        {ui->rueckgaengig1, QT_TR_NOOP("Nichts rückgängig zu machen.")},
        {ui->wiederherstellen1, QT_TR_NOOP("Nichts wiederherzustellen.")},
    };
    for (const auto& g : gesperrt) {
        // Qt does not trigger a disabled action's shortcut, so such a key arrives as a plain key
        // press or through Tastenvorrang's gesperrt signal. The texts are only marked for
        // translation in the table, and tr() translates the one that is shown.
        if (!g.aktion->isEnabled() && g.aktion->shortcuts().contains(taste)) {
            hinweisZeigen(tr(g.grund));
            return true;
        }
    }
    return false;
}

void THauptfenster::tabelleLoeschen() { modell->leeren(); }

void THauptfenster::tabelleFuellen()
{
    // The four flags are passed by position, so their order must stay NiCd, NiMH, LiPo, others.
    tabelle_->fuellen(bestand(), {ui->cb_NiCd->isChecked(), ui->cb_NiMH->isChecked(), ui->cb_LiPo->isChecked(),
                                  ui->cb_andere->isChecked()});
    // A field left empty for a zero divisor says which cell caused it.
    if (const auto& leer = modell->ansicht().leer) hinweisZeigen(meldungsText(*leer));
}

void THauptfenster::zellenAnzeigen()
{
    ui->verfuegbareZellenLabel->setText(QString::number(bestand().anzahlZellen()));
    // Deleting, editing and both save commands need at least one cell. With speichern1 disabled,
    // its key leads to the reason in gesperrteTasteMelden.
    const bool zellenDa = bestand().anzahlZellen() > 0;
    ui->ZelleLoeschen->setEnabled(zellenDa);
    ui->ZelleEditieren->setEnabled(zellenDa);
    ui->speichern1->setEnabled(zellenDa);
    ui->speichernunter1->setEnabled(zellenDa);
}

void THauptfenster::packsAnzeigen()
{
    ui->AnzahlPacksLabel->setText(QString::number(bestand().anzahlPacks()));
}

std::vector<int> THauptfenster::sichtbareSpalten() const { return tabelle_->sichtbareSpalten(); }

void THauptfenster::packZeigen(int zeile) { tabelle_->packZeigen(zeile); }

void THauptfenster::hinweisZeigen(const QString& text)
{
    // Empty text means nothing to report; skipping it lets callers pass a rule's result straight
    // on and keeps an earlier message on display.
    if (!text.isEmpty()) statusBar()->showMessage(text, hinweisDauerMs);
}

// Each number names the column its checkbox switches and must match it; columns 4 and 6 have no
// handler here. The box already has its new state when clicked arrives.
void THauptfenster::cb_kapazitaetOnClick() { tabelle_->spalteZeigen(2, ui->cb_kapazitaet->isChecked()); }
void THauptfenster::cb_gewichtOnClick() { tabelle_->spalteZeigen(3, ui->cb_gewicht->isChecked()); }
void THauptfenster::cb_riOnClick() { tabelle_->spalteZeigen(5, ui->cb_ri->isChecked()); }
void THauptfenster::cb_IkurzOnClick() { tabelle_->spalteZeigen(7, ui->cb_Ikurz->isChecked()); }
void THauptfenster::cb_entladezeitOnClick() { tabelle_->spalteZeigen(8, ui->cb_entladezeit->isChecked()); }
void THauptfenster::cb_preisOnClick() { tabelle_->spalteZeigen(9, ui->cb_preis->isChecked()); }
void THauptfenster::cb_preisAhOnClick() { tabelle_->spalteZeigen(10, ui->cb_preisAh->isChecked()); }
void THauptfenster::cb_anbieterOnClick() { tabelle_->spalteZeigen(11, ui->cb_anbieter->isChecked()); }
