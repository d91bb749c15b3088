#include "core/text/zahlen_schreiben.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/text/fehler.h"
#include "core/text/zahlen_lesen.h"

namespace {

// --- exact decimal digits of a binary value, for FloatToStrF ---

struct GrossZahl {
    std::vector<std::uint32_t> teile;  // little endian

    void malKlein(std::uint32_t faktor)
    {
        std::uint64_t uebertrag = 0;
        for (auto& t : teile) {
            const std::uint64_t p = static_cast<std::uint64_t>(t) * faktor + uebertrag;
            t = static_cast<std::uint32_t>(p);
            uebertrag = p >> 32;
        }
        if (uebertrag != 0) teile.push_back(static_cast<std::uint32_t>(uebertrag));
    }

    void linksSchieben(int bits)
    {
        const int ganze = bits / 32;
        const int rest = bits % 32;
        if (rest != 0) {
            std::uint32_t uebertrag = 0;
            for (auto& t : teile) {
                const std::uint32_t neu = (t << rest) | uebertrag;
                uebertrag = t >> (32 - rest);
                t = neu;
            }
            if (uebertrag != 0) teile.push_back(uebertrag);
        }
        teile.insert(teile.begin(), static_cast<std::size_t>(ganze), 0U);
    }

    std::string dezimal() const
    {
        std::vector<std::uint32_t> rest = teile;
        std::string ziffern;
        while (!rest.empty()) {
            std::uint64_t r = 0;
            for (std::size_t i = rest.size(); i-- > 0;) {
                const std::uint64_t cur = (r << 32) | rest[i];
                rest[i] = static_cast<std::uint32_t>(cur / 1000000000U);
                r = cur % 1000000000U;
            }
            while (!rest.empty() && rest.back() == 0) rest.pop_back();
            for (int k = 0; k < 9; ++k) {
                ziffern.push_back(static_cast<char>('0' + r % 10));
                r /= 10;
                if (rest.empty() && r == 0) break;
            }
        }
        if (ziffern.empty()) ziffern = "0";
        return {ziffern.rbegin(), ziffern.rend()};
    }
};

// Exact decimal expansion of a positive finite value: its digits and the
// number of them that lie after the decimal point.
void exakteZiffern(long double wert, std::string& ziffern, int& nachkomma)
{
    int exponent = 0;
    const long double mantisse = std::frexp(wert, &exponent);
    const auto m = static_cast<std::uint64_t>(std::ldexp(mantisse, 64));
    exponent -= 64;
    GrossZahl z;
    z.teile = {static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(m >> 32)};
    if (exponent >= 0) {
        z.linksSchieben(exponent);
        nachkomma = 0;
    } else {
        // m * 2^e = m * 5^-e / 10^-e
        int fuenfer = -exponent;
        while (fuenfer >= 13) {
            z.malKlein(1220703125U);  // 5^13
            fuenfer -= 13;
        }
        std::uint32_t f = 1;
        while (fuenfer-- > 0) f *= 5;
        z.malKlein(f);
        nachkomma = -exponent;
    }
    ziffern = z.dezimal();
}

}  // namespace

std::string IntToStr(std::int64_t wert) { return std::to_string(wert); }

