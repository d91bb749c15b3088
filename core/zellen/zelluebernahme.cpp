/*
 * Merges imported cells into a copy of the existing table and counts what happened to each. A
 * duplicate is a new cell whose name exactly equals one in bestand; equal names within neu alone
 * do not count. Each new cell is skipped, replaces an old one or is appended, in that order of
 * tests, and the inputs stay unchanged.
 */
#include "core/zellen/zelluebernahme.h"

#include <algorithm>
#include <string>
#include <utility>

std::vector<int> doppelteNamen(std::span<const zelle> bestand, std::span<const zelle> neu)
{
    std::vector<int> aus;
    for (std::size_t i = 0; i < neu.size(); ++i) {
        const bool da = std::any_of(bestand.begin(), bestand.end(),
                                    [&](const zelle& b) { return b.nameRef() == neu[i].nameRef(); });
        if (da) aus.push_back(static_cast<int>(i));
    }
    return aus;
}

ZellUebernahme zellenUebernehmen(std::span<const zelle> bestand, std::span<const zelle> neu, Doppelte wahl)
{
    ZellUebernahme u;
    u.zellen.assign(bestand.begin(), bestand.end());
    // Replacement looks at the first alt entries alone, so a cell appended by this import is not
    // overwritten by a later one.
    const std::size_t alt = bestand.size();
    // How many cells of each name the import has replaced so far.
    std::vector<std::pair<std::string, std::size_t>> ersetzte;
    for (std::size_t n = 0; n < neu.size(); ++n) {
        const zelle& z = neu[n];
        const bool doppelt = std::any_of(bestand.begin(), bestand.end(),
                                         [&](const zelle& b) { return b.nameRef() == z.nameRef(); });
        if (doppelt && wahl == Doppelte::ueberspringen) {
            ++u.uebersprungen;
            continue;
        }
        if (doppelt && wahl == Doppelte::ersetzen) {
            auto zaehler = std::find_if(ersetzte.begin(), ersetzte.end(),
                                        [&](const auto& e) { return e.first == z.nameRef(); });
            if (zaehler == ersetzte.end()) zaehler = ersetzte.insert(ersetzte.end(), {z.nameRef(), 0});
            std::size_t k = zaehler->second;
            std::size_t ziel = alt;
            for (std::size_t i = 0; i < alt; ++i) {
                // The counter drops only on a matching name, because the comparison comes first.
                // With the table A, B, A and three new A, the first replaces index 0, the second
                // index 2, and the third finds no target and is appended. Names in place do not
                // change through a replacement, so the counting stays right.
                if (u.zellen[i].nameRef() == z.nameRef() && k-- == 0) {
                    ziel = i;
                    break;
                }
            }
            if (ziel < alt) {
                ++zaehler->second;
                u.zellen[ziel] = z;
                ++u.ersetzt;
                continue;
            }
        }
        // Reached by appended cells alone, so a full table still accepts replacements. With 99
        // cells and a limit of 100, three new names give one added cell and the indices 1 and 2 as
        // left out.
        if (u.zellen.size() >= static_cast<std::size_t>(maxZellen)) {
            ++u.ueberGrenze;
            u.ueberGrenzeIndizes.push_back(static_cast<int>(n));
            continue;
        }
        u.zellen.push_back(z);
        ++u.hinzugefuegt;
    }
    if (u.ueberGrenze > 0) u.warnung = Meldung::von(MeldungsArt::zuVieleZellen);
    return u;
}

