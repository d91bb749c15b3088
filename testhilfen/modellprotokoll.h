#pragma once
// A flight log made by the flight model itself, for the tests and
// benchmarks of the fit: a throttle that changes every few seconds between
// ground rows, the model's pack voltage for known cell values, and noise.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/packs/annahmen.h"
#include "core/flug/anpassung.h"
#include "core/zellen/zelle.h"

struct ModellFlug {
    double dauer = 480.0;    // s
    double takt = 2.0;       // rows per s
    double stromMax = 40.0;  // A, pack
    double boden = 20.0;     // s at rest before and after
    double rauschen = 0.010; // V per cell (standard deviation)
    std::uint32_t saat = 1;
};

inline std::vector<LernZeile> modellProtokoll(const zelle& zelle, const std::string& schaltung, const LernWerte& wahr,
                                              const ModellFlug& f, const Annahmen& annahmen = {})
{
    std::mt19937 zufall(f.saat);
    std::uniform_real_distribution<double> laenge(2.0, 12.0), gas(0.2, 1.0);
    std::vector<LernZeile> zeilen;
    const auto anzahl = static_cast<std::size_t>(f.dauer * f.takt);
    double segmentEnde = f.boden, strom = 0.0;
    for (std::size_t k = 0; k <= anzahl; ++k) {
        const double t = static_cast<double>(k) / f.takt;
        if (t < f.boden || t >= f.dauer - f.boden) {
            strom = 0.3;
        } else if (t >= segmentEnde) {
            segmentEnde = t + laenge(zufall);
            strom = gas(zufall) * f.stromMax;
        }
        zeilen.push_back({t, strom, 0.0});
    }
    const auto z = lernZelle(zelle, schaltung);
    const std::vector<double> u = lernVorhersage(zeilen, *z, wahr, annahmen);
    std::normal_distribution<double> rauschen(0.0, f.rauschen * z->s);
    for (std::size_t k = 0; k < zeilen.size(); ++k) zeilen[k].spannung = u[k] + (f.rauschen > 0 ? rauschen(zufall) : 0.0);
    return zeilen;
}
