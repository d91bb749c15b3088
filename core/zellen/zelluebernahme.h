#pragma once
// Checked cells taken into the table: duplicate names and the 100-cell limit.

#include <optional>
#include <span>
#include <vector>

#include "core/text/meldung.h"
#include "core/zellen/zelle.h"

// Indices into `neu` of the cells whose name the table already holds.
std::vector<int> doppelteNamen(std::span<const zelle> bestand, std::span<const zelle> neu);

enum class Doppelte {
    ersetzen,     // the k-th such cell of a name replaces the k-th cell of that name (appended if none)
    zusaetzlich,  // appended like the others
    ueberspringen,
};

struct ZellUebernahme {
    std::vector<zelle> zellen;  // the table afterwards, at most maxZellen
    int hinzugefuegt = 0;
    int ersetzt = 0;
    int uebersprungen = 0;  // duplicates left out
    int ueberGrenze = 0;    // cells left out for the limit
    std::vector<int> ueberGrenzeIndizes;  // which: indices into `neu`
    std::optional<Meldung> warnung;  // the load's limit warning when ueberGrenze > 0
};

ZellUebernahme zellenUebernehmen(std::span<const zelle> bestand, std::span<const zelle> neu, Doppelte wahl);
