/*
 * Checks that the number computed for a table cell is the very double you get by reading the
 * cell's shown text back. For single values gleichWieText has packZahl write the text and ausText
 * parse it, then compares the bits with gerundetWieAngezeigt. Fixed edge cases and random values
 * take that path; whole PackAnsicht tables go through the same comparison with angezeigterWert,
 * where an empty field has to mean no value.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/tabelle/anzeigewert.h"
#include "core/text/spalten.h"
#include "core/text/zahlen.h"
#include "core/zellbestand.h"
#include "tests/core/kernhilfe.h"

namespace {

// The reference: the text the grid shows, read back.
std::optional<double> ausText(const std::string& text)
{
    // An empty field must stay distinct from 0, so it gives nullopt, as does text with anything
    // left over after the number.
    if (text.empty()) return std::nullopt;
    double wert = 0;
    const char* ende = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), ende, wert, std::chars_format::general);
    if (ec != std::errc() || p != ende) return std::nullopt;
    return wert;
}

std::uint64_t bits(double d) { return std::bit_cast<std::uint64_t>(d); }

void gleichWieText(long double x)
{
    // The point is required: from_chars ignores the locale and would stop at a decimal comma.
    const std::string text = packZahl(x, '.');
    const double erwartet = *ausText(text);
    const double ist = gerundetWieAngezeigt(x);
    // Compares bits because == treats 0.0 and -0.0 as equal. The text for -0.04 is "0.0", so a
    // result of -0.0 has to fail.
    ASSERT_EQ(bits(ist), bits(erwartet)) << "value " << static_cast<double>(x) << " text " << text << " gives " << ist;
}

}  // namespace

TEST(Anzeigewert, GrenzfaelleWieDerText)
{
    const std::vector<long double> werte = {
        0.0L, -0.0L, 1e-7L, -1e-7L, 0.04L, -0.04L, 0.05L, -0.05L, 0.05F, 0.25L, 0.75L, -0.25L, 1.25L, 2.5L,
        0.15F, 0.35F, 99.95L, 99.95F, 999.95L, 999.95F, 999.96L, 1000.0L, 1234.5L, 1235.5L, 9999.5L, 9999.4L,
        9999.95L, 10000.0L, 12345.6L, 12345.0L, 12355.0L, 99995.0L, 99994.999L, 1.5e7L, 123456789.0L, 1e21L,
        4.4e22L, 1e25L, 3.4e38L, -12345.6L, 1.0L / 3, 2.0L / 3, 0.1L, 0.1F, 0.2F, 9.6F, 11.1F * 10};
    for (const long double x : werte) gleichWieText(x);
    // Every tie of tenths, below 1000 and far above it.
    for (int m = -40000; m <= 40000; ++m) {
        gleichWieText(static_cast<long double>(m) / 4);
        gleichWieText(static_cast<long double>(m) + 0.5L);
        gleichWieText(static_cast<long double>(m) * 10 + 5);
        gleichWieText(static_cast<long double>(m) * 1000003 + 0.25L);
        // Near 4e16 doubles lie 8 apart, while a 64-bit significand still holds a fraction there,
        // so the tenths exist only in the argument.
        gleichWieText(static_cast<long double>(m) * 1e12L + 0.05L);
    }
}

TEST(Anzeigewert, ZufallWieDerText)
{
    std::mt19937_64 zufall(4711);
    std::uniform_real_distribution<double> exponent(-8.0, 12.0);
    std::uniform_int_distribution<std::uint64_t> roh;
    for (int i = 0; i < 200000; ++i) {
        const double d = std::pow(10.0, exponent(zufall)) * (i % 2 ? -1 : 1);
        gleichWieText(d);
        gleichWieText(static_cast<float>(d));
        // An extended value with all 64 bits of its significand set at random.
        long double l = d;
        // In the x87 format the low eight bytes are the significand, and its top bit must be set
        // for a normal number. The copy leaves sign and exponent as they came from d.
        std::uint64_t mantisse = roh(zufall) | (1ULL << 63);
        std::memcpy(&l, &mantisse, sizeof mantisse);
        gleichWieText(l);
    }
}

TEST(Anzeigewert, AnsichtWieDerText)
{
    // Every number column of random packs, with a zero divisor that stops
    // the view partway, against the shown text.
    std::mt19937 zufall(99);
    std::uniform_int_distribution<int> stufe(0, 9);
    const std::vector<float> zahlen = {0.0F, -0.0F, 0.05F, 0.25F, 1.2F, 3.7F, 11.1F, 999.95F, 12345.6F, 0.006F};
    for (int runde = 0; runde < 30; ++runde) {
        PackAnsicht a;
        a.maxStrom = runde % 10 == 0 ? 0 : runde;
        a.annahmen.waerme[Chemie::niMH] = 880.0;
        for (int i = 0; i < 50; ++i) {
            // Digits on purpose: ausText would read this name as 123, yet the name column must
            // give no value.
            zelle p;
            p.setName("123");
            p.setSchaltung("3s2p");
            p.setAkkutyp(i % 2 ? "NiMH" : "LiPo");
            // Every third round can draw capacity 0, which empties the price per Ah; otherwise it
            // is 100 to 1000 mAh.
            p.setKapazitaet(stufe(zufall) == 0 && runde % 3 == 0 ? 0 : 100 * (1 + stufe(zufall)));
            p.setGewicht(zahlen[static_cast<std::size_t>(stufe(zufall))]);
            p.setSpannung(zahlen[static_cast<std::size_t>(stufe(zufall))]);
            p.setRi(zahlen[static_cast<std::size_t>(stufe(zufall))] / 10);
            p.setMaxStromDauer(zahlen[static_cast<std::size_t>(stufe(zufall))]);
            p.setMaxStromKurz(zahlen[static_cast<std::size_t>(stufe(zufall))]);
            p.setPreis(zahlen[static_cast<std::size_t>(stufe(zufall))]);
            a.packs.push_back(p);
        }
        for (int z = 0; z < a.zeilen(); ++z) {
            // Starts after Name and Schaltung, which are text and have no number to compare.
            for (int s = 2; s < spaltenGesamt; ++s) {
                if (s == spalteAnbieter) continue;
                SCOPED_TRACE("round " + std::to_string(runde) + " row " + std::to_string(z) + " column " +
                             std::to_string(s));
                const std::optional<double> erwartet = ausText(a.text(z, s, '.'));
                const auto ist = angezeigterWert(a, z, s);
                // Presence is asserted first, so both optionals hold a value when they are
                // dereferenced below.
                ASSERT_EQ(ist.has_value(), erwartet.has_value());
                if (ist) {
                    ASSERT_EQ(bits(*ist), bits(*erwartet));
                }
            }
        }
        // Text columns carry no number, even where the text reads as one.
        EXPECT_EQ(angezeigterWert(a, 0, spalteName), std::nullopt);
        EXPECT_EQ(angezeigterWert(a, -1, spalteGewicht), std::nullopt);
        EXPECT_EQ(angezeigterWert(a, a.zeilen(), spalteGewicht), std::nullopt);
    }
}
