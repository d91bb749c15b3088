#include "ui/Hauptfenster.h"

#include <QEvent>
#include <QContextMenuEvent>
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
#include "ui/packmodell.h"
#include "ui/plattform.h"
#include "ui/ZuletztGeoeffnet.h"
#include "ui_Hauptfenster.h"

THauptfenster* Hauptfenster = nullptr;

namespace {

// The grid keeps these distances to the right and bottom edges of the
// client area; every other control keeps its place.
constexpr int tabelleRechts = 7;
constexpr int tabelleUnten = 0;
constexpr int clientBreite = 784;
constexpr int clientHoehe = 430;

// Fallbacks of the three inputs.
constexpr std::int32_t minSpannungVorgabe = 8;
constexpr std::int32_t maxSpannungVorgabe = 12;
constexpr std::int32_t maxStromVorgabe = 10;
constexpr std::int32_t hoechsteSpannung = 48;

// How long a message stays in the status bar.
constexpr int hinweisDauerMs = 10000;

std::int32_t zahlAus(const QLineEdit* feld) { return StrToInt(nachCp1252(feld->text())); }

// Replaces the text of an input by its whole-number form, or by the
// fallback. The cursor keeps its distance from the end, so typing on after
// a vanished leading zero goes where the user expects. A fallback is
// selected, so that the next digit replaces it; the message then says what
// happened (empty for a mere normalisation such as "07" to "7").
QString ganzzahlErzwingen(QLineEdit* feld, std::int32_t vorgabe)
{
    const QString alt = feld->text();
    const std::string text = nachCp1252(alt);
    // Only a text that is no whole number yields both fallbacks.
    const bool ersetzt = StrToIntDef(text, 0) == 0 && StrToIntDef(text, 1) == 1;
    const QString neu = QString::fromStdString(IntToStr(StrToIntDef(text, vorgabe)));
    if (neu == alt) return {};
    const auto vomEnde = alt.size() - feld->cursorPosition();
    feld->setText(neu);
    if (ersetzt) {
        feld->selectAll();
        return THauptfenster::tr("„%1“ ist keine ganze Zahl – ersetzt durch %2.").arg(alt, neu);
    }
    feld->setCursorPosition(static_cast<int>(std::clamp<qsizetype>(neu.size() - vomEnde, 0, neu.size())));
    return {};
}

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

    modell = new PackModell(this);
    ui->Tabelle->setModel(modell);
    QHeaderView* kopf = ui->Tabelle->horizontalHeader();
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    kopf->setSectionsClickable(false);
    kopf->setSectionsMovable(false);
    kopf->setStretchLastSection(false);
    kopf->setMinimumSectionSize(0);
    for (int s = 0; s < spaltenAnzahl; ++s) kopf->resizeSection(s, spaltenBreiten[static_cast<std::size_t>(s)]);
    ui->Tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->Tabelle->setWordWrap(false);

    // A mouse button released anywhere over the grid, header included.
    kopf->viewport()->installEventFilter(this);
    ui->Tabelle->viewport()->installEventFilter(this);
    ui->et_minSpannung->installEventFilter(this);
    ui->et_maxSpannung->installEventFilter(this);
    ui->centralwidget->installEventFilter(this);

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

    zellMenuSetzen(false);
    ausgabeMenuSetzen();
    desktopEinrichten();

    // Outer position as designed; the client area between the menu bar and
    // the status bar is 784 x 430 like the form it was drawn on.
    statusBar()->setSizeGripEnabled(false);
    resize(clientBreite, clientHoehe + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    move(202, 163);
    ui->et_maxStrom->setFocus(Qt::OtherFocusReason);
}

THauptfenster::~THauptfenster() = default;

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
    geschuetzt([&] { hinweisZeigen(ganzzahlErzwingen(ui->et_maxStrom, maxStromVorgabe)); });
}

void THauptfenster::et_minSpannung_OnChange()
{
    geschuetzt([&] { hinweisZeigen(ganzzahlErzwingen(ui->et_minSpannung, minSpannungVorgabe)); });
}

void THauptfenster::et_maxSpannung_OnChange()
{
    geschuetzt([&] { hinweisZeigen(ganzzahlErzwingen(ui->et_maxSpannung, maxSpannungVorgabe)); });
}

