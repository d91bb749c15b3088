/*
 * Turns number texts into integers and floating-point values in two ways: the strict readers
 * demand that the whole text fits and throw or fall back, while the strtodC family reads a prefix
 * and reports where it ended. The real-number readers scan the text by hand and copy only accepted
 * characters into a clean string with a point, which the C library then converts under a fixed
 * locale. Library extras such as "inf", "nan" or hexadecimal floats thus never get through. The
 * single-precision readers add a range check before narrowing.
 */
#include "core/text/zahlen_lesen.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/text/fehler.h"
#include "core/text/umwandlung.h"

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

int hexWert(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes ergebnis only on success. Blanks are skipped in front only, so "12 " fails.
bool intLesen(std::string_view s, std::int32_t& ergebnis)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negativ = s[i] == '-';
        ++i;
    }
    int basis = 10;
    // The sign comes before the prefix: "-$10" is -16.
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        basis = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        basis = 16;
        i += 2;
    }
    // Catches an empty text, a lone sign and a prefix without digits such as "0x".
    if (i >= s.size()) return false;
    std::uint64_t wert = 0;
    for (; i < s.size(); ++i) {
        const int ziffer = basis == 16 ? hexWert(s[i]) : (istZiffer(s[i]) ? s[i] - '0' : -1);
        if (ziffer < 0) return false;
        wert = wert * static_cast<std::uint64_t>(basis) + static_cast<std::uint64_t>(ziffer);
        // Testing after every digit keeps the 64-bit product from overflowing however long the
        // text is. The bound lets 2147483648 through because it is valid with a minus sign.
        if (wert > 0x80000000ULL) return false;
    }
    if (negativ) {
        // Negated in 64 bits, as 2147483648 itself has no 32-bit signed form.
        ergebnis = static_cast<std::int32_t>(-static_cast<std::int64_t>(wert));
        return true;
    }
    // Hexadecimal gets no wraparound: "$FFFFFFFF" is refused, not read as -1.
    if (wert > 0x7FFFFFFFULL) return false;
    ergebnis = static_cast<std::int32_t>(wert);
    return true;
}

// A C locale of our own: strtod_l never sees the user's decimal comma.
locale_t cLocale()
{
    // Created on the first call and kept for the whole run.
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
    return loc;
}

}  // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::int32_t wert = 0;
    if (!intLesen(text, wert)) throw Fehler(Meldung::mit1252(MeldungsArt::keinInteger, text));
    return wert;
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback)
{
    std::int32_t wert = 0;
    return intLesen(text, wert) ? wert : fallback;
}

long double StrToFloat(std::string_view text, char dezimaltrenner)
{
    const auto fehler = [&] { return Fehler(Meldung::mit1252(MeldungsArt::keinGleitkomma, text)); };
    std::size_t anfang = 0;
    std::size_t ende = text.size();
    while (anfang < ende && text[anfang] == ' ') ++anfang;
    while (ende > anfang && text[ende - 1] == ' ') --ende;
    std::string c;  // the number in C notation
    std::size_t i = anfang;
    if (i < ende && (text[i] == '+' || text[i] == '-')) c.push_back(text[i++]);
    int ziffern = 0;
    while (i < ende && istZiffer(text[i])) {
        c.push_back(text[i++]);
        ++ziffern;
    }
    // Digits on either side suffice, so "1," and ",5" both pass with a comma as separator. A "1.5"
    // then stops at the point and fails the end check below.
    if (i < ende && text[i] == dezimaltrenner) {
        c.push_back('.');
        ++i;
        while (i < ende && istZiffer(text[i])) {
            c.push_back(text[i++]);
            ++ziffern;
        }
    }
    if (ziffern == 0) throw fehler();
    if (i < ende && (text[i] == 'e' || text[i] == 'E')) {
        c.push_back('e');
        ++i;
        if (i < ende && (text[i] == '+' || text[i] == '-')) c.push_back(text[i++]);
        int expZiffern = 0;
        while (i < ende && istZiffer(text[i])) {
            c.push_back(text[i++]);
            ++expZiffern;
        }
        // Stricter than strtodC, which leaves an "e" without digits unread.
        if (expZiffern == 0) throw fehler();
    }
    if (i != ende) throw fehler();
    const long double wert = strtold_l(c.c_str(), nullptr, cLocale());
    // Only overflow is an error; a value too small to represent is returned as the library rounds
    // it.
    if (std::isinf(wert)) throw fehler();
    return wert;
}

float StrToSingle(std::string_view text, char dezimaltrenner)
{
    const long double wert = StrToFloat(text, dezimaltrenner);
    // "1e39" is finite as an extended value but too large for a single, so it fails here, before
    // the cast.
    if (!passtInSingle(wert)) throw Fehler(Meldung::mit1252(MeldungsArt::keinGleitkomma, text));
    return static_cast<float>(wert);
}

double strtodC(std::string_view text)
{
    std::size_t ende = 0;
    return strtodC(text, ende);
}

double strtodC(std::string_view text, std::size_t& ende)
{
    ende = 0;
    std::size_t i = 0;
    const auto leer = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < text.size() && leer(text[i])) ++i;
    std::string c;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) c.push_back(text[i++]);
    int ziffern = 0;
    while (i < text.size() && istZiffer(text[i])) {
        c.push_back(text[i++]);
        ++ziffern;
    }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        std::string bruch;
        while (j < text.size() && istZiffer(text[j])) bruch.push_back(text[j++]);
        // A point counts only with a digit beside it: "5." ends after the point, while "." alone
        // is no number.
        if (ziffern > 0 || !bruch.empty()) {
            c += '.';
            c += bruch;
            ziffern += static_cast<int>(bruch.size());
            i = j;
        }
    }
    // ende is still 0 here, even after blanks or a sign, which is how callers tell "no number"
    // from a real zero.
    if (ziffern == 0) return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp.push_back(text[j++]);
        const std::size_t start = j;
        while (j < text.size() && istZiffer(text[j])) exp.push_back(text[j++]);
        // The exponent is taken whole or not at all: "2em" gives 2 with ende at 1.
        if (j > start) {
            c += exp;
            i = j;
        }
    }
    ende = i;
    // A value beyond the double range comes back as an infinity; strtodSingle turns that into an
    // error.
    return strtod_l(c.c_str(), nullptr, cLocale());
}

// Whole refers to the text, not the value: "1.5 " passes, "12 V" and an empty text do not.
bool istGanzeZahl(std::string_view text)
{
    std::size_t ende = 0;
    (void)strtodC(text, ende);
    if (ende == 0) return false;
    const auto leer = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    for (std::size_t i = ende; i < text.size(); ++i) {
        if (!leer(text[i])) return false;
    }
    return true;
}

float strtodSingle(std::string_view text)
{
    const double wert = strtodC(text);
    if (!passtInSingle(wert)) throw Fehler(Meldung::mit1252(MeldungsArt::keinGleitkomma, text));
    return static_cast<float>(wert);
}

// Does not check the number: "1,234,5" becomes "1.234.5", of which strtodC reads 1.234.
std::string kommaZuPunkt(std::string text)
{
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    return text;
}

