#pragma once
// The recovery copy: what a crash must not take, in a small versioned format
// of its own. Unlike the cell file it keeps everything exactly: every float
// bit for bit (hexadecimal), every text byte for byte (UTF-8, with its
// length in front, so that commas, line breaks and any length survive).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/zellen/dateistand.h"
#include "core/zellen/zelle.h"

struct Rettungskopie {
    long long zeitMs = 0;   // when it was written, ms since 1970 (UTC)
    std::string datei;      // the file the cells belong to, UTF-8; empty: untitled
    bool speicherbar = true;  // "Speichern" writes to `datei` (false: a comma-variant file)
    Dateistand stand;       // `datei` as loaded or last saved
    std::vector<zelle> zellen;

    bool operator==(const Rettungskopie&) const = default;
};

std::string rettungskopieSchreiben(const Rettungskopie& kopie);

// Nothing for bytes that are not a whole copy of this version: a copy cut
// short is never half restored.
std::optional<Rettungskopie> rettungskopieLesen(std::string_view bytes);
