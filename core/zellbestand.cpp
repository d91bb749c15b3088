/*
 * Keeps a cell table and a pack table, each with a count of the entries in use, and hands them out
 * as spans over that used part. Generating fills the pack table from the cells; the flights are
 * then computed from the packs and held by a shared pointer. The work can also run apart:
 * packsBerechnen touches no document, and uebernehmen later copies its result in. Editing cells
 * leaves packs and flights as they were.
 */
#include "core/zellbestand.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/flug/fluege.h"
#include "core/tabelle/sortierung.h"
#include "core/zellen/zelldatei.h"

Zellbestand::Zellbestand() : tabellen_(std::make_unique<Tabellen>()) {}

Zellbestand::~Zellbestand() = default;

std::span<const zelle> Zellbestand::zellen() const
{
    // The span shows the live table: a later delete or sort puts other cells under the same index.
    return {tabellen_->zellen.data(), static_cast<std::size_t>(anzahlZellen_)};
}

void Zellbestand::zellenUebernehmen(std::span<const zelle> gelesen)
{
    const std::size_t n = std::min(gelesen.size(), tabellen_->zellen.size());
    std::copy_n(gelesen.begin(), n, tabellen_->zellen.begin());
    anzahlZellen_ = static_cast<std::int32_t>(n);
    geaendert_ = false;
}

bool Zellbestand::zelleAnhaengen(const zelle& z)
{
    if (zellenVoll()) return false;
    tabellen_->zellen[static_cast<std::size_t>(anzahlZellen_)] = z;
    ++anzahlZellen_;
    geaendert_ = true;
    return true;
}

void Zellbestand::zelleErsetzen(std::int32_t index, const zelle& z)
{
    if (index < 0 || index >= maxZellen) return;
    zelle& ziel = tabellen_->zellen[static_cast<std::size_t>(index)];
    zelle neu = z;
    // The old circuit text is taken over before the comparison, so replacing a cell by equal
    // values does not set geaendert_.
    neu.setSchaltung(ziel.getSchaltung());
    if (neu == ziel) return;
    ziel = std::move(neu);
    geaendert_ = true;
}

void Zellbestand::zelleLoeschen(std::int32_t index)
{
    if (index < 0 || index >= anzahlZellen_) return;
    auto& z = tabellen_->zellen;
    // Copied, not moved: the freed last entry keeps its value.
    std::copy(z.begin() + index + 1, z.begin() + anzahlZellen_, z.begin() + index);
    --anzahlZellen_;
    geaendert_ = true;
}

std::string Zellbestand::zelldateiErstellen()
{
    const std::span<zelle> belegt(tabellen_->zellen.data(), static_cast<std::size_t>(anzahlZellen_));
    // Sorts the table itself, so an index held from before may name another cell. geaendert_ stays
    // as it is until gespeichert() is called.
    zellenNachNameSortieren(belegt);
    return zelldateiSchreiben(belegt);
}

std::span<const zelle> Zellbestand::packs() const
{
    return {tabellen_->packs.data(), static_cast<std::size_t>(anzahlPacks_)};
}

std::optional<PackErgebnis> packsBerechnen(std::span<const zelle> zellen, const Generierung& eingabe,
                                           FlugFortschritt* fortschritt)
{
    PackErgebnis e;
    e.eingabe = eingabe;
    auto tabelle = std::make_unique<PackTabelle>();
    std::int32_t anzahl = 0;
    try {
        e.voll = packsGenerieren(zellen, eingabe, *tabelle, anzahl);
    } catch (const Fehler& f) {
        e.fehler = f.meldung();
    }
    e.packs.assign(tabelle->begin(), tabelle->begin() + anzahl);
    auto fluege = std::make_shared<const Fluege>(e.packs, eingabe.maxStrom, eingabe.annahmen, fortschritt);
    // A cancelled run gives nothing at all, not even its packs.
    if (fortschritt && fortschritt->abbruch.load()) return std::nullopt;
    e.fluege = std::move(fluege);
    return e;
}

// The flights are taken over by pointer and not computed again; only a result without them is
// flown here. voll and fehler are not looked at, so the caller has to read them before moving the
// result in.
void Zellbestand::uebernehmen(PackErgebnis ergebnis)
{
    eingabe_ = std::move(ergebnis.eingabe);
    const std::size_t n = std::min(ergebnis.packs.size(), tabellen_->packs.size());
    std::copy_n(ergebnis.packs.begin(), n, tabellen_->packs.begin());
    anzahlPacks_ = static_cast<std::int32_t>(n);
    fluege_ = ergebnis.fluege ? std::move(ergebnis.fluege)
                              : std::make_shared<const Fluege>(packs(), eingabe_.maxStrom, eingabe_.annahmen);
}

bool Zellbestand::generieren(const Generierung& eingabe)
{
    eingabe_ = eingabe;
    bool voll = false;
    try {
        // Table and count are filled in place, so packs() spans the finished packs in the catch
        // branch too.
        voll = packsGenerieren(zellen(), eingabe_, tabellen_->packs, anzahlPacks_);
    } catch (const Fehler&) {
        // The packs completed before the error stay, and fly.
        fluege_ = std::make_shared<const Fluege>(packs(), eingabe_.maxStrom, eingabe_.annahmen);
        throw;
    }
    fluege_ = std::make_shared<const Fluege>(packs(), eingabe_.maxStrom, eingabe_.annahmen);
    return voll;
}

const Fluege& Zellbestand::fluege() const
{
    static const Fluege keine;
    return fluege_ ? *fluege_ : keine;
}

void Zellbestand::packsUebernehmen(std::span<const zelle> neu)
{
    const std::size_t n = std::min(neu.size(), tabellen_->packs.size());
    std::copy_n(neu.begin(), n, tabellen_->packs.begin());
    anzahlPacks_ = static_cast<std::int32_t>(n);
    fluege_ = std::make_shared<const Fluege>(packs(), eingabe_.maxStrom, eingabe_.annahmen);
}

void Zellbestand::sortieren(int spalte)
{
    if (!spalteHatSchluessel(spalte)) return;
    packsSortieren(std::span<zelle>(tabellen_->packs.data(), static_cast<std::size_t>(anzahlPacks_)), spalte,
                   eingabe_.maxStrom, eingabe_.annahmen, fluege_.get());
}

PackAnsicht Zellbestand::ansicht(const TypFilter& filter, std::size_t hoechstens) const
{
    PackAnsicht a;
    a.maxStrom = eingabe_.maxStrom;
    a.annahmen = eingabe_.annahmen;
    // Sharing the pointer keeps these flights alive for the view after the document has taken new
    // ones.
    a.fluege = fluege_;
    a.packs.reserve(std::min(hoechstens, static_cast<std::size_t>(anzahlPacks_)));
    for (const zelle& p : packs()) {
        // The limit is tested before a row is added, so hoechstens = 0 gives an empty view.
        if (a.packs.size() == hoechstens) break;
        if (wirdGezeigt(p, filter)) a.packs.push_back(p);
    }
    a.leer = leeresFeld(a.packs, a.maxStrom);
    return a;
}
