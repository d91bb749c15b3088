// Pack values keep every integer digit from 1000 on; below it they are the
// grid's FloatToStrF text, byte for byte.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/text/zahlen.h"

TEST(PackZahl, TausenderBehaltenIhreZiffern)
{
    struct Fall {
        long double wert;
        const char* punkt;
        const char* komma;
    };
    const std::vector<Fall> faelle = {
        {999.95L, "1000.0", "1000,0"},   // rounds up to 1000 under both rules
        {1000.0L, "1000.0", "1000,0"},
        {1234.56L, "1234.6", "1234,6"},
        {1627.5L, "1627.5", "1627,5"},  // four significant digits gave "1628.0"
        {9999.95L, "10000.0", "10000,0"},
        {12345.6L, "12345.6", "12345,6"},
        {16012.5L, "16012.5", "16012,5"},  // four significant digits gave "1.601E4"
        {-1234.5L, "-1234.5", "-1234,5"},
        {1269.36L, "1269.4", "1269,4"},
        {14960.0F, "14960.0", "14960,0"},
        {1e12L, "1000000000000.0", "1000000000000,0"},
        {0.25L, "0.3", "0,3"},
        {-0.04L, "0.0", "0,0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.punkt);
        EXPECT_EQ(packZahl(f.wert, '.'), f.punkt);
        EXPECT_EQ(packZahl(f.wert, ','), f.komma);
    }
}

TEST(PackZahl, UnterTausendWieFloatToStrF)
{
    std::mt19937_64 zufall(17);
    std::uniform_real_distribution<double> exponent(-7.0, 3.0);
    for (int i = 0; i < 100000; ++i) {
        const double d = std::pow(10.0, exponent(zufall)) * (i % 2 ? -1 : 1);
        if (std::fabs(d) >= 999.95) continue;
        ASSERT_EQ(packZahl(d, ','), FloatToStrF(d, 1, ',')) << d;
        ASSERT_EQ(packZahl(static_cast<float>(d), '.'), FloatToStrF(static_cast<float>(d), 1, '.')) << d;
    }
}
