#include "ui/Hauptfenster.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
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
#include "ui/plattform.h"
#include "ui/Tastenvorrang.h"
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
    ui->Tabelle->setModel(modell);
    QHeaderView* kopf = ui->Tabelle->horizontalHeader();
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    kopf->setSectionsClickable(false);
    kopf->setSectionsMovable(false);
    kopf->setStretchLastSection(false);
    kopf->setMinimumSectionSize(0);
    for (int s = 0; s < spaltenAnzahl; ++s) kopf->resizeSection(s, modell->grundBreite(s, QFontMetrics(kopf->font())));
    ui->Tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->Tabelle->setWordWrap(false);

    // A mouse button released anywhere over the grid, header included.
    kopf->viewport()->installEventFilter(this);
    ui->Tabelle->viewport()->installEventFilter(this);
    ui->et_minSpannung->installEventFilter(this);
    ui->et_maxSpannung->installEventFilter(this);
    ui->centralwidget->installEventFilter(this);
    // The menu keys win over the inputs, where the focus mostly is.
    new Tastenvorrang(*this, {ui->et_minSpannung, ui->et_maxSpannung, ui->et_maxStrom});

    connect(ui->et_maxStrom, &QLineEdit::textChanged, this, &THauptfenster::et_maxStrom_OnChange);
    connect(ui->et_minSpannung, &QLineEdit::textChanged, this, &THauptfenster::et_minSpannung_OnChange);
    connect(ui->et_maxSpannung, &QLineEdit::textChanged, this, &THauptfenster::et_maxSpannung_OnChange);
    connect(ui->calculate, &QPushButton::clicked, this, &THauptfenster::calculate_OnClick);
    connect(ui->berZellomat1, &QAction::triggered, this, &THauptfenster::berZellomat1Click);
    connect(ui->laden1, &QAction::triggered, this, &THauptfenster::laden_OnClick);
    connect(ui->zelleHinzufuegen, &QAction::triggered, this, &THauptfenster::zelleHinzufuegenClick);
    connect(ui->speichernunter1, &QAction::triggered, this, &THauptfenster::speichernunter1Click);
    connect(ui->ZelleLoeschen, &QAction::triggered, this, &THauptfenster::ZelleLoeschenClick);
    connect(ui->ZelleEditieren, &QAction::triggered, this, &THauptfenster::zelleEditierenOnClick);
    connect(ui->cb_kapazitaet, &QCheckBox::clicked, this, &THauptfenster::cb_kapazitaetOnClick);
    connect(ui->cb_gewicht, &QCheckBox::clicked, this, &THauptfenster::cb_gewichtOnClick);
    connect(ui->cb_ri, &QCheckBox::clicked, this, &THauptfenster::cb_riOnClick);
    connect(ui->cb_Ikurz, &QCheckBox::clicked, this, &THauptfenster::cb_IkurzOnClick);
    connect(ui->cb_entladezeit, &QCheckBox::clicked, this, &THauptfenster::cb_entladezeitOnClick);
    connect(ui->cb_preis, &QCheckBox::clicked, this, &THauptfenster::cb_preisOnClick);
    connect(ui->cb_preisAh, &QCheckBox::clicked, this, &THauptfenster::cb_preisAhOnClick);
    connect(ui->cb_anbieter, &QCheckBox::clicked, this, &THauptfenster::cb_anbieterOnClick);
    connect(ui->exportieren1, &QAction::triggered, this, &THauptfenster::exportieren1Click);
    connect(ui->drucken1, &QAction::triggered, this, &THauptfenster::drucken1Click);

    // Copying from the grid: Ctrl+C while it has the focus, and its context
    // menu. The menu opens on release (eventFilter), after the grid's own
    // refresh, so that a right click still sorts and refreshes.
    auto* kopierenAktion = new QAction(tr("Kopieren"), this);
    kopierenAktion->setObjectName(QStringLiteral("kopieren1"));
    kopierenAktion->setShortcut(QKeySequence::Copy);
    kopierenAktion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(kopierenAktion, &QAction::triggered, this, &THauptfenster::kopierenClick);
    auto* allesKopieren = new QAction(tr("Alles kopieren"), this);
    allesKopieren->setObjectName(QStringLiteral("allesKopieren1"));
    connect(allesKopieren, &QAction::triggered, this, &THauptfenster::allesKopierenClick);
    ui->Tabelle->addAction(kopierenAktion);
    kontextMenu = new QMenu(this);
    kontextMenu->setObjectName(QStringLiteral("TabellenMenu"));
    kontextMenu->addAction(kopierenAktion);
    kontextMenu->addAction(allesKopieren);
    connect(ui->vergleich1, &QAction::triggered, this, &THauptfenster::vergleich1Click);
    weitereSpaltenEinrichten();

    // Labels and menu items follow the document; the grid does not.
    connect(dokument_, &Dokument::zellenGeaendert, this, &THauptfenster::zellenAnzeigen);
    connect(dokument_, &Dokument::packsGeaendert, this, &THauptfenster::packsAnzeigen);
    connect(modell, &PackModell::aktualisiert, this, &THauptfenster::ausgabeMenuSetzen);
    zellenAnzeigen();
    ausgabeMenuSetzen();
    desktopEinrichten();
    zellCsvEinrichten();
    bedingungenEinrichten();

    // Outer position as designed; the client area between the menu bar and
    // the status bar is 784 x 430 like the form it was drawn on.
    statusBar()->setSizeGripEnabled(false);
    resize(clientBreite, clientHoehe + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    move(202, 163);
    ui->et_maxStrom->setFocus(Qt::OtherFocusReason);
}

THauptfenster::~THauptfenster() = default;

Zellbestand& THauptfenster::bestand() { return dokument_->bestand(); }
const Zellbestand& THauptfenster::bestand() const { return dokument_->bestand(); }

