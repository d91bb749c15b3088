// The number conversions and the text code page on arbitrary bytes, with
// the properties the cell file and the windows rely on.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core/text/fehler.h"
#include "core/text/text1252.h"
#include "core/text/umwandlung.h"
#include "core/text/zahlen_lesen.h"
#include "core/text/zahlen_schreiben.h"
#include "fuzz/pruefen.h"

namespace {

template <typename F>
bool wirft(F&& f)
{
    try {
        f();
        return false;
    } catch (const Fehler&) {
        return true;
    }
}

void ganzzahlen(const std::string& t)
{
    std::int32_t wert = 0;
    const bool fehler = wirft([&] { wert = StrToInt(t); });
    PRUEFE(StrToIntDef(t, 4711) == (fehler ? 4711 : wert), t);
    if (!fehler) PRUEFE(StrToInt(IntToStr(wert)) == wert, t);
}

// Both separators: the same text with "." and "," exchanged reads the same.
void gleitkomma(const std::string& t)
{
    std::string getauscht = t;
    for (char& c : getauscht) {
        if (c == '.') {
            c = ',';
        } else if (c == ',') {
            c = '.';
        }
    }
    long double a = 0, b = 0;
    const bool fa = wirft([&] { a = StrToFloat(t, '.'); });
    const bool fb = wirft([&] { b = StrToFloat(getauscht, ','); });
    PRUEFE(fa == fb, t);
    if (!fa) {
        PRUEFE(std::isfinite(a) && (a == b), t);
        float s = 0;
        if (!wirft([&] { s = StrToSingle(t, '.'); })) PRUEFE(std::isfinite(s) && s == static_cast<float>(a), t);
    }
    // strtod never throws; its single either throws or is finite.
    const double d = strtodC(t);
    float s = 0;
    if (!wirft([&] { s = strtodSingle(t); })) PRUEFE(std::isfinite(s) && s == static_cast<float>(d), t);
    const std::string p = kommaZuPunkt(t);
    PRUEFE(p.size() == t.size() && p.find(',') == std::string::npos, t);
}

// A single as the file writes it: the text reads back, within half a unit of
// the last kept digit, and writing the value read gives the same text.
void formatieren(float x)
{
    if (!std::isfinite(x)) return;
    for (const int stellen : {1, 4}) {
        const std::string t = FloatToStrF(x, stellen, '.');
        std::string k = FloatToStrF(x, stellen, ',');
        for (char& c : k) {
            if (c == ',') c = '.';
        }
        PRUEFE(k == t, t, k);
        long double gelesen = 0;
        if (wirft([&] { gelesen = StrToFloat(t, '.'); })) verletzt("FloatToStrF liefert keine Zahl", {t});
        const long double abstand = std::fabs(gelesen - static_cast<long double>(x));
        const long double grenze =
            std::max(0.5L * std::pow(10.0L, -stellen), 5e-4L * std::fabs(static_cast<long double>(x))) * 1.000001L;
        PRUEFE(abstand <= grenze, t);
        // Four digits round the largest singles up out of range: the writer
        // deals with those (see the round trip), the display shows them.
        if (std::fabs(gelesen) > std::numeric_limits<float>::max()) {
            PRUEFE(std::fabs(x) >= 3.4025e38F, t);
            continue;
        }
        float wieder = 0;
        if (wirft([&] { wieder = strtodSingle(t); })) verletzt("geschriebene Zahl ist als Single nicht lesbar", {t});
        PRUEFE(FloatToStrF(wieder, stellen, '.') == t, t, FloatToStrF(wieder, stellen, '.'));
    }
}

void erweitert(double d)
{
    const long double x = d;
    FloatToStrF(x, 1, '.');
    FloatToStrF(x * x, 4, '.');
    std::int32_t i = 0;
    if (!wirft([&] { i = trunkiere(x); })) PRUEFE(static_cast<long double>(i) == std::trunc(x));
    float f = 0;
    if (!wirft([&] { f = alsSingle(x); })) PRUEFE(std::isfinite(f));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string t(reinterpret_cast<const char*>(daten), groesse);
    ganzzahlen(t);
    gleitkomma(t);
    const auto zurueck = utf8ZuCp1252(cp1252ZuUtf8(t));
    PRUEFE(zurueck && *zurueck == t, t);
    if (groesse >= sizeof(float)) {
        float f = 0;
        std::memcpy(&f, daten, sizeof f);
        formatieren(f);
    }
    if (groesse >= sizeof(double)) {
        double d = 0;
        std::memcpy(&d, daten, sizeof d);
        erweitert(d);
    }
    return 0;
}
