#include "ui/dokument/Berechnungslauf.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <atomic>
#include <exception>
#include <optional>
#include <utility>

#include "core/flug/fluege.h"
#include "core/zellbestand.h"
#include "ui/gemeinsam/plattform.h"

namespace {
// Work shorter than this shows no bar, so that it cannot flicker.
constexpr int zeigenAbMs = 100;
constexpr int taktMs = 50;
constexpr int meldungMs = 5000;
}  // namespace

struct Berechnungslauf::Auftrag {
    Generierung eingabe;
    FlugFortschritt fortschritt;
    std::atomic<bool> fertig{false};
};

Berechnungslauf::Berechnungslauf(Dokument& dokument, QMainWindow& fenster)
    : QObject(&fenster), dokument_(dokument), fenster_(fenster)
{
    fortschritt_ = new QProgressBar(&fenster);
    fortschritt_->setObjectName(QStringLiteral("fortschritt"));
    fortschritt_->setTextVisible(true);
    fortschritt_->setMaximumWidth(240);
    fortschritt_->hide();
    abbrechen_ = new QPushButton(tr("Abbrechen"), &fenster);
    abbrechen_->setObjectName(QStringLiteral("abbrechen"));
    abbrechen_->setFocusPolicy(Qt::NoFocus);
    abbrechen_->hide();
    fenster.statusBar()->addPermanentWidget(fortschritt_);
    fenster.statusBar()->addPermanentWidget(abbrechen_);
    connect(abbrechen_, &QPushButton::clicked, this, [this] { abbrechen(); });
    // Only while a run is going: otherwise Escape belongs to whatever has
    // the focus.
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), &fenster);
    escape_->setObjectName(QStringLiteral("abbrechenTaste"));
    escape_->setContext(Qt::WindowShortcut);
    escape_->setEnabled(false);
    connect(escape_, &QShortcut::activated, this, [this] { abbrechen(); });
    takt_ = new QTimer(this);
    takt_->setInterval(taktMs);
    connect(takt_, &QTimer::timeout, this, &Berechnungslauf::anzeigen);
    // Cells that change under a run make its result stale: a load or an
    // edit that empties the grid cancels it. An undo recomputes through
    // the window.
    connect(&dokument_, &Dokument::zellenGeaendert, this, [this](Dokument::Aenderung art) {
        using enum Dokument::Aenderung;
        if (art == Geladen || art == Bearbeitet || art == Geloescht || art == Wiederhergestellt) abbrechen(false);
    });
    fenster.installEventFilter(this);
}

Berechnungslauf::~Berechnungslauf()
{
    if (aktuell_) aktuell_->fortschritt.abbruch = true;
    for (auto& [auftrag, faden] : arbeiter_) auftrag->fortschritt.abbruch = true;
    // The jthreads join here; a cancelled worker stops at its next flight.
    arbeiter_.clear();
}

const Generierung& Berechnungslauf::eingabe() const
{
    return aktuell_ ? aktuell_->eingabe : dokument_.bestand().eingabe();
}

void Berechnungslauf::starten(const Generierung& eingabe)
{
    abbrechen(false);
    fertigeAufraeumen();
    auto auftrag = std::make_shared<Auftrag>();
    auftrag->eingabe = eingabe;
    aktuell_ = auftrag;
    std::vector<zelle> zellen(dokument_.bestand().zellen().begin(), dokument_.bestand().zellen().end());
    arbeiter_.emplace_back(auftrag, std::jthread([this, auftrag, zellen = std::move(zellen)] {
        std::shared_ptr<PackErgebnis> ergebnis;
        QString fehler;
        try {
            if (auto e = packsBerechnen(zellen, auftrag->eingabe, &auftrag->fortschritt)) {
                ergebnis = std::make_shared<PackErgebnis>(std::move(*e));
            }
        } catch (const std::exception& e) {
            // Out of memory and the like: said, never a crash.
            fehler = QString::fromLocal8Bit(e.what());
        }
        auftrag->fertig = true;
        // A cancelled run hands nothing back. The rest is queued to the
        // window's thread, and dropped with this object if it is gone by
        // then (the destructor joins first).
        if (!ergebnis && fehler.isEmpty()) return;
        QMetaObject::invokeMethod(
            this, [this, auftrag, ergebnis, fehler] { abschliessen(auftrag, ergebnis, fehler); },
            Qt::QueuedConnection);
    }));
    dauer_.start();
    escape_->setEnabled(true);
    takt_->start();
}

void Berechnungslauf::abbrechen(bool melden)
{
    if (!aktuell_) return;
    aktuell_->fortschritt.abbruch = true;
    aktuell_.reset();
    anzeigeBeenden();
    if (melden) fenster_.statusBar()->showMessage(tr("Berechnung abgebrochen."), meldungMs);
    emit beendet();
}

void Berechnungslauf::abschliessen(const std::shared_ptr<Auftrag>& auftrag, const std::shared_ptr<PackErgebnis>& ergebnis,
                                   const QString& ausnahme)
{
    fertigeAufraeumen();
    // A stale run's result is never shown.
    if (auftrag != aktuell_) return;
    aktuell_.reset();
    anzeigeBeenden();
    if (!ergebnis) {
        zeigeFehler(ausnahme);
        emit beendet();
        return;
    }
    const bool voll = ergebnis->voll;
    const std::optional<Meldung> fehler = ergebnis->fehler;
    dokument_.ergebnisUebernehmen(std::move(*ergebnis));
    if (fehler) {
        // As a generation error always ended: the packs made before it are
        // the document's, the message shows, the grid waits for a click.
        zeigeFehler(*fehler);
    } else {
        emit fertig(voll);
    }
    emit beendet();
}

void Berechnungslauf::anzeigen()
{
    if (!aktuell_ || dauer_.elapsed() < zeigenAbMs) return;
    const auto gesamt = static_cast<int>(aktuell_->fortschritt.gesamt.load());
    const auto geflogen = static_cast<int>(aktuell_->fortschritt.fertig.load());
    // Until the packs are generated their number is unknown: a busy bar.
    fortschritt_->setRange(0, gesamt);
    fortschritt_->setValue(geflogen);
    fortschritt_->setFormat(tr("Flüge: %1 von %2").arg(geflogen).arg(gesamt));
    fortschritt_->show();
    abbrechen_->show();
}

void Berechnungslauf::anzeigeBeenden()
{
    takt_->stop();
    escape_->setEnabled(false);
    fortschritt_->hide();
    abbrechen_->hide();
}

void Berechnungslauf::fertigeAufraeumen()
{
    std::erase_if(arbeiter_, [](const auto& a) { return a.first->fertig.load(); });
}

bool Berechnungslauf::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Quitting cancels a running calculation first.
    if (objekt == &fenster_ && ereignis->type() == QEvent::Close) abbrechen(false);
    return QObject::eventFilter(objekt, ereignis);
}