bool THauptfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonRelease) {
        const QPoint pos = static_cast<QMouseEvent*>(ereignis)->position().toPoint();
        if (objekt == ui->Tabelle->horizontalHeader()->viewport()) {
            const int spalte = ui->Tabelle->horizontalHeader()->logicalIndexAt(pos);
            Tabelle_OnMouseUp(spalte, spalte < 0 ? -1 : 0);
        } else if (objekt == ui->Tabelle->viewport()) {
            const QModelIndex zelleDrunter = ui->Tabelle->indexAt(pos);
            if (zelleDrunter.isValid())
                Tabelle_OnMouseUp(zelleDrunter.column(), zelleDrunter.row() + 1);
            else
                Tabelle_OnMouseUp(-1, -1);
            if (static_cast<QMouseEvent*>(ereignis)->button() == Qt::RightButton)
                kontextMenuZeigen(ui->Tabelle->viewport()->mapToGlobal(pos));
        }
    } else if (ereignis->type() == QEvent::ContextMenu && objekt == ui->Tabelle->viewport()) {
        // A mouse asks for the menu on press here; it opens on the release
        // above instead, which must reach the grid. The menu key opens it now.
        auto* anfrage = static_cast<QContextMenuEvent*>(ereignis);
        if (anfrage->reason() != QContextMenuEvent::Mouse) kontextMenuZeigen(anfrage->globalPos());
        return true;
    } else if (istEintrittOderAustritt(ereignis)) {
        if (objekt == ui->et_minSpannung)
            et_minSpannung_OnEnter();
        else if (objekt == ui->et_maxSpannung)
            et_maxSpannung_OnEnter();
    } else if (ereignis->type() == QEvent::Resize && objekt == ui->centralwidget) {
        const QRect r = ui->Tabelle->geometry();
        const QSize flaeche = ui->centralwidget->size();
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
        const Generierung eingabe{Eingaberegeln::zahlAus(ui->et_minSpannung), Eingaberegeln::zahlAus(ui->et_maxSpannung),
                                  trunkiere(StrToFloat(nachCp1252(ui->et_maxStrom->text()), dezimaltrenner())),
                                  gespeicherteAnnahmen()};
        const bool voll = dokument_->generieren(eingabe);
        // New results start at the top, wherever the user had scrolled.
        ui->Tabelle->scrollToTop();
        try {
            tabelleFuellen();
        } catch (const Fehler&) {
            if (voll) zeigeHinweis(ausCp1252(meldung::packtabelleVoll));
            throw;
        }
        if (voll) zeigeHinweis(ausCp1252(meldung::packtabelleVoll));
    });
}

void THauptfenster::Tabelle_OnMouseUp(int spalte, int zeile)
{
    geschuetzt([&] {
        const int tabellenSpalte = modell->tabellenSpalte(spalte);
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
        if (AboutBox) AboutBox->exec();
    });
}

void THauptfenster::tabelleLoeschen() { modell->leeren(); }

void THauptfenster::tabelleFuellen()
{
    const PackAnsicht vorher = modell->ansicht();
    const TypFilter filter{ui->cb_NiCd->isChecked(), ui->cb_NiMH->isChecked(), ui->cb_LiPo->isChecked(),
                           ui->cb_andere->isChecked()};
    const auto fehler = modell->fuellen(bestand(), filter, dezimaltrenner());
    // A selection only means something over the rows it was made on.
    if (modell->ansicht().packs != vorher.packs || modell->ansicht().maxStrom != vorher.maxStrom)
        ui->Tabelle->clearSelection();
    if (fehler) throw *fehler;
}

void THauptfenster::zellenAnzeigen()
{
    ui->verfuegbareZellenLabel->setText(QString::number(bestand().anzahlZellen()));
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

std::vector<int> THauptfenster::sichtbareSpalten() const
{
    std::vector<int> spalten;
    for (int s = 0; s < modell->columnCount(); ++s) {
        if (ui->Tabelle->horizontalHeader()->sectionSize(s) > 0) spalten.push_back(modell->tabellenSpalte(s));
    }
    return spalten;
}

void THauptfenster::hinweisZeigen(const QString& text)
{
    if (!text.isEmpty()) statusBar()->showMessage(text, hinweisDauerMs);
}

namespace {

void spalteZeigen(QTableView* tabelle, const QCheckBox* box, int spalte)
{
    const auto* modell = static_cast<const PackModell*>(tabelle->model());
    QHeaderView* kopf = tabelle->horizontalHeader();
    kopf->resizeSection(spalte, box->isChecked() ? modell->grundBreite(spalte, QFontMetrics(kopf->font())) : 0);
}

}  // namespace

void THauptfenster::cb_kapazitaetOnClick() { spalteZeigen(ui->Tabelle, ui->cb_kapazitaet, 2); }
void THauptfenster::cb_gewichtOnClick() { spalteZeigen(ui->Tabelle, ui->cb_gewicht, 3); }
void THauptfenster::cb_riOnClick() { spalteZeigen(ui->Tabelle, ui->cb_ri, 5); }
void THauptfenster::cb_IkurzOnClick() { spalteZeigen(ui->Tabelle, ui->cb_Ikurz, 7); }
void THauptfenster::cb_entladezeitOnClick() { spalteZeigen(ui->Tabelle, ui->cb_entladezeit, 8); }
void THauptfenster::cb_preisOnClick() { spalteZeigen(ui->Tabelle, ui->cb_preis, 9); }
void THauptfenster::cb_preisAhOnClick() { spalteZeigen(ui->Tabelle, ui->cb_preisAh, 10); }
void THauptfenster::cb_anbieterOnClick() { spalteZeigen(ui->Tabelle, ui->cb_anbieter, 11); }
