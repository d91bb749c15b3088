#pragma once
// The pack quantities beyond the grid's twelve columns (Energie,
// Energiedichte, Leistung, Verlust, Wirkungsgrad, Erwärmung, Reserve): what a
// builder asks of a pack at the required current I. They are computed in
// double precision from the pack's stored values, which already hold s and p
// (ri = Ri x s / p, kapazitaet = p x C, gewicht = s x p x m), and from the
// assumptions of the generation.
//
// A quantity has no value where its formula would divide by zero (a voltage,
// current, mass or heat capacity of 0): the pack then shows an empty text,
// takes no part in a comparison on it, and comes last in a sort.
//
// Usage: packWert / packWertText for any column from spalteEnergie to
// spalteTmax (core/text/spalten.h); the single functions for one quantity. The
// five flight columns come from the flights of the generation (core/flug/flug.h),
// looked up, never computed here: without them they are empty.

#include <cstdint>
#include <optional>
#include <string>

#include "core/flug/fluege.h"
#include "core/packs/annahmen.h"
#include "core/packs/schaltung.h"
#include "core/text/spalten.h"
#include "core/zellen/zelle.h"

class Fluege;

// U x capacity / 1000, in Wh: the nominal energy at the open-circuit voltage.
double energie(const zelle& pack);
// Energy / weight x 1000, in Wh/kg; nothing for a weight of 0.
std::optional<double> energiedichte(const zelle& pack);
// Ulast x I = (U - I x ri) x I, in W.
double leistung(const zelle& pack, std::int32_t maxStrom);
// I² x ri, in W: the heat produced in the pack.
double verlust(const zelle& pack, std::int32_t maxStrom);
// Ulast / U x 100, in %; nothing for U = 0.
std::optional<double> wirkungsgrad(const zelle& pack, std::int32_t maxStrom);
// Temperature rise of a cell over one full discharge at I, without cooling,
// in K: I x ri x kapazitaet x 3.6 / (m / 1000 x c), with c of the pack's
// type. An upper estimate: no heat leaves the cell. m is the cells' own
// mass: an extra weight per cell (wires, solder) does not heat with them,
// and ri is the cells' own: the connections' loss heats the connections.
// Nothing for m = 0 or c = 0, or when an assumption is set and the circuit
// text does not read as "NsMp".
std::optional<double> erwaermung(const zelle& pack, std::int32_t maxStrom, const Annahmen& annahmen);
// (Idauer / I - 1) x 100, in %; nothing for I = 0.
std::optional<double> reserve(const zelle& pack, std::int32_t maxStrom);

// The value of one of the quantity or flight columns; nothing without a
// value or for another column. Grenze's value is its place in the list of
// limits (core/flug/flug.h), which is how it sorts.
std::optional<double> packWert(const zelle& pack, int spalte, std::int32_t maxStrom, const Annahmen& annahmen,
                               const Fluege* fluege = nullptr);

// Formatted like the grid's float columns (one decimal, packZahl); Grenze
// as its name in the language; empty without a value.
std::string packWertText(const zelle& pack, int spalte, std::int32_t maxStrom, const Annahmen& annahmen,
                         char dezimaltrenner, const Fluege* fluege = nullptr, Sprache sprache = Sprache::deutsch);


