/*
 * Computes pack flights on a worker thread and hands the answers back to the thread of the
 * Verlaufsrechner object. verlaufsAuftrag copies the inputs into a job, starten stamps it with the
 * current request numbers and runs fliegen, and the callback receives job and result together.
 * Comparing the stamps with the current numbers tells whether an answer is still wanted. The flags
 * and counters have no lock: only the object's own thread may touch them, and the worker sees
 * nothing but its job and result.
 */
#include "ui/flug/Verlaufsrechner.h"

#include <QMetaObject>
#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

Verlaufsrechner::Verlaufsrechner(Fertig fertig) : fertig_(std::move(fertig)) {}

// The worker addresses its answer to this object, so it must have ended before the QObject part is
// destroyed.
Verlaufsrechner::~Verlaufsrechner()
{
    // An answer queued meanwhile goes with this object.
    if (faden_.joinable()) faden_.join();
}

// Copies the packs so that the worker does not depend on the caller's lists. A null angeheftet
// leaves the pinned packs out of the job, while an empty list counts as covered. mitGewaehltem is
// not set here.
VerlaufsAuftrag verlaufsAuftrag(const Generierung& eingabe, const zelle* gewaehlt,
                                const std::vector<GezeichneterFlug>* angeheftet, std::span<const zelle> packs)
{
    VerlaufsAuftrag a;
    a.maxStrom = eingabe.maxStrom;
    a.annahmen = eingabe.annahmen;
    if (gewaehlt != nullptr) a.gewaehlt = *gewaehlt;
    if (angeheftet == nullptr) return a;
    a.mitAngehefteten = true;
    for (const GezeichneterFlug& g : *angeheftet) {
        VerlaufsAuftrag::Angeheftet& neu = a.angeheftet.emplace_back();
        neu.name = g.name;
        neu.schaltung = g.schaltung;
        for (const zelle& p : packs)
            if (p.nameRef() == g.name && p.schaltungRef() == g.schaltung) neu.kandidaten.push_back(p);
    }
    return a;
}

bool istAngeheftet(const std::vector<GezeichneterFlug>& angeheftet, const zelle& pack)
{
    return std::any_of(angeheftet.begin(), angeheftet.end(), [&pack](const GezeichneterFlug& a) {
        return a.name == pack.nameRef() && a.schaltung == pack.schaltungRef();
    });
}

std::size_t angehefteteErneuern(std::vector<GezeichneterFlug>& angeheftet, const VerlaufsAuftrag& auftrag,
                                VerlaufsErgebnis& ergebnis)
{
    std::size_t weg = 0;
    // Job and result match by index, the pins by name and circuit, as the list may have changed
    // meanwhile. A failed job has an empty result list, so the loop does not run and no pin is
    // dropped.
    for (std::size_t i = 0; i < auftrag.angeheftet.size() && i < ergebnis.angeheftet.size(); ++i) {
        const VerlaufsAuftrag::Angeheftet& a = auftrag.angeheftet[i];
        const auto g = std::find_if(angeheftet.begin(), angeheftet.end(), [&a](const GezeichneterFlug& x) {
            return x.name == a.name && x.schaltung == a.schaltung;
        });
        if (g == angeheftet.end()) continue;
        if (ergebnis.angeheftet[i]) {
            g->verlauf = std::move(*ergebnis.angeheftet[i]);
        } else {
            // Erasing invalidates iterators, which is harmless here because g is searched anew in
            // each round.
            angeheftet.erase(g);
            ++weg;
        }
    }
    return weg;
}

VerlaufsErgebnis Verlaufsrechner::fliegen(const VerlaufsAuftrag& auftrag)
{
    VerlaufsErgebnis e;
    if (auftrag.gewaehlt) e.gewaehlt = packVerlauf(*auftrag.gewaehlt, auftrag.maxStrom, auftrag.annahmen);
    e.angeheftet.reserve(auftrag.angeheftet.size());
    // Each pinned pack gets an entry, even an empty one; angehefteteErneuern relies on the equal
    // order.
    for (const VerlaufsAuftrag::Angeheftet& a : auftrag.angeheftet)
        e.angeheftet.push_back(packVerlauf(a.kandidaten, a.name, a.schaltung, auftrag.maxStrom, auftrag.annahmen));
    return e;
}

void Verlaufsrechner::auswahlNeu()
{
    ++auswahlStand_;
    gewaehltFaellig_ = true;
}

void Verlaufsrechner::packsNeu(bool angeheftete)
{
    ++packsStand_;
    angeheftetFaellig_ = angeheftete;
    auswahlNeu();
}

void Verlaufsrechner::verwerfen(bool angeheftete)
{
    if (!laeuft_) return;
    ++packsStand_;
    // Keeps a request that was already due, even when angeheftete is false.
    angeheftetFaellig_ = angeheftetFaellig_ || angeheftete;
    auswahlNeu();
}

bool Verlaufsrechner::anheftenFaellig()
{
    // A pin made at selection 5 waits while 5 is not yet drawn, is reported once after gezeigt,
    // and is dropped when selection 6 comes first.
    const bool jetzt = anheftenBei_ == auswahlStand_ && !auswahlOffen();
    if (anheftenBei_ != auswahlStand_ || jetzt) anheftenBei_.reset();
    return jetzt;
}

void Verlaufsrechner::starten(VerlaufsAuftrag auftrag)
{
    if (laeuft_) return;
    auftrag.auswahlStand = auswahlStand_;
    auftrag.packsStand = packsStand_;
    if (auftrag.mitGewaehltem) gewaehltFaellig_ = false;
    if (auftrag.mitAngehefteten) angeheftetFaellig_ = false;
    // The previous worker has already posted its answer, so this waits only for its last steps.
    if (faden_.joinable()) faden_.join();
    laeuft_ = true;
    auto a = std::make_shared<const VerlaufsAuftrag>(std::move(auftrag));
    faden_ = std::jthread([this, a] {
        auto e = std::make_shared<VerlaufsErgebnis>();
        try {
            *e = fliegen(*a);
        } catch (const std::exception&) {
            // Out of memory and the like: the chart shows no trace rather
            // than the program ending.
            *e = VerlaufsErgebnis{};
            e->fehler = true;
        }
        // Queued to this object's thread; the shared pointers keep job and result alive until
        // then.
        QMetaObject::invokeMethod(
            this,
            [this, a, e] {
                // Cleared before the callback, so that the callback can start the next job;
                // otherwise starten would return at once.
                laeuft_ = false;
                fertig_(*a, *e);
            },
            Qt::QueuedConnection);
    });
}
