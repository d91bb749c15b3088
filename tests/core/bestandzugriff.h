#pragma once
// Tests set up the document's tables directly, as a loaded file or a
// generation would leave them.

#include <cstdint>

#include "core/zellbestand.h"

struct ZellbestandZugriff {
    static ZellTabelle& zellen(Zellbestand& b) { return b.tabellen_->zellen; }
    static std::int32_t& anzahlZellen(Zellbestand& b) { return b.anzahlZellen_; }
    static PackTabelle& packs(Zellbestand& b) { return b.tabellen_->packs; }
    static std::int32_t& anzahlPacks(Zellbestand& b) { return b.anzahlPacks_; }
};
