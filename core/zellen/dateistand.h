#pragma once
// What the program knows of a file it loaded or saved: its size, its time
// and a checksum of its bytes. "Speichern" compares it with the file on
// disk, and the recovery copy keeps it, so that someone else's change is
// never overwritten unasked.

#include <string>

struct Dateistand {
    long long groesse = 0;
    long long zeitMs = 0;    // last modification, ms since 1970 (UTC)
    std::string pruefsumme;  // SHA-256 of the bytes, 64 hex digits; empty: unknown

    bool bekannt() const { return !pruefsumme.empty(); }
    // The bytes decide: a file rewritten with the same bytes (a new time
    // only) is no change by someone else.
    bool gleicherInhalt(const Dateistand& anderer) const
    {
        return groesse == anderer.groesse && pruefsumme == anderer.pruefsumme;
    }
    bool operator==(const Dateistand&) const = default;
};
