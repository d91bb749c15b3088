#pragma once
// --protokoll LOG: a flight log as the profile, read with the recognition,
// flight choice, ground cut and checks of the window's preview. Skipped
// rows, the flights and warnings go to stderr.

#include "app/packs_aufruf.h"
#include "core/packs/flugannahmen.h"

// Reads the log into the flight's profile and names it "Flugprotokoll
// NAME"; sets the planned time to the flight's length when `landungFrei`.
// A log that cannot be read is exit 1, a wrong mapping or flight exit 2.
bool protokollLaden(const ProtokollAufruf& p, FlugAnnahmen& flug, bool landungFrei);
