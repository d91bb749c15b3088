/*
 * Shows flights as curves over time: up to four pinned packs and the one chosen in the grid. A
 * change of row, model or packs ends in packZeigen() or packsNeu(), which tell rechner_ what is
 * stale and ask for a job through verlaufAnfordern(). The outcome comes back through
 * verlaufUebernehmen(), which updates angeheftet_ and gewaehlt_, redraws and asks for the next
 * job. Chart, picture, print and CSV take their flights from fluege(), so they agree on the set.
 * While the window is hidden nothing is requested or drawn; veraltet_ remembers that a redraw is
 * owed.
 */
#include "ui/flug/Flugverlauf.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <QLatin1Char>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/flug/flugprofil.h"
#include "core/flug/flugtexte.h"
#include "datei/dateizugriff.h"
#include "datei/einstellungen.h"
#include "ui/diagramm/DiagrammAusgabe.h"
#include "ui/diagramm/Diagrammansicht.h"
#include "ui/dokument/Dokument.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/gemeinsam/Fensterplatz.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/packs/VergleichsDiagramm.h"
#include "ui/packs/packmodell.h"

namespace {

const QString flugGroesseSchluessel = QStringLiteral("Flugverlauf/bildGroesse");
// Has to be one of the sizes in the constructor's list: it is looked up there with findData(), and
// an unlisted size would give -1 and leave the box without a selection.
const QSize flugVorgabeGroesse(1600, 1000);

// Name and circuit are held in code page 1252. List, chart, picture title and CSV take this one
// label, so a pack reads the same in each.
QString flugName(const TFlugverlauf::Gezeichnet& g)
{
    return ausCp1252(g.name) + QLatin1Char(' ') + ausCp1252(g.schaltung);
}

QIcon flugFarbFeld(const QColor& farbe)
{
    QPixmap feld(10, 10);
    feld.fill(farbe);
    return QIcon(feld);
}

}  // namespace