namespace {

// Fixed-point text, rounded once, half away from zero, of the exact binary
// value: at `stellen` places, and with vierStellen at no finer place than the
// fourth significant digit, with the exponent form from 10000 on.
std::string festText(long double wert, int stellen, char dezimaltrenner, bool vierStellen)
{
    if (std::isnan(wert)) return "NAN";
    if (std::isinf(wert)) return wert < 0 ? "-INF" : "INF";
    const bool negativ = std::signbit(wert);
    const long double betrag = std::fabs(wert);
    std::string null = "0" + std::string(1, dezimaltrenner) + std::string(static_cast<std::size_t>(stellen), '0');
    // Anything below 1e-6 rounds to zero at four places or fewer.
    if (betrag < 1e-6L) return null;

    std::string ziffern;
    int nachkomma = 0;
    exakteZiffern(betrag, ziffern, nachkomma);
    // Digit i (from the left) has the place value 10^(laenge - 1 - nachkomma - i).
    const int laenge = static_cast<int>(ziffern.size());
    const std::size_t erste = ziffern.find_first_not_of('0');
    const int e = laenge - 1 - nachkomma - static_cast<int>(erste);
    const int q = vierStellen ? std::max(e - 3, -stellen) : -stellen;  // place of the last kept digit
    // Index of the digit with place value 10^q; digits left of it are kept.
    const int idx = laenge - 1 - nachkomma - q;
    std::string behalten = idx >= 0 ? ziffern.substr(0, static_cast<std::size_t>(idx) + 1) : "0";
    const bool aufrunden = idx + 1 >= 0 && idx + 1 < laenge && ziffern[static_cast<std::size_t>(idx) + 1] >= '5';
    if (aufrunden) {
        int k = static_cast<int>(behalten.size()) - 1;
        while (k >= 0 && behalten[static_cast<std::size_t>(k)] == '9') behalten[static_cast<std::size_t>(k--)] = '0';
        if (k >= 0) {
            ++behalten[static_cast<std::size_t>(k)];
        } else {
            behalten.insert(behalten.begin(), '1');
        }
    }
    const std::size_t start = behalten.find_first_not_of('0');
    if (start == std::string::npos) return null;
    behalten.erase(0, start);  // the rounded value is behalten * 10^q
    const int ergebnisExp = static_cast<int>(behalten.size()) - 1 + q;
    std::string aus = negativ ? "-" : "";
    if (vierStellen && ergebnisExp >= 4) {
        while (behalten.size() > 1 && behalten.back() == '0') behalten.pop_back();
        aus += behalten[0];
        if (behalten.size() > 1) {
            aus += dezimaltrenner;
            aus.append(behalten, 1);
        }
        aus += 'E';
        aus += std::to_string(ergebnisExp);
        return aus;
    }
    // Fixed form: q >= -stellen, so pad the fraction to exactly stellen digits.
    std::string alle = behalten + std::string(static_cast<std::size_t>(q + stellen), '0');
    // alle now holds the value * 10^stellen
    if (static_cast<int>(alle.size()) <= stellen) alle.insert(0, static_cast<std::size_t>(stellen + 1 - static_cast<int>(alle.size())), '0');
    aus.append(alle, 0, alle.size() - static_cast<std::size_t>(stellen));
    aus += dezimaltrenner;
    aus.append(alle, alle.size() - static_cast<std::size_t>(stellen));
    return aus;
}

}  // namespace

std::string FloatToStrF(long double wert, int stellen, char dezimaltrenner)
{
    return festText(wert, stellen, dezimaltrenner, true);
}

std::string packZahl(long double wert, char dezimaltrenner)
{
    // Below 1000 the fourth significant digit lies at or right of the first
    // decimal, so both rules agree there.
    return festText(wert, 1, dezimaltrenner, false);
}

namespace {

bool liestZurueck(const std::string& text, float wert)
{
    try {
        return std::bit_cast<std::uint32_t>(strtodSingle(text)) == std::bit_cast<std::uint32_t>(wert);
    } catch (const Fehler&) {
        return false;
    }
}

// "d.ddde+XX" from to_chars into plain or exponent notation.
std::string ausWissenschaftlich(std::string_view w)
{
    std::string aus;
    if (!w.empty() && w.front() == '-') {
        aus = "-";
        w.remove_prefix(1);
    }
    const std::size_t e = w.find('e');
    std::string ziffern;
    for (const char c : w.substr(0, e)) {
        if (c != '.') ziffern += c;
    }
    while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
    int exponent = 0;
    std::from_chars(w.data() + e + 1 + (w[e + 1] == '+' ? 1 : 0), w.data() + w.size(), exponent);
    if (ziffern == "0") return aus + "0";
    if (exponent >= 15 || exponent < -5) {
        aus += ziffern.substr(0, 1);
        if (ziffern.size() > 1) aus += "." + ziffern.substr(1);
        return aus + "E" + std::to_string(exponent);
    }
    if (exponent < 0) return aus + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + ziffern;
    const auto ganz = static_cast<std::size_t>(exponent) + 1;
    if (ziffern.size() <= ganz) return aus + ziffern + std::string(ganz - ziffern.size(), '0');
    return aus + ziffern.substr(0, ganz) + "." + ziffern.substr(ganz);
}

}  // namespace

std::string kuerzesterText(float wert)
{
    std::array<char, 64> puffer{};
    // The shortest text from_chars reads back; strtod goes through double
    // first, so the result is checked and lengthened where that rounds
    // differently.
    const auto kurz = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::scientific);
    std::string text =
        ausWissenschaftlich(std::string_view(puffer.data(), static_cast<std::size_t>(kurz.ptr - puffer.data())));
    for (int stellen = 0; !liestZurueck(text, wert) && stellen <= 16; ++stellen) {
        auto r = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::scientific,
                               stellen);
        text = ausWissenschaftlich(std::string_view(puffer.data(), static_cast<std::size_t>(r.ptr - puffer.data())));
    }
    return text;
}

std::string zellZahl(float wert, int stellen, char dezimaltrenner)
{
    std::string text = FloatToStrF(wert, stellen, '.');
    if (!liestZurueck(text, wert)) {
        text = kuerzesterText(wert);
        if (text.find_first_of(".E") == std::string::npos) text += ".0";
    }
    for (char& c : text) {
        if (c == '.') c = dezimaltrenner;
    }
    return text;
}
