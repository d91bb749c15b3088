#pragma once
// Shared helpers of the core tests.

#include <cstdint>
#include <iomanip>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/text/fehler.h"
#include "core/zellen/zelle.h"

// What a failing EXPECT_EQ shows of a cell: every field, the numbers with
// all the digits that tell two floats apart.
inline void PrintTo(const zelle& z, std::ostream* os)
{
    *os << std::setprecision(9) << z.getName() << '|' << z.getGewicht() << '|' << z.getSpannung() << '|'
        << z.getKapazitaet() << '|' << z.getRi() << '|' << z.getMaxStromDauer() << '|' << z.getMaxStromKurz() << '|'
        << z.getPreis() << '|' << z.getAnbieter() << '|' << z.getAkkutyp() << '|' << z.getSchaltung();
}

// A pack as the generation stores it: s x p cells of the given own values.
inline zelle flugPack(const char* typ, int s, int p, float u, std::int32_t mah, float ri, float gramm,
                      float idauer, float ikurz)
{
    zelle z;
    z.setName("Testzelle");
    z.setAkkutyp(typ);
    z.setSchaltung(std::to_string(s) + "s" + std::to_string(p) + "p");
    z.setSpannung(u * static_cast<float>(s));
    z.setKapazitaet(mah * p);
    z.setRi(ri / static_cast<float>(p) * static_cast<float>(s));
    z.setGewicht(gramm * static_cast<float>(s * p));
    z.setMaxStromDauer(idauer * static_cast<float>(p));
    z.setMaxStromKurz(ikurz * static_cast<float>(p));
    return z;
}

// The message of the Fehler that f throws, or nothing.
template <typename F>
std::optional<std::string> meldungVon(F&& f)
{
    try {
        f();
    } catch (const Fehler& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

// Messages in their German text, code page 1252, as the readers wrote them.
inline std::vector<std::string> deutsch(const std::vector<Meldung>& meldungen)
{
    std::vector<std::string> aus;
    for (const Meldung& m : meldungen) aus.push_back(deutsch1252(m));
    return aus;
}
