#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/flug/flug.h"
#include "core/packs/annahmen.h"
#include "core/zellen/zelle.h"

// How far the flights of a table are, read from another thread, and a
// request to stop them.
struct FlugFortschritt {
    std::atomic<std::size_t> gesamt{0};  // packs
    std::atomic<std::size_t> fertig{0};  // packs whose flight is known
    std::atomic<bool> abbruch{false};
};

// The flights of a pack table, computed once per generation. A pack finds
// its flight by its stored values, so the store follows the packs through
// every sort and filter; packs with equal values share one flight.
class Fluege {
public:
    Fluege() = default;
    // Packs that share a cell and p share one trajectory when the profile
    // has no power segment (the series count then only scales the voltage).
    // With `fortschritt`, each flight counts its packs there, and a request
    // to stop leaves the flights not yet begun out.
    Fluege(std::span<const zelle> packs, std::int32_t maxStrom, const Annahmen& annahmen,
           FlugFortschritt* fortschritt = nullptr);
    const FlugErgebnis* fuer(const zelle& pack) const;
    std::size_t anzahl() const { return ergebnisse_.size(); }

private:
    // A pack's stored values that its flight depends on.
    struct Werte {
        std::string schaltung, akkutyp;
        std::int32_t kapazitaet = 0;
        float gewicht = 0, spannung = 0, ri = 0, idauer = 0, ikurz = 0;
        bool passt(const zelle& p) const;
    };
    struct Eintrag {
        std::uint64_t hash = 0;
        Werte werte;
        FlugErgebnis ergebnis;
    };
    // Sorted by hash: a lookup hashes the pack's values and compares them,
    // without building a key.
    std::vector<Eintrag> ergebnisse_;
};