void THauptfenster::et_minSpannung_OnEnter()
{
    geschuetzt([&] {
        const std::int64_t min = zahlAus(ui->et_minSpannung);
        const std::int64_t max = zahlAus(ui->et_maxSpannung);
        if (min >= max) {
            ui->et_minSpannung->setText(QString::fromStdString(IntToStr(std::int64_t{zahlAus(ui->et_maxSpannung)} - 1)));
            hinweisZeigen(tr("Untere Grenze %1 lag nicht unter der oberen – auf %2 gesetzt.")
                              .arg(min)
                              .arg(ui->et_minSpannung->text()));
        }
    });
}

void THauptfenster::et_maxSpannung_OnEnter()
{
    geschuetzt([&] {
        const std::int64_t max = zahlAus(ui->et_maxSpannung);
        const std::int64_t min = zahlAus(ui->et_minSpannung);
        if (max <= min)
            ui->et_maxSpannung->setText(QString::fromStdString(IntToStr(std::int64_t{zahlAus(ui->et_minSpannung)} + 1)));
        const std::int64_t zwischen = zahlAus(ui->et_maxSpannung);
        if (zwischen >= hoechsteSpannung)
            ui->et_maxSpannung->setText(QString::fromStdString(IntToStr(hoechsteSpannung)));
        const QString jetzt = ui->et_maxSpannung->text();
        if (jetzt == QString::number(max)) return;
        if (max <= min)
            hinweisZeigen(tr("Obere Grenze %1 lag nicht über der unteren – auf %2 gesetzt.").arg(max).arg(jetzt));
        else
            hinweisZeigen(tr("Obere Grenze %1 lag über %2 – auf %3 gesetzt.").arg(max).arg(hoechsteSpannung).arg(jetzt));
    });
}

void THauptfenster::calculate_OnClick()
{
    geschuetzt([&] {
        const Generierung eingabe{zahlAus(ui->et_minSpannung), zahlAus(ui->et_maxSpannung),
                                  trunkiere(StrToFloat(nachCp1252(ui->et_maxStrom->text()), dezimaltrenner()))};
        const bool voll = bestand_.generieren(eingabe);
        ui->AnzahlPacksLabel->setText(QString::fromStdString(IntToStr(bestand_.anzahlPacks())));
        // New results start at the top, wherever the user had scrolled.
        ui->Tabelle->scrollToTop();
        try {
            tabelleLoeschen();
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
            bestand_.sortieren(tabellenSpalte);
            ui->Tabelle->scrollToTop();
        }
        tabelleLoeschen();
        tabelleFuellen();
    });
}

void THauptfenster::berZellomat1Click()
{
    geschuetzt([&] {
        if (AboutBox) AboutBox->exec();
    });
}

void THauptfenster::tabelleLoeschen()
{
    gezeigtVorher_ = modell->ansicht().packs;
    stromVorher_ = modell->ansicht().maxStrom;
    modell->leeren();
    ausgabeMenuSetzen();
    emit tabelleAktualisiert();
}

void THauptfenster::tabelleFuellen()
{
    const TypFilter filter{ui->cb_NiCd->isChecked(), ui->cb_NiMH->isChecked(), ui->cb_LiPo->isChecked(),
                           ui->cb_andere->isChecked()};
    const auto fehler = modell->fuellen(bestand_, filter, dezimaltrenner());
    // A selection only means something over the rows it was made on.
    if (modell->ansicht().packs != gezeigtVorher_ || modell->ansicht().maxStrom != stromVorher_)
        ui->Tabelle->clearSelection();
    ausgabeMenuSetzen();
    emit tabelleAktualisiert();
    if (fehler) throw *fehler;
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

void THauptfenster::zellMenuSetzen(bool aktiv)
{
    ui->ZelleLoeschen->setEnabled(aktiv);
    ui->ZelleEditieren->setEnabled(aktiv);
    ui->speichernunter1->setEnabled(aktiv);
}

namespace {

void spalteZeigen(QTableView* tabelle, const QCheckBox* box, int spalte)
{
    tabelle->horizontalHeader()->resizeSection(spalte,
                                               box->isChecked() ? spaltenBreiten[static_cast<std::size_t>(spalte)] : 0);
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
