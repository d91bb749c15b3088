// The document: the cell commands' table rules and what the grid shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/zellbestand.h"
#include "tests/core/kernhilfe.h"
#include "testhilfen/testzelle.h"

namespace {

// Type and capacity are the open values because the pack view filters by the one and needs the
// other for its price per Ah; the rest stays fixed.
zelle zelleMit(const std::string& name, const std::string& typ = "NiMH", std::int32_t kapazitaet = 1000)
{
    return testzelle(name, {.gewicht = 20.0F,
                            .spannung = 1.2F,
                            .kapazitaet = kapazitaet,
                            .ri = 0.0F,
                            .maxStromDauer = 10.0F,
                            .maxStromKurz = 0.0F,
                            .preis = 2.0F,
                            .anbieter = "",
                            .typ = typ});
}

// Joins the names without a separator, so with one-letter names a single comparison covers both
// which cells remain and their order.
std::string namen(std::span<const zelle> zellen)
{
    std::string aus;
    for (const zelle& z : zellen) aus += z.getName();
    return aus;
}

}  // namespace

TEST(Zellbestand, LoeschenBehaeltDieReihenfolge)
{
    struct Fall {
        std::int32_t index;
        std::string danach;
    };
    // Index 3 is one past the last cell and -1 lies before the first; both must leave the table as
    // it was.
    for (const Fall& f : std::vector<Fall>{{0, "BC"}, {1, "AC"}, {2, "AB"}, {3, "ABC"}, {-1, "ABC"}}) {
        SCOPED_TRACE(f.index);
        Zellbestand b;
        const std::vector<zelle> drei{zelleMit("A"), zelleMit("B"), zelleMit("C")};
        b.zellenUebernehmen(drei);
        b.zelleLoeschen(f.index);
        EXPECT_EQ(namen(b.zellen()), f.danach);
    }
}

TEST(Zellbestand, ErsetzenBehaeltDieSchaltung)
{
    Zellbestand b;
    zelle alt = zelleMit("A");
    alt.setSchaltung("3s1p");
    b.zellenUebernehmen(std::vector<zelle>{alt});
    // zelleMit sets no circuit, so the "3s1p" found afterwards comes from the cell that was
    // replaced.
    b.zelleErsetzen(0, zelleMit("Neu"));
    EXPECT_EQ(b.zellen()[0].getName(), "Neu");
    EXPECT_EQ(b.zellen()[0].getSchaltung(), "3s1p");
}

TEST(Zellbestand, HoechstensHundertZellen)
{
    Zellbestand b;
    // Five cells over the limit: the surplus is dropped and the table ends up exactly full.
    b.zellenUebernehmen(std::vector<zelle>(maxZellen + 5, zelleMit("x")));
    EXPECT_EQ(b.anzahlZellen(), maxZellen);
    EXPECT_TRUE(b.zellenVoll());
    EXPECT_FALSE(b.zelleAnhaengen(zelleMit("y")));
    EXPECT_EQ(b.anzahlZellen(), maxZellen);
}

TEST(Zellbestand, AnsichtFiltertUndNenntDenErstenNullteiler)
{
    Zellbestand b;
    b.packsUebernehmen(std::vector<zelle>{zelleMit("a", "LiPo"), zelleMit("b", "-"), zelleMit("c", "NiMH", 0),
                                          zelleMit("d", "NiCd")});
    b.generieren(Generierung{8, 12, 10});  // no cells: the pack table is emptied
    EXPECT_EQ(b.anzahlPacks(), 0);

    // The packs are loaded again because generieren has just emptied the table.
    b.packsUebernehmen(std::vector<zelle>{zelleMit("a", "LiPo"), zelleMit("b", "-"), zelleMit("c", "NiMH", 0),
                                          zelleMit("d", "NiCd")});
    const PackAnsicht alle = b.ansicht(TypFilter{});
    // Four packs give three rows, since b with type "-" is not shown. The assertion stops the test
    // before rows 1 and 2 are read.
    ASSERT_EQ(alle.zeilen(), 3);
    EXPECT_EQ(alle.text(0, 0, '.'), "a");
    EXPECT_EQ(alle.text(1, 0, '.'), "c");
    // The pack without capacity has no price per Ah (column 10): that field
    // alone stays empty, and the view names the cell.
    EXPECT_EQ(alle.leer, Meldung::nullWert(MeldungsArt::feldLeer, "c", NullFeld::kapazitaet, {spaltePreisProAh}));
    EXPECT_EQ(alle.text(1, 9, '.'), "2.0");
    EXPECT_EQ(alle.text(1, 10, '.'), "");
    EXPECT_EQ(alle.text(1, 11, '.'), alle.packs[1].getAnbieter());
    EXPECT_EQ(alle.text(2, 0, '.'), "d");

    // With the third flag alone one row is left. It is not c, so there is no empty field to
    // report.
    const PackAnsicht nurLiPo = b.ansicht(TypFilter{false, false, true});
    EXPECT_EQ(nurLiPo.zeilen(), 1);
    EXPECT_FALSE(nurLiPo.leer.has_value());
    // The second argument caps the rows: the same filter gave three above.
    EXPECT_EQ(b.ansicht(TypFilter{}, 1).zeilen(), 1);
}
