#pragma once
// A flight's rows as a profile that stays small, and the numbers a pilot
// checks a log against.

#include <optional>
#include <vector>

#include "core/flug/protokollfluege.h"
#include "core/packs/flugannahmen.h"
#include "core/text/meldung.h"

// One segment per second counted from the first row (wieGeloggt: per
// millisecond), each the time-weighted mean current or power of its span;
// the last segment is shorter. Durations are rounded to 1 ms, currents to
// 1 mA, powers to 10 mW, and neighbours with equal loads merge, so the
// charge or energy stays within 0.01 % of the rows'. "als Leistung" needs a
// voltage in every row but the last.
std::vector<FlugAbschnitt> protokollAbschnitte(const std::vector<ProtokollZeile>& zeilen, ProtokollLast last,
                                               bool wieGeloggt);

struct ProtokollKennzahlen {
    double dauer = 0;        // s
    double stromMittel = 0;  // A, by time
    double stromSpitze = 0;  // A, the highest row that opens an interval
    std::optional<double> leistungMittel;  // W, over the intervals with a voltage
    std::optional<double> spannungMittel;  // V, likewise
    double ladung = 0;                     // As
};

ProtokollKennzahlen protokollKennzahlen(const std::vector<ProtokollZeile>& zeilen);

// "13:42 min, Strom Ø 6,5 A (Spitze 12,2 A), Leistung Ø 48 W, 1.487 mAh";
// the power only when the log has a voltage column.
Meldung kennzahlenMeldung(const ProtokollKennzahlen& k, bool mitLeistung);

// A mean voltage that no pack of 1 to 24 cells of 0.8-4.5 V explains,
// with a hint at a factor of 10; nothing when it fits.
std::optional<Meldung> spannungsZweifel(const ProtokollKennzahlen& k);