TFlugverlauf::TFlugverlauf(const PackModell& modell, const Dokument& dokument, QWidget* parent)
    : QWidget(parent), modell_(modell), dokument_(dokument)
{
    rechner_ = std::make_unique<Verlaufsrechner>(
        [this](const VerlaufsAuftrag& a, VerlaufsErgebnis& e) { verlaufUebernehmen(a, e); });
    setObjectName(QStringLiteral("Flugverlauf"));
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("Zellomat – Flugverlauf"));
    // The grid's rows change with every refresh, the flights only with the
    // packs.
    connect(&modell_, &PackModell::aktualisiert, this, [this] { geschuetzt([this] { packZeigen(zeile_); }); });
    connect(&dokument_, &Dokument::packsGeaendert, this, [this] { geschuetzt([this] { packsNeu(); }); });

    diagramm_ = new FlugDiagramm;
    ansicht_ = new Diagrammansicht(diagramm_, this);
    ansicht_->setObjectName(QStringLiteral("diagramm"));
    ansicht_->setMinimumSize(320, 240);

    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("angeheftet"));
    liste_->setMaximumWidth(240);
    anheftenKnopf_ = new QPushButton(tr("Anheften"), this);
    anheftenKnopf_->setObjectName(QStringLiteral("pb_anheften"));
    anheftenKnopf_->setToolTip(tr("Das gewählte Pack neben den anderen behalten (bis zu vier)"));
    loesenKnopf_ = new QPushButton(tr("Lösen"), this);
    loesenKnopf_->setObjectName(QStringLiteral("pb_loesen"));
    auto* rechts = new QVBoxLayout;
    auto* listeText = new QLabel(tr("Angeheftet:"), this);
    listeText->setBuddy(liste_);
    rechts->addWidget(listeText);
    rechts->addWidget(liste_, 1);
    rechts->addWidget(anheftenKnopf_);
    rechts->addWidget(loesenKnopf_);

    groesse_ = new QComboBox(this);
    groesse_->setObjectName(QStringLiteral("cb_bildGroesse"));
    for (const QSize& g : {QSize(800, 500), QSize(1200, 750), QSize(1600, 1000), QSize(2400, 1500), QSize(3200, 2000)})
        groesse_->addItem(QStringLiteral("%1 × %2").arg(g.width()).arg(g.height()), g);
    // A stored size that is not in the list gives -1 and the default is taken: a stored 1000 ×
    // 1000 ends at 1600 × 1000.
    const int gemerkt =
        groesse_->findData(Einstellungen::oeffnen().value(flugGroesseSchluessel, flugVorgabeGroesse).toSize());
    groesse_->setCurrentIndex(gemerkt >= 0 ? gemerkt : groesse_->findData(flugVorgabeGroesse));
    groesse_->setToolTip(tr("Größe des gespeicherten Bildes in Pixeln"));
    bildKnopf_ = new QPushButton(tr("Bild speichern..."), this);
    bildKnopf_->setObjectName(QStringLiteral("pb_bildSpeichern"));
    druckKnopf_ = new QPushButton(tr("Drucken..."), this);
    druckKnopf_->setObjectName(QStringLiteral("pb_drucken"));
    exportKnopf_ = new QPushButton(tr("Daten exportieren..."), this);
    exportKnopf_->setObjectName(QStringLiteral("pb_datenExportieren"));

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(ansicht_, 1);
    mitte->addLayout(rechts);
    auto* unten = new QHBoxLayout;
    auto* groesseText = new QLabel(tr("Bildgröße:"), this);
    groesseText->setBuddy(groesse_);
    unten->addStretch();
    unten->addWidget(groesseText);
    unten->addWidget(groesse_);
    unten->addWidget(bildKnopf_);
    unten->addSpacing(12);
    unten->addWidget(druckKnopf_);
    unten->addSpacing(12);
    unten->addWidget(exportKnopf_);
    auto* spalten = new QVBoxLayout(this);
    spalten->addLayout(mitte, 1);
    spalten->addLayout(unten);

    connect(anheftenKnopf_, &QPushButton::clicked, this, [this] { geschuetzt([this] { (void)anheften(); }); });
    // Without a current row the pack pinned last goes: with three pinned, number 2. With none
    // pinned this gives -1, which loesen() ignores.
    connect(loesenKnopf_, &QPushButton::clicked, this, [this] {
        geschuetzt([this] {
            const int reihe = liste_->currentRow();
            loesen(reihe >= 0 ? reihe : static_cast<int>(angeheftet_.size()) - 1);
        });
    });
    // Connected after the stored size was set above, so that building the window does not write
    // the setting.
    connect(groesse_, &QComboBox::currentIndexChanged, this,
            [this] { Einstellungen::oeffnen().setValue(flugGroesseSchluessel, bildGroesse()); });
    connect(bildKnopf_, &QPushButton::clicked, this, &TFlugverlauf::bildSpeichernClick);
    connect(druckKnopf_, &QPushButton::clicked, this, &TFlugverlauf::druckenClick);
    connect(exportKnopf_, &QPushButton::clicked, this, &TFlugverlauf::exportierenClick);

    resize(900, 560);
    platz_ = std::make_unique<Fensterplatz>(*this, QStringLiteral("Flugverlauf/geometrie"));
}

// Defined here because the header only declares Fensterplatz, and its unique_ptr needs the
// complete type to delete it.
TFlugverlauf::~TFlugverlauf() = default;

QSize TFlugverlauf::bildGroesse() const { return groesse_->currentData().toSize(); }

void TFlugverlauf::auswahlFolgen(const QItemSelectionModel& auswahl)
{
    gewaehlteZeileFolgen(auswahl, *this, [this](int zeile) { packZeigen(zeile); });
}

// Also run with the unchanged zeile_ after a refresh, since the same row may then hold another
// pack.
void TFlugverlauf::packZeigen(int zeile)
{
    geschuetzt([&] {
        // A row outside the grid counts as none: with 5 rows, row 5 becomes -1. This keeps the
        // index into packs in verlaufAnfordern() valid.
        zeile_ = zeile >= 0 && zeile < modell_.ansicht().zeilen() ? zeile : -1;
        rechner_->auswahlNeu();
        verlaufAnfordern();
    });
}

// The pinned flights are stale as well here, not just the chosen one; the flag says whether there
// are any to fly again.
void TFlugverlauf::packsNeu()
{
    rechner_->packsNeu(!angeheftet_.empty());
    packZeigen(zeile_);
}

