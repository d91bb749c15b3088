#pragma once
// Shared helpers of the core tests.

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
