/*
 * Checks zelle as a plain value: a new one holds empty texts and zeros, voltages keep single
 * precision, and a copy shares nothing with its source.
 */
#include <gtest/gtest.h>

#include "core/zellen/zelle.h"
#include "tests/core/kernhilfe.h"

TEST(Zelle, NeuIstLeer)
{
    const zelle z;
    EXPECT_EQ(z.getName(), "");
    EXPECT_EQ(z.getAnbieter(), "");
    EXPECT_EQ(z.getAkkutyp(), "");
    EXPECT_EQ(z.getSchaltung(), "");
    EXPECT_EQ(z.getGewicht(), 0.0F);
    EXPECT_EQ(z.getSpannung(), 0.0F);
    EXPECT_EQ(z.getKapazitaet(), 0);
    EXPECT_EQ(z.getRi(), 0.0F);
    EXPECT_EQ(z.getMaxStromDauer(), 0.0F);
    EXPECT_EQ(z.getMaxStromKurz(), 0.0F);
    EXPECT_EQ(z.getPreis(), 0.0F);
}

TEST(Zelle, SpannungWirdAlsSingleGehalten)
{
    zelle z;
    z.setSpannung(1.3F);
    // 1.3 has no exact binary form and the nearest float lies just below it; widening to double is
    // exact, so equality holds.
    EXPECT_EQ(static_cast<double>(z.getSpannung()), 1.2999999523162842);
    EXPECT_LT(static_cast<double>(z.getSpannung()), 1.3);
}

TEST(Zelle, KopieTeiltNichts)
{
    zelle a;
    a.setName("Alpha");
    a.setAnbieter("Laden");
    zelle b = a;
    b.setName("Beta");
    b.setAnbieter("Anderer");
    EXPECT_EQ(a.getName(), "Alpha");
    EXPECT_EQ(a.getAnbieter(), "Laden");
    a = b;
    b.setAkkutyp("LiPo");
    EXPECT_EQ(a.getAkkutyp(), "");
    EXPECT_EQ(a.getName(), "Beta");
}
