#pragma once
// The checked conversions of extended values that pack generation relies
// on, and the single range that the number readers share with them.

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/text/fehler.h"

static_assert(std::numeric_limits<long double>::digits == 64, "pack generation needs the x87 extended format");

// Largest magnitude that still rounds to a finite single (ties go to even,
// and FLT_MAX is odd, so the halfway point itself overflows).
inline constexpr long double singleGrenze = 340282356779733661637539395458142568448.0L;

inline bool passtInSingle(long double wert) { return std::fabs(wert) < singleGrenze; }

// Rounds an extended value to a single; throws "Gleitkommaüberlauf" when the
// result does not fit.
inline float alsSingle(long double wert)
{
    if (std::isnan(wert)) throw Fehler(MeldungsArt::ungueltigeOperation);
    if (!passtInSingle(wert)) throw Fehler(MeldungsArt::ueberlauf);
    return static_cast<float>(wert);
}

// Truncation toward zero to a 32-bit integer; throws
// "Ungültige Gleitkommaoperation" when the value does not fit.
inline std::int32_t trunkiere(long double wert)
{
    if (std::isnan(wert)) throw Fehler(MeldungsArt::ungueltigeOperation);
    const long double t = std::trunc(wert);
    if (t < -2147483648.0L || t > 2147483647.0L) throw Fehler(MeldungsArt::ungueltigeOperation);
    return static_cast<std::int32_t>(t);
}
