#include "core/tabelle/anzeigewert.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/text/zahlen.h"

namespace {

// The text's own value: the reference the fast path must equal.
double ausText(long double wert)
{
    const std::string text = packZahl(wert, '.');
    double zahl = 0;
    std::from_chars(text.data(), text.data() + text.size(), zahl, std::chars_format::general);
    return zahl;
}

}  // namespace

double gerundetWieAngezeigt(long double wert)
{
    if (!std::isfinite(wert)) return ausText(wert);
    const long double betrag = std::fabs(wert);
    if (betrag < 1e-6L) return 0.0;  // packZahl writes "0.0"
    // The last shown digit is always the tenths. Beyond what a long long
    // holds, the text decides.
    if (betrag >= 1e17L) return ausText(wert);
    const long double skaliert = betrag * 10;  // exact for a double or a float
    const long double ganz = std::floor(skaliert);
    const long double rest = skaliert - ganz;
    // A rounding of the scaling could move a value onto or across the tie;
    // the margin grows with the value, ten times the scaling's last bit.
    if (std::fabs(rest - 0.5L) < 1e-9L + skaliert * 1e-18L) return ausText(wert);
    const auto k = static_cast<long long>(ganz) + (rest > 0.5L ? 1 : 0);
    if (k == 0) return 0.0;
    const double betragGerundet = static_cast<double>(k) / 10.0;
    return wert < 0 ? -betragGerundet : betragGerundet;
}
