#include "core/flug/fluege.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/flug/flugmodell.h"

using namespace flugmodell;

namespace {

// The key under which a flight is shared: the cell's values, p, and s when
// the profile has a power segment.
std::string flugSchluessel(const FlugZelle& z, bool mitSerie)
{
    std::string s;
    const auto an = [&s](const auto& wert) {
        s.append(reinterpret_cast<const char*>(&wert), sizeof wert);
    };
    an(z.ri);
    an(z.kapazitaet);
    an(z.masse);
    an(z.spannung);
    an(z.idauer);
    an(z.ikurz);
    an(z.chemie);
    an(z.p);
    if (mitSerie) an(z.s);
    return s;
}

// The hash by which a pack finds its flight: FNV-1a over its stored values
// that a flight depends on.
std::uint64_t packHash(const zelle& p)
{
    std::uint64_t h = 14695981039346656037ULL;
    const auto an = [&h](const void* daten, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(daten);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
    };
    const auto zahl = [&an](const auto& wert) { an(&wert, sizeof wert); };
    an(p.schaltungRef().data(), p.schaltungRef().size());
    an("", 1);
    an(p.akkutypRef().data(), p.akkutypRef().size());
    zahl(p.getKapazitaet());
    zahl(p.getGewicht());
    zahl(p.getSpannung());
    zahl(p.getRi());
    zahl(p.getMaxStromDauer());
    zahl(p.getMaxStromKurz());
    return h;
}

}  // namespace

Fluege::Fluege(std::span<const zelle> packs, std::int32_t maxStrom, const Annahmen& annahmen,
               FlugFortschritt* fortschritt)
{
    struct Geteilt {
        FlugZelle zelle;
        Flug flug;
        std::vector<std::pair<double, double>> punkte;
        std::size_t packs = 0;
    };
    const bool rv = annahmen.verbindungMilliohm != 0;
    const Profil profil = profilAufloesen(annahmen.flug, maxStrom);
    const bool nurStrom = profil.nurStrom;

    // First the distinct flights, each flown once; a pack points at its own.
    std::vector<Geteilt> fluege;
    std::map<std::string, std::size_t> nummer;
    std::vector<std::pair<FlugZelle, std::size_t>> zuPack(packs.size());
    std::vector<bool> fliegt(packs.size(), false);
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const auto z = flugZelle(packs[i], annahmen);
        if (!z) continue;
        auto [it, neu] = nummer.try_emplace(flugSchluessel(*z, !nurStrom), fluege.size());
        if (neu) fluege.push_back({*z, {}, {}, 0});
        ++fluege[it->second].packs;
        zuPack[i] = {*z, it->second};
        fliegt[i] = true;
    }

    if (fortschritt) {
        fortschritt->gesamt = packs.size();
        // A pack without a circuit has no flight to wait for.
        fortschritt->fertig = static_cast<std::size_t>(std::count(fliegt.begin(), fliegt.end(), false));
    }
    // The flights are independent: on several cores, each takes every n-th.
    const auto fliegenAb = [&](std::size_t start, std::size_t schritt) {
        for (std::size_t k = start; k < fluege.size(); k += schritt) {
            if (fortschritt && fortschritt->abbruch.load(std::memory_order_relaxed)) return;
            Geteilt& g = fluege[k];
            g.flug = fliegenModell(modellBauen(g.zelle, annahmen, profil), nullptr, {},
                                   rv && nurStrom ? &g.punkte : nullptr);
            if (fortschritt) fortschritt->fertig += g.packs;
        }
    };
    // Below this many flights a thread costs more than it saves.
    constexpr std::size_t proFaden = 64;
    const std::size_t faeden =
        std::clamp<std::size_t>(fluege.size() / proFaden, 1, std::max(1U, std::thread::hardware_concurrency()));
    {
        std::vector<std::jthread> helfer;
        helfer.reserve(faeden - 1);
        for (std::size_t f = 1; f < faeden; ++f) helfer.emplace_back(fliegenAb, f, faeden);
        fliegenAb(0, faeden);
    }

    ergebnisse_.reserve(packs.size());
    for (std::size_t i = 0; i < packs.size(); ++i) {
        if (!fliegt[i]) continue;
        const zelle& pack = packs[i];
        const auto& [z, k] = zuPack[i];
        const Geteilt& g = fluege[k];
        FlugErgebnis e = g.flug.ergebnis;
        if (nurStrom) {
            // The shared flight ran for another series count: only the pack
            // voltage scales.
            const double s = z.s;
            const double r = (s - 1) * annahmen.verbindungMilliohm / 1000.0;
            e.umin.reset();
            if (!rv) {
                if (g.flug.vMin != unendlich) e.umin = s * g.flug.vMin;
            } else {
                double u = unendlich;
                for (const auto& [v, strom] : g.punkte) u = std::min(u, s * v - strom * r);
                if (u != unendlich) e.umin = u;
            }
        }
        Werte w{pack.schaltungRef(),   pack.akkutypRef(),      pack.getKapazitaet(),   pack.getGewicht(),
                 pack.getSpannung(),   pack.getRi(),           pack.getMaxStromDauer(), pack.getMaxStromKurz()};
        ergebnisse_.push_back({packHash(pack), std::move(w), e});
    }
    std::stable_sort(ergebnisse_.begin(), ergebnisse_.end(),
                     [](const Eintrag& a, const Eintrag& b) { return a.hash < b.hash; });
}

bool Fluege::Werte::passt(const zelle& p) const
{
    // Bitwise for the numbers, as the hash reads them (a -0 is not a 0).
    const auto gleich = [](float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); };
    return kapazitaet == p.getKapazitaet() && gleich(gewicht, p.getGewicht()) && gleich(spannung, p.getSpannung()) &&
           gleich(ri, p.getRi()) && gleich(idauer, p.getMaxStromDauer()) && gleich(ikurz, p.getMaxStromKurz()) &&
           schaltung == p.schaltungRef() && akkutyp == p.akkutypRef();
}

const FlugErgebnis* Fluege::fuer(const zelle& pack) const
{
    const std::uint64_t h = packHash(pack);
    auto it = std::lower_bound(ergebnisse_.begin(), ergebnisse_.end(), h,
                               [](const Eintrag& a, std::uint64_t x) { return a.hash < x; });
    for (; it != ergebnisse_.end() && it->hash == h; ++it) {
        if (it->werte.passt(pack)) return &it->ergebnis;
    }
    return nullptr;
}
