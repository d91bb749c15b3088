#pragma once
// --protokoll LOG: a flight log as the profile, read with the recognition,
// flight choice, ground cut and checks of the window's preview. Skipped
// rows, the flights and warnings go to stderr.

#include <optional>
#include <string>

#include "core/flug/protokollfluege.h"
#include "core/packs/flugannahmen.h"

struct ProtokollAufruf {
    std::string datei;
    ProtokollOptionen optionen;
    bool flugGewaehlt = false;     // --protokoll-flug given
    std::optional<std::string> spalten;  // --protokoll-spalten as given
};

// "strom"/"current" or "leistung"/"power"; nothing for anything else.
std::optional<ProtokollLast> protokollLastLesen(std::string_view text);

// Reads the log into the flight's profile and names it "Flugprotokoll
// NAME"; sets the planned time to the flight's length when `landungFrei`.
// A log that cannot be read is exit 1, a wrong mapping or flight exit 2.
bool protokollLaden(const ProtokollAufruf& p, FlugAnnahmen& flug, bool landungFrei);
