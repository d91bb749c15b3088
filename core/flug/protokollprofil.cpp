/*
 * Condenses the rows of a flight into load segments on a fixed time raster and computes its mean,
 * peak and charge figures. A row's load holds until the next row's time and the last row only
 * closes, so both calculations need rows in time order. The figures then feed a summary message
 * and a plausibility check of the mean voltage.
 */
#include "core/flug/protokollprofil.h"

#include <cmath>
#include <cstddef>

namespace {

// Loads and durations as a profile keeps them: no float noise.
double gerundet(double wert, double schritte) { return std::round(wert * schritte) / schritte; }

// Cell voltages from 0.8 V (a NiMH cell at its end) to 4.5 V (a high-voltage
// LiPo charged), 1 to 24 cells in series.
constexpr double zelleMin = 0.8;
constexpr double zelleMax = 4.5;
constexpr int zellenMax = 24;

// The ranges for neighbouring cell counts overlap, so together they accept everything from 0.8 V
// to 24 x 4.5 = 108 V.
bool erklaert(double u)
{
    for (int s = 1; s <= zellenMax; ++s) {
        if (u / s >= zelleMin && u / s <= zelleMax) return true;
    }
    return false;
}

// Collects segments and merges neighbours. Loads are rounded before they are compared, which is
// what lets the exact == find equal ones.
class Raster {
public:
    Raster(LastArt art, double breite) : art_(art), breite_(breite) {}

    void abschnitt(double einheiten, double wert)
    {
        const double last = gerundet(wert, art_ == LastArt::strom ? 1000.0 : 100.0);
        const double dauer = gerundet(einheiten * breite_, 1000.0);
        // A remainder that rounds to 0 ms is dropped, so no segment without duration gets out.
        if (!(dauer > 0)) return;
        if (!aus_.empty() && aus_.back().wert == last) {
            aus_.back().dauer = gerundet(aus_.back().dauer + dauer, 1000.0);
            return;
        }
        aus_.push_back({dauer, art_, last});
    }
    // Moves the list out, so it is called once, at the end.
    std::vector<FlugAbschnitt> ergebnis() { return std::move(aus_); }

private:
    LastArt art_;
    double breite_;
    std::vector<FlugAbschnitt> aus_;
};

}  // namespace

std::vector<FlugAbschnitt> protokollAbschnitte(const std::vector<ProtokollZeile>& zeilen, ProtokollLast last,
                                               bool wieGeloggt)
{
    const bool leistung = last == ProtokollLast::leistung;
    const double breite = wieGeloggt ? 0.001 : 1.0;
    Raster raster(leistung ? LastArt::leistung : LastArt::strom, breite);
    if (zeilen.size() < 2) return raster.ergebnis();
    // Times in units of the raster from the first row; a time a hair off a
    // boundary (0.3 s is 299.99999999999997 ms) sits on it.
    const auto einheit = [&](double t) {
        const double u = (t - zeilen.front().t) / breite;
        const double r = std::round(u);
        return std::abs(u - r) < 1e-6 ? r : u;
    };
    double zelle = 0;        // the raster cell being filled, [zelle, zelle + 1)
    double summe = 0;        // load x units in it
    double gefuellt = 0;     // units in it
    for (std::size_t k = 0; k + 1 < zeilen.size(); ++k) {
        double a = einheit(zeilen[k].t);
        const double e = einheit(zeilen[k + 1].t);
        // For power, a row without a voltage would count as 0 W; the last row's load is not read.
        const double wert = leistung ? zeilen[k].strom * zeilen[k].spannung.value_or(0) : zeilen[k].strom;
        // Rows at 0 s (10 A), 0.4 s (20 A) and 2.5 s on a 1 s raster: the first cell gets 4 + 12 =
        // 16 A, the next is whole at 20 A, and 0.5 s at 20 A remains. That makes 16 + 20 + 10 = 46
        // As, the same as 10 x 0.4 + 20 x 2.1.
        while (a < e) {
            const double grenze = zelle + 1;
            if (e < grenze) {
                summe += wert * (e - a);
                gefuellt += e - a;
                break;
            }
            summe += wert * (grenze - a);
            // A full cell is one unit wide, so its sum is already its mean.
            raster.abschnitt(1, summe);
            summe = gefuellt = 0;
            a = zelle = grenze;
            // Whole raster cells inside one interval carry its load.
            const double voll = std::floor(e - a);
            if (voll >= 1) {
                raster.abschnitt(voll, wert);
                a += voll;
                zelle += voll;
            }
        }
    }
    // The last cell is only partly filled, so here the sum must be divided by the units in it.
    if (gefuellt > 0) raster.abschnitt(gefuellt, summe / gefuellt);
    return raster.ergebnis();
}

ProtokollKennzahlen protokollKennzahlen(const std::vector<ProtokollZeile>& zeilen)
{
    ProtokollKennzahlen k;
    double energie = 0, spannungsZeit = 0, voltSekunden = 0;
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) {
        const double dt = zeilen[i + 1].t - zeilen[i].t;
        const ProtokollZeile& z = zeilen[i];
        k.ladung += z.strom * dt;
        k.stromSpitze = std::max(k.stromSpitze, z.strom);
        if (z.spannung) {
            energie += z.strom * *z.spannung * dt;
            voltSekunden += *z.spannung * dt;
            spannungsZeit += dt;
        }
    }
    if (zeilen.size() >= 2) k.dauer = zeilen.back().t - zeilen.front().t;
    if (k.dauer > 0) k.stromMittel = k.ladung / k.dauer;
    // Both means divide by the time that has a voltage, not by the whole duration; gaps in the
    // voltage would otherwise pull them down.
    if (spannungsZeit > 0) {
        k.leistungMittel = energie / spannungsZeit;
        k.spannungMittel = voltSekunden / spannungsZeit;
    }
    return k;
}

Meldung kennzahlenMeldung(const ProtokollKennzahlen& k, bool mitLeistung)
{
    const auto ganz = [](double x) { return static_cast<long long>(std::llround(x)); };
    // -1 stands for no power, either because it is not wanted or because no interval had a
    // voltage.
    const long long leistung = mitLeistung && k.leistungMittel ? ganz(*k.leistungMittel) : -1;
    return {MeldungsArt::protokollKennzahlen,
            {},
            {ganz(k.dauer), ganz(k.stromMittel * 10), ganz(k.stromSpitze * 10), leistung, ganz(k.ladung / 3.6)},
            {}};
}

std::optional<Meldung> spannungsZweifel(const ProtokollKennzahlen& k)
{
    if (!k.spannungMittel || erklaert(*k.spannungMittel)) return std::nullopt;
    const double u = *k.spannungMittel;
    // 222 V fits after division by 10 (22.2 V) and gives 10; 0.74 V fits after multiplication (7.4
    // V) and gives -10. 0 means that neither helps.
    const long long faktor = erklaert(u / 10) ? 10 : erklaert(u * 10) ? -10 : 0;
    return Meldung{MeldungsArt::protokollSpannungZweifel, {}, {std::llround(u * 10), faktor}, {}};
}
