#pragma once
// The units a cell table from a spreadsheet may give its numbers in, and
// currents given as C-rates ("45C": 45 times the capacity per hour). The
// cell file keeps g, V, mAh, Ω and A; everything else is converted on the
// way in. No Qt: the import and the cell dialogs share these rules.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class FeldEinheit {
    keine,  // a field without a choice of unit (name, voltage, price, texts)
    gramm,
    kilogramm,
    mah,
    ah,
    ohm,
    milliohm,
    ampere,
    cRate,
};

// The units a field can be imported in, the one the cell file keeps first;
// empty for a field without a choice. Fields in the order of zellfelder.h.
const std::vector<FeldEinheit>& einheitenFuer(int feld);

// The unit the cell file keeps the field in; keine without a choice.
FeldEinheit grundeinheit(int feld);

// As the import shows it: "g", "kg", "mAh", "Ah", "Ω", "mΩ", "A", "C"; UTF-8.
std::string_view einheitName(FeldEinheit einheit);

// What a unit written in a header stands for ("mOhm", "mΩ", "[kg]"'s
// "kg"), lower or upper case, blanks ignored; UTF-8.
enum class KopfEinheit {
    unbekannt,  // no unit: the word is part of the name
    passend,    // a unit of the field's choice (see einheitAusText)
    fremd,      // a unit the field cannot take ("mV", "Wh", "oz")
};
// The unit of a field that a header's unit text names: the unit, or
// nothing with the reason.
struct EinheitImKopf {
    KopfEinheit art = KopfEinheit::unbekannt;
    FeldEinheit einheit = FeldEinheit::keine;
};
EinheitImKopf einheitAusText(std::string_view text, int feld);
// Whether a word is a unit at all (for "Ri mOhm": the last word is a unit).
bool istEinheitenwort(std::string_view text);

// The number part of a C-rate ("45C", "45c", "45 C", "4,5C", "4.5C"; blanks
// around allowed), nothing when the text does not end in "C" or "c" after a
// digit.
std::optional<std::string> cRateZahl(std::string_view text);

// The current of a C-rate for a capacity in mAh, in A, as the cell file
// stores it (rate × capacity / 1000, rounded once to a single). Nothing for
// a capacity of 0 or less, or a current beyond the single range.
std::optional<float> stromAusCRate(double rate, std::int32_t kapazitaetMah);

// A number read in `einheit`, in the unit the cell file keeps the field in.
double inGrundeinheit(double wert, FeldEinheit einheit);

// A value that looks as if it were in another unit than the one chosen: an
// internal resistance above 1 under "Ω" (a mΩ figure), a weight between 0
// and 1 under "g" (a kg figure). `wert` is as written, in `einheit`.
bool einheitVerdaechtig(int feld, FeldEinheit einheit, double wert);

// The shortest text that reads back as the same double, in C notation
// ("0.0078", "99", "2200"); how converted numbers are passed on.
std::string zahlKurz(double wert);
