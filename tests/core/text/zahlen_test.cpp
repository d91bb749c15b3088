/*
 * Checks reading and writing of numbers: strict readers that report a message, prefix readers in
 * the manner of C's strtod, the display format with its rounding, and the cell text that must read
 * back bit for bit. Error cases run inside meldungVon, whose result is compared with the expected
 * message or with nullopt for success. Besides fixed tables, random values are compared with
 * independent references: referenzFormat for FloatToStrF and the C library for strtodC. The
 * generators have fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/text/fehler.h"
#include "core/text/umwandlung.h"
#include "core/text/zahlen_lesen.h"
#include "core/text/zahlen_schreiben.h"
#include "tests/core/kernhilfe.h"

namespace {


struct IntFall {
    const char* text;
    std::optional<std::int32_t> wert;  // empty: conversion error
};

TEST(StrToInt, Tabelle)
{
    // Leading spaces are accepted, trailing spaces and tabs are not. The hex prefixes $, x and 0x
    // come after the sign, so "-$10" is -16. Both ends of the 32-bit range are covered, each with
    // its first neighbour outside.
    const std::vector<IntFall> faelle = {
        {"0", 0},
        {"42", 42},
        {"007", 7},
        {"   12", 12},
        {"+5", 5},
        {"-5", -5},
        {"  -17", -17},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$1F", 31},
        {"$ff", 255},
        {"x10", 16},
        {"X10", 16},
        {"0x10", 16},
        {"0X1a", 26},
        {"-$10", -16},
        {"$7FFFFFFF", 2147483647},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"12 ", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"3000.0", std::nullopt},
        {"1,5", std::nullopt},
        {"1e3", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"\t1", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$100000000", std::nullopt},
        {"$G", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("text '") + f.text + "'");
        if (f.wert) {
            EXPECT_EQ(StrToInt(f.text), *f.wert);
            // -99 is not the value of any valid row, so a default returned by mistake shows up
            // here.
            EXPECT_EQ(StrToIntDef(f.text, -99), *f.wert);
        } else {
            // The message quotes the input unchanged, including the trailing space of "12 ".
            EXPECT_EQ(meldungVon([&] { StrToInt(f.text); }),
                      "'" + std::string(f.text) + "' ist kein g\xFCltiger Integerwert");
            EXPECT_EQ(StrToIntDef(f.text, -99), -99);
        }
    }
}

struct FloatFall {
    const char* text;
    char trenner;
    std::optional<long double> wert;
};

TEST(StrToFloat, Tabelle)
{
    // Only the separator passed in counts, and there is no grouping: "1.000,5" fails even with a
    // comma as separator. Spaces are allowed on both sides, unlike in StrToInt. One digit before
    // or after the separator is enough, but an exponent needs digits of its own, and a value too
    // large, such as 1e99999, is an error.
    const std::vector<FloatFall> faelle = {
        {"1.5", '.', 1.5L},
        {"1,5", ',', 1.5L},
        {"1,5", '.', std::nullopt},
        {"1.5", ',', std::nullopt},
        {"  2.5  ", '.', 2.5L},
        {" -2,5", ',', -2.5L},
        {"+3", '.', 3.0L},
        {"7.", '.', 7.0L},
        {".25", '.', 0.25L},
        {",25", ',', 0.25L},
        {"1e3", '.', 1000.0L},
        {"1E-2", '.', 0.01L},
        {"2,5e+2", ',', 250.0L},
        {"1999,9", ',', 1999.9L},
        {"0", '.', 0.0L},
        {"", '.', std::nullopt},
        {"   ", '.', std::nullopt},
        {"-", '.', std::nullopt},
        {".", '.', std::nullopt},
        {"e5", '.', std::nullopt},
        {"1e", '.', std::nullopt},
        {"1e+", '.', std::nullopt},
        {"1.000,5", ',', std::nullopt},
        {"1,000.5", '.', std::nullopt},
        {"1 000", '.', std::nullopt},
        {"1.5x", '.', std::nullopt},
        {"inf", '.', std::nullopt},
        {"nan", '.', std::nullopt},
        {"0x10", '.', std::nullopt},
        {"1e99999", '.', std::nullopt},
        {"1.2.3", '.', std::nullopt},
        {"\t1", '.', std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("text '") + f.text + "' separator " + f.trenner);
        if (f.wert) {
            // Exact equality is intended: "1999,9" has to give the same long double as the literal
            // 1999.9L. Where long double is wider than double, a detour through double would fail
            // here.
            EXPECT_EQ(StrToFloat(f.text, f.trenner), *f.wert);
        } else {
            EXPECT_EQ(meldungVon([&] { StrToFloat(f.text, f.trenner); }),
                      "'" + std::string(f.text) + "' ist kein g\xFCltiger Gleitkommawert");
        }
    }
}

// A number beyond the single range is a conversion error, never an infinity;
// the limit is where rounding to a single would overflow.
TEST(StrToSingle, Bereich)
{
    struct Fall {
        const char* text;
        bool gut;
    };
    // 3.40282356e38 is above FLT_MAX but below the half step to the next value, so it rounds down
    // and is accepted. At the half itself rounding would go up to infinity, so that text is
    // refused. 1e-50 is too small for a single and becomes zero, which is not an error.
    const std::vector<Fall> faelle = {
        {"3.4028234e38", true},
        {"-3.4028234e38", true},
        {"3.40282356e38", true},
        {"340282356779733661637539395458142568448", false},  // exactly the half above FLT_MAX
        {"3.4028236e38", false},
        {"3.5e38", false},
        {"-1e39", false},
        {"1e-50", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        // The check for a finite value runs only if StrToSingle returns; on an error the lambda is
        // left before it and m holds the message.
        const auto m = meldungVon([&] {
            const float v = StrToSingle(f.text, '.');
            EXPECT_TRUE(std::isfinite(v));
        });
        if (f.gut) {
            EXPECT_EQ(m, std::nullopt);
        } else {
            EXPECT_EQ(m, "'" + std::string(f.text) + "' ist kein g\xFCltiger Gleitkommawert");
        }
    }
    EXPECT_EQ(StrToSingle("1,3", ','), 1.3F);
}

TEST(StrtodC, Praefix)
{
    struct Fall {
        const char* text;
        double wert;
    };
    // Reads the longest number at the start and ignores the rest: "-3.25abc" gives -3.25, and
    // "1e+" gives 1 because the exponent has no digits. A text with no number at its start gives
    // 0. Unlike C's strtod, inf, nan and hex forms are not taken, so "0x10" stops after the "0".
    const std::vector<Fall> faelle = {
        {"1.5", 1.5},
        {"1,5", 1.0},
        {"  \t\n\v\f 2.5", 2.5},
        {"-3.25abc", -3.25},
        {"+4", 4.0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1E-2x", 0.01},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"1ex", 1.0},
        {"2.5e+1", 25.0},
        {"", 0.0},
        {"abc", 0.0},
        {".", 0.0},
        {"-", 0.0},
        {"+-1", 0.0},
        {"inf", 0.0},
        {"-infinity", 0.0},
        {"nan", 0.0},
        {"NAN(1)", 0.0},
        {"0x10", 0.0},
        {"0x1p3", 0.0},
        {"1 2", 1.0},
        {"3000.0", 3000.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("text '") + f.text + "'");
        EXPECT_EQ(strtodC(f.text), f.wert);
    }
    // Overflow gives an infinity here and no message; the range check belongs to strtodSingle.
    EXPECT_TRUE(std::isinf(strtodC("1e400")));
}

TEST(StrtodSingle, RundetUeberDoubleUndPrueftBereich)
{
    EXPECT_EQ(strtodSingle("1.3"), 1.3F);
    EXPECT_EQ(strtodSingle("12350"), 12350.0F);
    // The prefix rule of strtodC applies here too: no number means 0, not an error.
    EXPECT_EQ(strtodSingle("junk"), 0.0F);
    // 1e39 still fits a double and only exceeds the single, while 1e400 exceeds the double as
    // well. Both must end in the same message.
    for (const char* t : {"1e39", "-1e39", "1e400"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(meldungVon([&] { strtodSingle(t); }),
                  "'" + std::string(t) + "' ist kein g\xFCltiger Gleitkommawert");
    }
}

// One call of FloatToStrF and its expected text. The rows use float literals, which widen to long
// double without change, so the rounding sees the exact value of the single.
struct FormatFall {
    long double wert;
    int stellen;
    char trenner;
    const char* text;
};

std::string name(const FormatFall& f)
{
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.20Lg, %d places", f.wert, f.stellen);
    return puffer;
}

TEST(FloatToStrF, Beispiele)
{
    // A value keeps four significant digits or the given number of places, whichever is coarser:
    // 1234.56 becomes 1235.0, and 1.23456 at four places becomes 1.2350. From 10000 on, judged
    // after rounding, the exponent form is used, so 9999.6 gives 1E4. A negative value that rounds
    // to zero loses its sign.
    const std::vector<FormatFall> faelle = {
        // one place
        {0.25F, 1, '.', "0.3"},
        {999.96F, 1, '.', "1000.0"},
        {12345.6F, 1, '.', "1.235E4"},
        {-0.04F, 1, '.', "0.0"},
        {23.46F, 1, '.', "23.5"},
        {1.2F, 1, '.', "1.2"},
        {12.34F, 1, '.', "12.3"},
        {9.6F, 1, '.', "9.6"},
        {1234.56F, 1, '.', "1235.0"},
        {20000.0F, 1, '.', "2E4"},
        {99999.9F, 1, '.', "1E5"},
        {9999.4F, 1, '.', "9999.0"},
        {9999.6F, 1, '.', "1E4"},
        {10000.0F, 1, '.', "1E4"},
        {12000.0F, 1, '.', "1.2E4"},
        {1e30F, 1, '.', "1E30"},
        {0.0F, 1, '.', "0.0"},
        {-0.0F, 1, '.', "0.0"},
        {0.04F, 1, '.', "0.0"},
        {0.05F, 1, '.', "0.1"},
        {1e-10F, 1, '.', "0.0"},
        {3000.0F, 1, '.', "3000.0"},
        {52.0F, 1, '.', "52.0"},
        // negative values
        {-1.2F, 1, '.', "-1.2"},
        {-23.46F, 1, '.', "-23.5"},
        {-0.05F, 1, '.', "-0.1"},
        {-12345.6F, 1, '.', "-1.235E4"},
        {-999.96F, 1, '.', "-1000.0"},
        // four places
        {0.25F, 4, '.', "0.2500"},
        {0.0045F, 4, '.', "0.0045"},
        {0.012345F, 4, '.', "0.0123"},
        {1.23456F, 4, '.', "1.2350"},
        {0.0F, 4, '.', "0.0000"},
        {0.00004F, 4, '.', "0.0000"},
        {0.00005F, 4, '.', "0.0000"},  // its single lies below the half
        {0.00006F, 4, '.', "0.0001"},
        {-0.00004F, 4, '.', "0.0000"},
        {-0.0045F, 4, '.', "-0.0045"},
        {123.456F, 4, '.', "123.5000"},
        {12345.6F, 4, '.', "1.235E4"},
        // the locale's separator
        {12.34F, 1, ',', "12,3"},
        {12345.6F, 1, ',', "1,235E4"},
        {0.0045F, 4, ',', "0,0045"},
        {0.0F, 1, ',', "0,0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(name(f));
        EXPECT_EQ(FloatToStrF(f.wert, f.stellen, f.trenner), f.text);
    }
}

// Values whose binary value lies exactly on the half: one rounding, away
// from zero (printf would round to even). Values just off the half round
// by their exact binary value.
TEST(FloatToStrF, ExakteHaelften)
{
    // 12345 has its fifth digit exactly on the half and goes up to 1.235E4, where rounding to even
    // would give 1.234E4. 1002.5 becomes 1003.0 because the four significant digits end before the
    // decimal point.
    const std::vector<FormatFall> faelle = {
        {2.25F, 1, '.', "2.3"},
        {-2.25F, 1, '.', "-2.3"},
        {1.75F, 1, '.', "1.8"},
        {0.125F, 1, '.', "0.1"},  // 0.125 at one place: the digit after is 2
        {0.75F, 1, '.', "0.8"},
        {0.65F, 1, '.', "0.6"},   // single of 0.65 lies below it
        {0.35F, 1, '.', "0.3"},   // single of 0.35 lies below it
        {0.15F, 1, '.', "0.2"},
        {1002.5F, 1, '.', "1003.0"},
        {1001.5F, 1, '.', "1002.0"},
        {-1002.5F, 1, '.', "-1003.0"},
        {12345.0F, 1, '.', "1.235E4"},
        {12365.0F, 1, '.', "1.237E4"},
        {1.0625F, 4, '.', "1.0630"},
        {0.03125F, 4, '.', "0.0313"},
        {0.0625F, 4, '.', "0.0625"},
        {10.125F, 4, '.', "10.1300"},
        {-1.0625F, 4, '.', "-1.0630"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(name(f));
        EXPECT_EQ(FloatToStrF(f.wert, f.stellen, f.trenner), f.text);
    }
}

TEST(IntToStr, Tabelle)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(3000), "3000");
    EXPECT_EQ(IntToStr(-42), "-42");
    // The magnitude 2147483648 does not fit an int32, so simply negating the number before
    // printing would overflow.
    EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
    EXPECT_EQ(IntToStr(1234567), "1234567");
}

TEST(KommaZuPunkt, JedesKomma)
{
    EXPECT_EQ(kommaZuPunkt("1,2,3"), "1.2.3");
    EXPECT_EQ(kommaZuPunkt(""), "");
    EXPECT_EQ(kommaZuPunkt("ohne"), "ohne");
    // The byte 0xE4 next to the commas must pass through unchanged.
    EXPECT_EQ(kommaZuPunkt(",\xE4,"), ".\xE4.");
}

TEST(AlsSingleUndTrunkiere, Grenzen)
{
    EXPECT_EQ(alsSingle(1.5L), 1.5F);
    // The same size of value that is a conversion error when read from text is reported as an
    // overflow here. The literal is split after \xFC because the following b is a hex digit.
    EXPECT_EQ(meldungVon([] { alsSingle(1e39L); }), "Gleitkomma\xFC" "berlauf");
    EXPECT_EQ(meldungVon([] { alsSingle(-1e39L); }), "Gleitkomma\xFC" "berlauf");
    EXPECT_EQ(meldungVon([] { alsSingle(NAN); }), "Ung\xFCltige Gleitkommaoperation");

    // Cuts towards zero, and the range applies to the cut value: 2147483647.9 still gives
    // 2147483647, while 2147483648.0 is refused.
    EXPECT_EQ(trunkiere(1999.9L), 1999);
    EXPECT_EQ(trunkiere(-0.5L), 0);
    EXPECT_EQ(trunkiere(-2.9L), -2);
    EXPECT_EQ(trunkiere(2147483647.9L), 2147483647);
    EXPECT_EQ(trunkiere(-2147483648.9L), INT32_MIN);
    EXPECT_EQ(meldungVon([] { trunkiere(2147483648.0L); }), "Ung\xFCltige Gleitkommaoperation");
    EXPECT_EQ(meldungVon([] { trunkiere(-2147483649.0L); }), "Ung\xFCltige Gleitkommaoperation");
    EXPECT_EQ(meldungVon([] { trunkiere(INFINITY); }), "Ung\xFCltige Gleitkommaoperation");
}

// The messages as bytes: code page 1252, "ü" 0xFC, "ä" 0xE4, no full stop.
TEST(Meldungen, Bytes)
{
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {meldung::divisionDurchNullFloat, "Gleitkommadivision durch Null"},
        {meldung::ungueltigeOperation, "Ung\xFCltige Gleitkommaoperation"},
        {meldung::divisionDurchNullInt, "Division durch Null"},
        {meldung::ueberlauf, "Gleitkomma\xFC" "berlauf"},
        {meldung::keinInteger("x"), "'x' ist kein g\xFCltiger Integerwert"},
        {meldung::keinGleitkomma("1,5"), "'1,5' ist kein g\xFCltiger Gleitkommawert"},
        {meldung::packtabelleVoll, "Die Packtabelle ist voll: nur die ersten 1000 Packs wurden erzeugt."},
        {meldung::zuVieleZellen,
         "Die Datei enth\xE4lt mehr als 100 Zellen; nur die ersten 100 wurden geladen."},
        {meldung::unvollstaendig, "Der letzte Datensatz ist unvollst\xE4ndig und wurde nicht geladen."},
    };
    for (const auto& [ist, soll] : faelle) {
        SCOPED_TRACE(soll);
        EXPECT_EQ(ist, soll);
    }
    // Index 3 is the byte after "Ung". The cast matters where char is signed, as 0xFC would
    // otherwise compare as -4.
    EXPECT_EQ(static_cast<unsigned char>(meldung::ungueltigeOperation[3]), 0xFCU);
}

}  // namespace

namespace {

// An independent reference for FloatToStrF: the exact decimal digits come
// from printf (glibc prints the exact binary value for enough places), the
// rounding is done on that text.
std::string referenzFormat(float wert, int stellen)
{
    char puffer[128];
    // The sign is left out here and added at the end. The largest single has 39 digits before the
    // point, so with 60 places the text fits the buffer. The smallest nonzero values the test
    // passes in, near 1e-6, need at most 43 places, so nothing is lost.
    std::snprintf(puffer, sizeof puffer, "%.60f", std::fabs(static_cast<double>(wert)));
    std::string text = puffer;
    const std::size_t punkt = text.find('.');
    std::string ziffern = text.substr(0, punkt) + text.substr(punkt + 1);
    const int ganze = static_cast<int>(punkt);  // digit i has the place value 10^(ganze - 1 - i)
    const std::size_t erste = ziffern.find_first_not_of('0');
    // The text for zero, also returned for values that round to zero, and always without a sign.
    const std::string null = "0." + std::string(static_cast<std::size_t>(stellen), '0');
    if (erste == std::string::npos) return null;
    // Power of ten of the first nonzero digit: 3 for 1234.56, and -3 for 0.0045, whose digits are
    // "00045" with one of them before the point.
    const int e = ganze - 1 - static_cast<int>(erste);
    // Power of ten of the last digit kept, the coarser of four significant digits and stellen
    // places. For 12345.6 at one place it is max(4 - 3, -1) = 1, for 0.25 it is max(-1 - 3, -1) =
    // -1.
    const int q = std::max(e - 3, -stellen);
    // For 12345.6 this is 5 - 1 - 1 = 3, so "1234" is kept. It cannot be negative, since q never
    // exceeds ganze - 1, and the 60 printed places make sure that a digit follows it.
    const int letzte = ganze - 1 - q;  // index of the digit at 10^q
    // The rounded value as a decimal integer n, worth n * 10^q.
    std::string n = ziffern.substr(0, static_cast<std::size_t>(letzte) + 1);
    // The digits are exact, so the first one dropped decides alone: 5 or more means at least half,
    // and a half goes away from zero. "1234" followed by 5 becomes "1235".
    if (ziffern[static_cast<std::size_t>(letzte) + 1] >= '5') {
        int k = static_cast<int>(n.size()) - 1;
        while (k >= 0 && n[static_cast<std::size_t>(k)] == '9') n[static_cast<std::size_t>(k--)] = '0';
        // All digits were nines and are now zeros, so the number grows by one digit: 9999.6 goes
        // from "9999" to "0000" to "10000".
        if (k < 0) {
            n.insert(n.begin(), '1');
        } else {
            ++n[static_cast<std::size_t>(k)];
        }
    }
    // Drops leading zeros. If only zeros are left, find_first_not_of gives npos and min turns that
    // into the full length, so n becomes empty. 0.04 at one place keeps "00" and ends this way.
    n.erase(0, std::min(n.find_first_not_of('0'), n.size()));
    if (n.empty()) return null;
    const std::string vorzeichen = wert < 0 ? "-" : "";
    // Taken from the rounded digits and not from e, because a carry can raise it: 9999.6 had e =
    // 3, but "10000" with q = 0 gives 4 and so the exponent form.
    const int exponent = static_cast<int>(n.size()) - 1 + q;
    if (exponent >= 4) {
        std::string m = n.substr(0, 1);
        std::string rest = n.substr(1);
        // Removes trailing zeros. If the rest is all zeros, npos + 1 wraps to 0 and everything
        // goes, which gives "1E4" without a point.
        rest.erase(std::min(rest.find_last_not_of('0') + 1, rest.size()));
        if (!rest.empty()) m += "." + rest;
        return vorzeichen + m + "E" + std::to_string(exponent);
    }
    // Fixed: n * 10^q with exactly stellen places.
    std::string alle = n + std::string(static_cast<std::size_t>(q + stellen), '0');
    // Fills up on the left so that one digit stands before the point: 0.25 at one place has become
    // "3", is padded to "03" and is returned as "0.3".
    if (alle.size() <= static_cast<std::size_t>(stellen)) alle.insert(0, static_cast<std::size_t>(stellen) + 1 - alle.size(), '0');
    return vorzeichen + alle.substr(0, alle.size() - static_cast<std::size_t>(stellen)) + "." +
           alle.substr(alle.size() - static_cast<std::size_t>(stellen));
}

TEST(FloatToStrF, GleichDerReferenzAufZufallswerten)
{
    std::mt19937 rng(20261215U);
    std::uniform_int_distribution<int> ganz(-2000000, 2000000);
    std::uniform_real_distribution<double> exponent(-6.0, 12.0);
    std::vector<float> werte;
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes from 1e-6 to 1e12 reach both the values that round to zero and the exponent
        // form.
        werte.push_back(static_cast<float>(std::pow(10.0, exponent(rng)) * (ganz(rng) < 0 ? -1 : 1)));
        // Decimal texts as typed: many lie near a half.
        werte.push_back(static_cast<float>(ganz(rng)) / 100.0F);
        // Up to five decimals and at most 20 in size, so at four places the fifth decimal often
        // decides the rounding.
        werte.push_back(static_cast<float>(ganz(rng)) / 100000.0F);
        // Exact halves at one and at four places.
        werte.push_back(static_cast<float>(ganz(rng) / 64) + 0.25F);
        // Multiples of 1/32 are exact in binary, and some lie on the half at four places, such as
        // 0.03125.
        werte.push_back(static_cast<float>(ganz(rng) % 1000) / 32.0F);
    }
    int fehler = 0;
    for (const float w : werte) {
        for (const int stellen : {1, 4}) {
            const std::string soll = referenzFormat(w, stellen);
            if (FloatToStrF(w, stellen, '.') != soll) {
                ADD_FAILURE() << "value " << std::hexfloat << w << std::defaultfloat << " (" << w << "), " << stellen
                              << " places: '" << FloatToStrF(w, stellen, '.') << "' instead of '" << soll << "'";
                // Gives up at the eleventh failure, so that a general error does not flood the
                // output.
                if (++fehler > 10) return;
            }
        }
    }
}

}  // namespace

namespace {

// strtodC must agree with the C library's strtod in the C locale on every
// decimal text; only hexadecimal forms (which strtod would take) read as
// the "0" in front of the x.
TEST(StrtodC, GleichDemCStrtodAufZufallstexten)
{
    // Weighted towards the characters that form or break a number. It contains no i or n, so
    // strtod cannot read inf or nan here, which strtodC would read as 0.
    const std::string alphabet = " \t+-.eE0123456789,xa";
    std::mt19937 rng(4711U);
    std::uniform_int_distribution<std::size_t> zeichen(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> laenge(0, 12);
    int fehler = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        for (int n = laenge(rng); n > 0; --n) text.push_back(alphabet[zeichen(rng)]);
        double soll = std::strtod(text.c_str(), nullptr);
        std::size_t p = text.find_first_not_of(" \t");
        bool negativ = false;
        // Steps over one sign and remembers a minus. After a lone sign p equals text.size(), a
        // position that compare below still accepts.
        if (p != std::string::npos && (text[p] == '+' || text[p] == '-')) negativ = text[p++] == '-';
        // strtod takes the hex form only if something usable follows the x. For a bare "0x" it
        // reads the "0" itself, so the expected value needs no correction.
        if (p != std::string::npos && text.compare(p, 2, "0x") == 0 && p + 2 < text.size() &&
            (std::isxdigit(static_cast<unsigned char>(text[p + 2])) != 0 || text[p + 2] == '.')) {
            soll = negativ ? -0.0 : 0.0;
        }
        const double ist = strtodC(text);
        // 0.0 and -0.0 compare equal, so the sign is checked separately: "-0" and "-0x1" must both
        // give -0.0.
        if (ist != soll || std::signbit(ist) != std::signbit(soll)) {
            ADD_FAILURE() << "'" << text << "': " << ist << " instead of " << soll;
            if (++fehler > 10) return;
        }
    }
}

}  // namespace

TEST(IstGanzeZahl, EineZahlMitLeerzeichenDrumherum)
{
    struct Fall {
        const char* text;
        bool ganz;
    };
    // True if the whole text is one decimal number, fractions included, with blanks, tabs or a
    // carriage return around it. "12 g" and "1e" are false here, although strtodC reads 12 and 1
    // from them.
    const std::vector<Fall> faelle = {
        {"1.5", true},   {" 1.5 ", true}, {"\t-2e3\r", true}, {"+.5", true},  {"5.", true},   {"1e", false},
        {"1e+", false},  {"", false},     {" ", false},       {"abc", false}, {"12 g", false}, {"1 2", false},
        {"1,5", false},  {".", false},    {"-", false},       {"inf", false}, {"nan", false}, {"0x10", false},
        {"1.5.2", false}, {"3000.0", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("text '") + f.text + "'");
        EXPECT_EQ(istGanzeZahl(f.text), f.ganz);
    }
}

// The file's number text: unchanged where it keeps the value, else the
// shortest text that keeps it exactly.
TEST(ZellZahl, BehaeltDenWertBitgenau)
{
    struct Fall {
        float wert;
        int stellen;
        const char* text;
    };
    // 52.0 and 2E4 are the display format, which loses nothing there. 5.49 at one place would read
    // back as 5.5 and 12345 as 12350, so those get their shortest exact text. 123456789 is stored
    // as 123456792, and eight digits are enough to find that single again, hence 123456790.0.
    const std::vector<Fall> faelle = {
        {52.0F, 1, "52.0"},      {1.2F, 1, "1.2"},           {0.0045F, 4, "0.0045"},    {20000.0F, 1, "2E4"},
        {5.49F, 1, "5.49"},      {52.35F, 1, "52.35"},       {12345.0F, 1, "12345.0"},  {12345.6F, 1, "12345.6"},
        {0.25F, 1, "0.25"},      {-0.04F, 1, "-0.04"},       {-0.0F, 1, "-0.0"},        {0.012345F, 4, "0.012345"},
        {1e-9F, 1, "1E-9"},      {0.00001F, 1, "0.00001"},   {1e15F, 1, "1E15"},        {123456789.0F, 1, "123456790.0"},
        {3.4028235e38F, 1, "3.4028235E38"}, {-3.4028235e38F, 1, "-3.4028235E38"},      {1e-45F, 1, "1E-45"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const std::string text = zellZahl(f.wert, f.stellen, '.');
        EXPECT_EQ(text, f.text);
        // Compares bits because == would accept 0.0 for -0.0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(strtodSingle(text)), std::bit_cast<std::uint32_t>(f.wert));
    }
    EXPECT_EQ(zellZahl(5.49F, 1, ','), "5,49");
    // The bare shortest text has no ".0" for whole values, unlike the cell text 12345.0 above.
    EXPECT_EQ(kuerzesterText(12.0F), "12");
    EXPECT_EQ(kuerzesterText(0.0F), "0");
}

TEST(ZellZahl, ZufallswerteLesenSichExaktZurueck)
{
    std::mt19937 zufall(7);
    // Draws from all 32-bit patterns, so tiny subnormal values and huge ones turn up as well as
    // ordinary numbers.
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 200000; ++i) {
        const float wert = std::bit_cast<float>(bits(zufall));
        // Patterns with all exponent bits set are infinities or NaN, which have no number text to
        // read back.
        if (!std::isfinite(wert)) continue;
        // Alternates between one and four places so that both display formats go through the round
        // trip.
        const std::string text = zellZahl(wert, i % 2 == 0 ? 1 : 4, '.');
        ASSERT_EQ(std::bit_cast<std::uint32_t>(strtodSingle(text)), std::bit_cast<std::uint32_t>(wert)) << text;
    }
}