// One job at a time. A request turned away here is not lost: what is due stays with rechner_, and
// verlaufUebernehmen() and showEvent() ask again.
void TFlugverlauf::verlaufAnfordern()
{
    if (rechner_->laeuft() || !isVisible() || !rechner_->rechnet()) return;
    const zelle* pack = nullptr;
    if (rechner_->gewaehltFaellig() && zeile_ >= 0) {
        pack = &modell_.ansicht().packs[static_cast<std::size_t>(zeile_)];
        // A pinned pack is drawn once, in its own colour.
        if (istAngeheftet(angeheftet_, *pack)) pack = nullptr;
    }
    VerlaufsAuftrag a = verlaufsAuftrag(dokument_.bestand().eingabe(), pack,
                                        rechner_->angeheftetFaellig() ? &angeheftet_ : nullptr,
                                        dokument_.bestand().packs());
    // Set even when pack is null, for no row or a pinned pack: the job then still settles the
    // choice, with nothing to fly for it.
    a.mitGewaehltem = rechner_->gewaehltFaellig();
    rechner_->starten(std::move(a));
}

// Selection and packs may have moved on while the job ran, so its two halves, pinned and chosen,
// are checked for being current separately. A stale half is ignored.
void TFlugverlauf::verlaufUebernehmen(const VerlaufsAuftrag& auftrag, VerlaufsErgebnis& ergebnis)
{
    geschuetzt([&] {
        const bool neu = rechner_->packsAktuell(auftrag) || rechner_->auswahlAktuell(auftrag);
        if (rechner_->packsAktuell(auftrag) && !ergebnis.fehler) {
            // Counts the pinned packs that were dropped, which only chooses the wording of the
            // note.
            const std::size_t weg = angehefteteErneuern(angeheftet_, auftrag, ergebnis);
            if (weg == 1)
                emit hinweis(tr("Ein angeheftetes Pack gibt es nicht mehr; es wurde gelöst."));
            else if (weg > 1)
                emit hinweis(tr("%1 angeheftete Packs gibt es nicht mehr; sie wurden gelöst.").arg(weg));
            listeFuellen();
        }
        if (rechner_->auswahlAktuell(auftrag)) {
            // Cleared first, so that the former curve also goes when the job brought no flight for
            // the choice.
            gewaehlt_.reset();
            const std::optional<zelle>& pack = auftrag.gewaehlt;
            // Checked again although verlaufAnfordern() did so: the pinned packs may have changed
            // since the job was put together. The colour is picked after their update for the same
            // reason.
            if (pack && ergebnis.gewaehlt && !istAngeheftet(angeheftet_, *pack))
                gewaehlt_ = Gezeichnet{pack->nameRef(), pack->schaltungRef(), std::move(*ergebnis.gewaehlt), freieFarbe()};
            rechner_->gezeigt();
        }
        if (neu) neuZeichnen();
        // Catches up on a pin asked for while the flight was on its way. It has to follow the
        // filling of gewaehlt_, which anheften() moves into the list.
        if (rechner_->anheftenFaellig()) (void)anheften();
        verlaufAnfordern();
    });
}

// The lowest colour number no pinned pack uses: with 0 and 2 pinned it is 1. The chosen pack keeps
// its number when it is pinned, so its curve does not change colour.
int TFlugverlauf::freieFarbe() const
{
    for (int f = 0; f < flugFarbenAnzahl; ++f) {
        if (std::none_of(angeheftet_.begin(), angeheftet_.end(), [f](const Gezeichnet& a) { return a.farbe == f; }))
            return f;
    }
    // With every colour taken the first one is used twice.
    return 0;
}

bool TFlugverlauf::anheften()
{
    // Returns true although nothing is pinned yet: the wish is noted, and verlaufUebernehmen()
    // calls this method again once the flight is there.
    if (rechner_->auswahlOffen() && zeile_ >= 0) {
        rechner_->anheftenVormerken();
        return true;
    }
    if (!gewaehlt_) {
        emit hinweis(tr("Kein Pack gewählt – erst eines in der Tabelle wählen."));
        return false;
    }
    if (static_cast<int>(angeheftet_.size()) >= hoechstensAngeheftet) {
        emit hinweis(tr("Höchstens vier Packs lassen sich anheften – erst eines lösen."));
        return false;
    }
    // Moving out of an optional leaves it engaged, so without the reset fluege() would list an
    // emptied second entry.
    angeheftet_.push_back(std::move(*gewaehlt_));
    gewaehlt_.reset();
    listeFuellen();
    neuZeichnen();
    return true;
}

// Takes an index into angeheftet_; anything outside, such as the -1 from an empty list, does
// nothing.
void TFlugverlauf::loesen(int nummer)
{
    if (nummer < 0 || nummer >= static_cast<int>(angeheftet_.size())) return;
    angeheftet_.erase(angeheftet_.begin() + nummer);
    listeFuellen();
    neuZeichnen();
    // The chosen pack may have been the one unpinned: drawn again as chosen.
    packZeigen(zeile_);
}

