#pragma once
// The best packs for two quantities (the Pareto front): a pack is on it when
// no other pack is at least as good in both and better in one. Packs are
// compared by their values as the grid shows them, so packs that look equal
// are equal, and all of them stay on the front.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/tabelle/packansicht.h"

// The quantities a front can be taken over, as column numbers: Kapazität,
// Gewicht, Ulast, Idauer, Ikurz, Entladezeit, Preis, Preis/Ah, and the seven
// pack quantities Energie, Energiedichte, Leistung, Verlust, Wirkungsgrad,
// Erwärmung, Reserve, and the flight's Flugzeit, Rest, Umin, Tmax. U is the
// input range, not a goal; Grenze is a name.
extern const std::array<int, 19> vergleichsSpalten;

bool istVergleichsSpalte(int spalte);
// More is better (capacity, currents, time, energy, power, efficiency,
// headroom) or less is (weight, prices, loss, temperature rise): the
// direction of the column title table.
bool mehrIstBesser(int spalte);

// The shown value of every pack of the view in one column, as its text
// reads (core/tabelle/anzeigewert.h); nothing where the text is empty (a zero divisor stopped the
// refresh, or a quantity has no value, such as the energy density of a pack
// without weight).
std::vector<std::optional<double>> angezeigteWerte(const PackAnsicht& ansicht, int spalte);

// Indices of the points on the front, ordered by x (then y, then index).
// A point without a value in either quantity takes no part. Sorts by x and
// sweeps: O(n log n).
std::vector<int> paretoFront(std::span<const std::optional<double>> x, bool xMehrBesser,
                             std::span<const std::optional<double>> y, bool yMehrBesser);

// The front of a view for two comparison columns.
std::vector<int> paretoFront(const PackAnsicht& ansicht, int spalteX, int spalteY);
