#pragma once
// The flight model's inner parts that the store of flights shares with the
// physics: the profile resolved once per generation, a pack's model, and
// one flight with what packs of other series counts need of it.

#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "core/flug/flug.h"
#include "core/packs/annahmen.h"

namespace flugmodell {

inline constexpr double unendlich = std::numeric_limits<double>::infinity();


// A segment with its load resolved: the pack current for A and %, the power
// for W.
struct Abschnitt {
    double dauer;
    bool leistung;
    double wert;
};

// The profile resolved once per generation and shared by every flight of it:
// a profile from a flight log has 100 000 segments, which no pack copies.
// A flight walks it segment by segment, so no step depends on its length.
struct Profil {
    std::vector<Abschnitt> abschnitte;
    bool nurStrom = true;
    bool ruhend = true;  // current-only and every current 0: nothing ever changes
};

Profil profilAufloesen(const FlugAnnahmen& f, std::int32_t maxStrom);

// Everything a flight needs, resolved once per pack.
struct FlugModell {
    double r0 = 0, r1 = 0;
    double ladung = 0;       // As per cell
    double zehnProLadung = 0;  // 10 / ladung: charge drawn to curve index
    double waerme = 0;       // J/K per cell (mass x c); 0: no temperature
    std::array<double, 11> ocv{};
    std::array<double, 10> steigung{};
    double abschaltung = 0;  // V per cell; 0: none
    double tMax = 0;         // °C; 0: none
    double idauer = 0, ikurz = 0;
    double s = 1, p = 1, rv = 0;
    double r = 0;  // the pack's series resistance as a power segment sees it
    double proP = 1;       // 1 / p: the hot loop multiplies
    double proWaerme = 0;  // 1 / (m c)
    double halbeProR = 0;  // 1 / 2R
    double kuehlung = 0, tStart = 25, spitzenzeit = 10;
    double landung = 0;      // s; 0: none
    const Profil* profil = nullptr;
};

FlugModell modellBauen(const FlugZelle& zelle, const Annahmen& annahmen, const Profil& profil);

// One flight. With `punkte`, every observed (cell voltage, pack current)
// until landing is kept, so that the lowest pack voltage can be found for
// another series count (R_V x I differs per count).
struct Flug {
    FlugErgebnis ergebnis;
    double vMin = unendlich;  // lowest cell voltage until landing
};

Flug fliegenModell(const FlugModell& m, std::vector<FlugPunkt>* verlauf, const FlugSchritt& schritt,
                   std::vector<std::pair<double, double>>* punkte);

// A value taken back from a pack, rounded to the single it was stored as.
double zurueck(long double wert);

}  // namespace flugmodell
