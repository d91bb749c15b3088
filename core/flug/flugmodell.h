#pragma once
// The flight model's inner parts that the store of flights shares with the
// physics: the profile resolved once per generation, a pack's model, and
// one flight with what packs of other series counts need of it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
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

// A run of whole segments of one kind (A or W) that together last at most
// flugBlock, or flugStueck under a steady load: the fast way crosses it in
// one step that draws the segments' load by its moments, so that the charge
// drawn stays exact for current and exact to third order for power.
struct Block {
    std::size_t ende = 0;  // one past its last segment
    double dauer = 0;
    bool leistung = false;
    double mittel = 0;    // time-weighted mean load (A or W)
    double streuung = 0;  // time-weighted mean of (x - mittel)^2
    double schiefe = 0;   // ... of (x - mittel)^3
    double spitze = 0, kleinste = 0;
    double abfall = 0;    // exp(-dauer / tau)
    // u1 at the block's end takes each segment's load with the weight
    // (1 - exp(-d / tau)) exp(-(dauer - its end) / tau); these sum the
    // weights times (x - mittel) and (x - mittel)^2.
    double gewicht1 = 0, gewicht2 = 0;
};

// The profile resolved once per generation and shared by every flight of it:
// a profile from a flight log has 100 000 segments, which no pack copies.
// A flight walks it segment by segment, so no step depends on its length.
struct Profil {
    std::vector<Abschnitt> abschnitte;
    bool nurStrom = true;
    bool ruhend = true;  // current-only and every current 0: nothing ever changes
    std::vector<Block> bloecke;
    // 1 + the block that starts at a segment; 0 where none does.
    std::vector<std::uint32_t> blockAb;
};

// Groups the segments, greedily from the first, into blocks of two or more
// segments of one kind (flugblock.cpp).
void bloeckeBilden(Profil& p);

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

// A flight's state per cell.
struct Zustand {
    double q = 0;   // As drawn per cell
    double u1 = 0;  // V over the RC pair
    double temp = 25;
};

// The open-circuit voltage per cell after drawing q As: the curve, linear
// between its points.
inline double ocvBei(const FlugModell& m, double q)
{
    double x = 10.0 - q * m.zehnProLadung;
    if (!(x > 0)) return m.ocv[0];
    int k = static_cast<int>(x);
    if (k >= 10) return m.ocv[10];
    return m.ocv[static_cast<std::size_t>(k)] + (x - k) * m.steigung[static_cast<std::size_t>(k)];
}

// A jump over whole steps at one current (flugsprung.cpp): the state it
// lands in and how many steps it spans; nothing where it is not safe.
using Sprung = std::pair<Zustand, long>;
std::optional<Sprung> sprungweite(const FlugModell& m, const Zustand& z, double t, double bis, double i, double dt,
                                  double e, double k);

// The load of a fast step: a block of segments, or a piece of one segment.
struct Last {
    double dauer = 0;
    bool leistung = false;
    bool einzeln = false;  // a piece of one segment: one load throughout
    double mittel = 0, streuung = 0, schiefe = 0, spitze = 0, kleinste = 0;
    double abfall = 0, gewicht1 = 0, gewicht2 = 0;
};

Last lastVon(const Block& b);

// A fast step (flugblock.cpp) and what it saw at its ends: the cell voltage
// at the peak load and the pack current of that peak.
struct Blockschritt {
    Zustand nach;
    double v0 = 0, strom0 = 0, v1 = 0, strom1 = 0;
};

// One fast step from z over the load l, or nothing where it could come near
// a limit: there the steps take over. `ueberIdauer`: the caller keeps the
// peak time of a constant current above Idauer.
std::optional<Blockschritt> blockFliegen(const FlugModell& m, const Zustand& z, const Last& l, bool ueberIdauer);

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