// Rebuilds the list in the order of angeheftet_. The row number is what the unpin button hands to
// loesen(), so the two orders must stay equal.
void TFlugverlauf::listeFuellen()
{
    liste_->clear();
    for (const Gezeichnet& a : angeheftet_) {
        auto* eintrag = new QListWidgetItem(flugFarbFeld(flugFarbe(a.farbe)), flugName(a), liste_);
        eintrag->setToolTip(ausCp1252(grenzeTooltip(a.verlauf.ergebnis, oberflaechenSprache(), dezimaltrenner())));
    }
    loesenKnopf_->setEnabled(!angeheftet_.empty());
}

// The entries point at the flights inside angeheftet_ and gewaehlt_ and do not copy them. Use the
// result before either of the two changes.
std::vector<DiagrammFlug> TFlugverlauf::fluege() const
{
    std::vector<DiagrammFlug> aus;
    aus.reserve(angeheftet_.size() + 1);
    for (const Gezeichnet& a : angeheftet_) aus.push_back({flugName(a), &a.verlauf, flugFarbe(a.farbe)});
    if (gewaehlt_) aus.push_back({flugName(*gewaehlt_), &gewaehlt_->verlauf, flugFarbe(gewaehlt_->farbe)});
    return aus;
}

// Qt already reports the window as visible at this point, so the isVisible() checks in both calls
// let them through.
void TFlugverlauf::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    geschuetzt([&] {
        if (veraltet_) neuZeichnen();
        verlaufAnfordern();
    });
}

void TFlugverlauf::hideEvent(QHideEvent* ereignis)
{
    QWidget::hideEvent(ereignis);
    // Closed: an answer on its way is dropped; shown again, it flies anew.
    rechner_->verwerfen(!angeheftet_.empty());
}

// The button follows at once even when hidden; the chart waits for showEvent(), which looks at
// veraltet_.
void TFlugverlauf::neuZeichnen()
{
    // Also enabled while the flight is still on its way, since anheften() can note the wish.
    anheftenKnopf_->setEnabled(gewaehlt_.has_value() || (zeile_ >= 0 && rechner_->auswahlOffen()));
    veraltet_ = !isVisible();
    if (veraltet_) return;
    diagramm_->fuellen(fluege(), dokument_.bestand().eingabe().annahmen.flug.landungMinuten,
                       modell_.ansicht().zeilen() == 0
                           ? tr("Keine Packs – erst „Berechne“.")
                           : tr("Kein Pack gewählt – ein Pack in der Tabelle oder im Vergleich wählen."));
}

QString TFlugverlauf::profilKurz(const std::vector<FlugAbschnitt>& profil, const std::string& name)
{
    // A long profile (a log's) is named by its name or its number of
    // segments, its length and mean load, not segment by segment.
    constexpr std::size_t hoechstensAbschnitte = 8;
    if (profil.size() <= hoechstensAbschnitte) {
        const std::string text = profilText(profil);
        return tr("Profil: %1").arg(text.empty() ? tr("max. Strom") : QString::fromStdString(text));
    }
    // The mean is weighted by duration. Six segments of 60 s at 10 and three of 120 s at 40 give
    // 18000 / 720 = 25, where a plain mean would say 20.
    double dauer = 0, summe = 0;
    bool einheitlich = true;
    for (const FlugAbschnitt& a : profil) {
        dauer += a.dauer;
        summe += a.dauer * a.wert;
        einheitlich = einheitlich && a.art == profil.front().art;
    }
    // Rounded before it is split, so the seconds never read 60: 119.6 s becomes 120 and shows as
    // 2:00.
    const auto sekunden = static_cast<long long>(std::llround(dauer));
    const QString laenge =
        QStringLiteral("%1:%2 min").arg(sekunden / 60).arg(sekunden % 60, 2, 10, QLatin1Char('0'));
    // Both values go into a single arg() call, which replaces in one pass; a log name containing
    // "%2" stays as it is.
    QString text = name.empty() ? tr("Profil: %1 Abschnitte, %2")
                                      .arg(QLocale().toString(static_cast<qlonglong>(profil.size())), laenge)
                                : tr("Profil: %1, %2").arg(QString::fromStdString(name), laenge);
    // Amperes, watts and percent have no common mean, so mixed profiles go without one. The check
    // of dauer keeps the division from hitting zero.
    if (einheitlich && dauer > 0) {
        // Indexed by the numeric value of LastArt: the order must match the enum, and a new kind
        // needs its unit here.
        static const QStringList einheiten{QStringLiteral("A"), QStringLiteral("W"), QStringLiteral("%")};
        text += QStringLiteral(", \u00D8 %1 %2")
                    .arg(QLocale().toString(summe / dauer, 'f', profil.front().art == LastArt::strom ? 1 : 0))
                    .arg(einheiten.at(static_cast<qsizetype>(profil.front().art)));
    }
    return text;
}

