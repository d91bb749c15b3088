#pragma once
// What the program remembers between starts in its settings file: the
// conditions on the packs, the assumptions, the flight profile and the
// planned flight time. Each key is named here once; the conditions window,
// the profile window and a chosen model read and write through here. Junk
// in the file gives the defaults.

#include <QString>
#include <functional>
#include <vector>

#include "core/flug/flugprofil.h"
#include "core/packs/annahmen.h"
#include "core/tabelle/bedingungen.h"

// One condition row as the user left it: the number as typed, valid or not.
struct BedingungsZeile {
    int spalte = spalteEntladezeit;
    Vergleich vergleich = Vergleich::mindestens;
    QString wert;
};

// One number of the flight assumptions: its name (the conditions window's
// object name, and its key after "annahmen/"), where it lives, and whether
// a negative value is valid (the start temperature). The first three hold
// for every type; then the cut-offs per type, then the temperature limits.
struct FlugWert {
    QString name;
    std::function<double&(Annahmen&)> wert;
    bool negativ = false;
};

namespace gemerkt {

std::vector<BedingungsZeile> bedingungen();
Annahmen annahmen();
const std::vector<FlugWert>& flugWerte();

// Remembers the rows as the user left them.
void zeilenMerken(const std::vector<BedingungsZeile>& zeilen);
// Remembers these conditions alone; the numbers in the user's format.
void bedingungenMerken(const std::vector<Bedingung>& bedingungen);
// Remembers the assumptions but the profile and the planned time.
void werteMerken(const Annahmen& annahmen);
// Remembers every assumption, the profile and the planned time included.
void annahmenMerken(const Annahmen& annahmen);
// Remembers the profile window's own inputs.
void profilMerken(const std::vector<FlugAbschnitt>& profil, double landungMinuten);

}  // namespace gemerkt
