#pragma once
// A pack flown through a load profile: an open-circuit-voltage curve per
// type, a series resistance and one RC pair per cell, a lumped cell
// temperature, and four limits (cut-off voltage, charge, temperature,
// current), the first of which ends the flight. Plain C++, no Qt: its inputs
// are the pack, "max. Strom" and the assumptions (core/packs/annahmen.h), its
// result one struct per pack plus an optional per-second series.
//
// The model, in one place (every constant of it is below):
// - A pack is s cells in series, p in parallel; each cell carries I / p, and
//   each of the s - 1 connections carries I through R_V.
// - Cell terminal voltage v = OCV(charge left) - u1 - i x R0, with
//   R0 = 0.4 x Ri and an RC pair R1 = 0.6 x Ri, tau = 30 s, so that a long
//   constant load sags by the whole Ri as Ulast assumes.
// - The curve is the type's table (flugKurven) x U / nominal; "andere" is
//   flat at U.
// - A step is at most 1 s, at most 0.25 s in a power segment, and steps end
//   at every segment boundary, at the planned landing and at whole seconds.
//   Close to the pack's maximum power a power step shrinks further (flug.cpp).
//   Within a step the current is that of its start; u1 and the temperature
//   move exactly toward their equilibria, so no step size is unstable.
// - Limits are checked at the start and end of every step and their moment
//   interpolated linearly within it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/packs/annahmen.h"
#include "core/zellen/chemie.h"
#include "core/zellen/zelle.h"

// The open-circuit voltage per nominal cell at 0, 10, ..., 100 % charge.
struct FlugKurve {
    double nennspannung = 0.0;  // 0: flat at the cell's U
    std::array<double, 11> punkte{};
};
// NiCd and NiMH are datasheet-derived curves (published with the Zephyr RTOS
// battery bindings, Apache-2.0); LiPo is the common hobby chart.
inline constexpr JeChemie<FlugKurve> flugKurven{{{
    {1.2, {0.800, 1.175, 1.207, 1.217, 1.221, 1.226, 1.233, 1.245, 1.266, 1.299, 1.366}},
    {1.2, {1.004, 1.194, 1.231, 1.244, 1.254, 1.257, 1.263, 1.266, 1.274, 1.315, 1.420}},
    {3.7, {3.27, 3.69, 3.73, 3.77, 3.80, 3.84, 3.87, 3.95, 4.02, 4.11, 4.20}},
    {0.0, {}},
}}};

inline constexpr double flugR0Anteil = 0.4;
inline constexpr double flugR1Anteil = 0.6;
inline constexpr double flugTau = 30.0;               // s
inline constexpr double flugHoechstdauer = 86400.0;   // s: 24 h
// The longest steps of the fast way through a profile (flug.cpp): across
// several short segments, and within one long segment.
inline constexpr double flugBlock = 4.0;   // s
inline constexpr double flugStueck = 10.0; // s

// The step rule: the longest step in a current segment and in a power
// segment. Tests halve them to show that the results do not depend on them.
struct FlugSchritt {
    double strom = 1.0;
    double leistung = 0.25;
    // Runs of whole steps at a constant current, where voltage and
    // temperature can only move one way, are taken in one closed-form jump
    // that lands where the steps would; off, every step is taken.
    bool springen = true;
    // The fast way: away from every limit, runs of short segments of one
    // kind are crossed in one step with their mean load (charge stays
    // exact), and long segments in steps of up to flugStueck, power with
    // the current at the step's middle. Near a limit, and off, the steps above.
    bool bloecke = true;
};

// The limits in the order that decides between limits binding in one step.
enum class FlugGrenze : unsigned char { spannung, kapazitaet, temperatur, strom };

struct FlugErgebnis {
    double flugzeit = 0.0;               // s until the first limit; 24 h if none
    std::optional<FlugGrenze> grenze;    // none within 24 h: nothing
    double grenzZeit = 0.0;              // s: when that limit bound
    double grenzWert = 0.0;              // its threshold: V per cell, °C, A per cell
    double rest = 0.0;                   // % of the charge left at landing
    std::optional<double> umin;          // V: lowest pack voltage until landing; nothing when nothing was flown
    std::optional<double> tmax;          // °C: highest cell temperature until landing; nothing without mass or c,
                                         // or when nothing was flown
};

// One row of the series: every whole second, and the moment the flight ends.
struct FlugPunkt {
    double t = 0.0;     // s
    double u = 0.0;     // V, pack
    double i = 0.0;     // A, pack
    double temp = 0.0;  // °C
    double rest = 0.0;  // %
};

// A cell's own values, taken back from a pack's stored values (which hold s,
// p and the assumptions' terms), and the pack's s and p.
struct FlugZelle {
    double ri = 0.0;         // Ohm
    double kapazitaet = 0.0; // mAh
    double masse = 0.0;      // g, without the extra weight
    double spannung = 0.0;   // V
    double idauer = 0.0;     // A
    double ikurz = 0.0;      // A
    Chemie chemie = Chemie::andere;
    std::int32_t s = 1;
    std::int32_t p = 1;
};

// Nothing when the circuit text does not read as "NsMp".
std::optional<FlugZelle> flugZelle(const zelle& pack, const Annahmen& annahmen);

// One pack's flight. The series, when asked for, gets the per-second rows.
std::optional<FlugErgebnis> fliegen(const zelle& pack, std::int32_t maxStrom, const Annahmen& annahmen,
                                    std::vector<FlugPunkt>* verlauf = nullptr, const FlugSchritt& schritt = {});
FlugErgebnis fliegen(const FlugZelle& zelle, std::int32_t maxStrom, const Annahmen& annahmen,
                     std::vector<FlugPunkt>* verlauf = nullptr, const FlugSchritt& schritt = {});