DiagrammTitel TFlugverlauf::bildTitel() const
{
    QStringList namen;
    for (const DiagrammFlug& f : fluege()) namen << f.name;
    const FlugAnnahmen& flug = dokument_.bestand().eingabe().annahmen.flug;
    // The inputs source may never have been set, and calling an empty std::function throws. Parts
    // that do not apply are passed as empty strings, such as a planned time of 0.
    return diagrammTitel(tr("Flugverlauf: %1").arg(namen.join(QStringLiteral(", "))),
                         {eingaben_ ? eingaben_() : QString(), profilKurz(flug.profil, flug.profilName),
                          flug.landungMinuten > 0
                              ? tr("geplant %1 min").arg(QLocale().toString(flug.landungMinuten, 'g', 6))
                              : QString()});
}

// Captures the result of fluege() and thus pointers into this window: the builder has to run
// before the pinned or chosen flights change. Each call makes a new chart, scaled before it is
// filled.
DiagrammBauen TFlugverlauf::bildBauen() const
{
    return [f = fluege(), landung = dokument_.bestand().eingabe().annahmen.flug.landungMinuten](double faktor) {
        auto* diagramm = new FlugDiagramm;
        diagramm->skalieren(faktor);
        diagramm->fuellen(f, landung);
        return diagramm;
    };
}

bool TFlugverlauf::bildSpeichern(const QString& pfad)
{
    return titelBildSchreiben(pfad, bildGroesse(), bildTitel(), bildBauen());
}

void TFlugverlauf::bildSpeichernClick()
{
    geschuetzt([this] {
        DateiDialog dialog(this, DateiDialog::Art::Speichern, {tr("PNG-Bild (*.png)"), tr("SVG-Bild (*.svg)")},
                           QStringLiteral("flugverlauf.png"), {}, tr("Bild speichern"));
        const QString pfad = dialog.waehlen();
        if (!pfad.isEmpty()) bildSpeichern(pfad);
    });
}

void TFlugverlauf::drucken(QPrinter& drucker) const { titelSeiteZeichnen(drucker, bildTitel(), bildBauen()); }

// Hands over a function, not a finished page: each time it is called, drucken() gathers title and
// flights anew.
void TFlugverlauf::druckenClick()
{
    geschuetzt([this] { druckvorschau(this, [this](QPrinter& p) { drucken(p); }); });
}

// A single flight needs no column for the name. No flight at all also takes the longer path, with
// an empty list; exportierenClick() stops before that.
std::string TFlugverlauf::csvText() const
{
    const std::vector<DiagrammFlug> f = fluege();
    const char trenner = dezimaltrenner();
    if (f.size() == 1) return verlaufCsv(f.front().verlauf->punkte, trenner, oberflaechenSprache());
    std::vector<BenannterVerlauf> alle;
    alle.reserve(f.size());
    for (const DiagrammFlug& d : f) alle.push_back({d.name.toStdString(), &d.verlauf->punkte});
    return verlaeufeCsv(alle, trenner, oberflaechenSprache());
}

void TFlugverlauf::exportierenClick()
{
    geschuetzt([this] {
        if (fluege().empty()) {
            emit hinweis(tr("Kein Pack gewählt – erst eines in der Tabelle wählen."));
            return;
        }
        DateiDialog dialog(this, DateiDialog::Art::Speichern, {tr("CSV-Dateien (*.csv)"), tr("Alle Dateien (*)")},
                           QStringLiteral("flugverlauf.csv"), {}, tr("Daten exportieren"));
        const QString pfad = dialog.waehlen();
        if (pfad.isEmpty()) return;
        Meldung grund;
        // The text is made only after the dialog, from the flights drawn at that moment.
        if (!dateiSpeichern(pfad, csvText(), grund)) {
            zeigeFehler(meldungNichtGespeichert(pfad, grund));
            return;
        }
        emit hinweis(tr("Flugverlauf nach „%1“ exportiert.").arg(pfad));
    });
}
