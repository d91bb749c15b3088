/*
 * Checks the table columns that come from a pack's flight: their sort order, conditions, Pareto
 * front, CSV text and tooltip. Three tests start from a Bestand, which generates packs at 20 A
 * from five cells whose flights end in different ways. The view it hands out carries the rows in
 * packs and the flight results in fluege, and a flight column needs both, since it is empty
 * without the results. The tooltip test sets up its flight results by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flug/flug.h"
#include "core/flug/flugtexte.h"
#include "core/tabelle/bedingungen.h"
#include "core/tabelle/csv.h"
#include "core/tabelle/packwerte.h"
#include "core/tabelle/pareto.h"
#include "core/zellbestand.h"

namespace {

zelle zelleMit(const char* name, const char* typ, float u, std::int32_t mah, float ri, float gramm, float idauer,
               float ikurz)
{
    zelle z;
    z.setName(name);
    z.setAkkutyp(typ);
    z.setSpannung(u);
    z.setKapazitaet(mah);
    z.setRi(ri);
    z.setGewicht(gramm);
    z.setMaxStromDauer(idauer);
    z.setMaxStromKurz(ikurz);
    z.setPreis(3.0F);
    z.setAnbieter("Laden");
    return z;
}

// Four cells, each ended by another limit at 20 A, and one that flies 24 h.
std::vector<zelle> zellen()
{
    return {
        zelleMit("Strom", "LiPo", 3.7F, 5000, 0.002F, 100.0F, 30.0F, 15.0F),     // 20 A over Ikurz 15: at once
        zelleMit("Warm", "NiMH", 1.2F, 3000, 0.01F, 20.0F, 40.0F, 80.0F),         // 60 °C after minutes
        zelleMit("Leer", "NiMH", 1.2F, 2000, 0.001F, 60.0F, 40.0F, 80.0F),       // charge gone after 6 min
        zelleMit("Sack", "NiMH", 1.2F, 3000, 0.02F, 60.0F, 40.0F, 80.0F),        // 0.9 V after seconds
        zelleMit("Ewig", "andere", 2.0F, 2000000, 0.0F, 60.0F, 40.0F, 80.0F),     // 100 h of charge
    };
}

// Cells must go in before generieren, which builds the packs from them for 1 to 4 V at 20 A. The
// checks that call packWert with 20 rely on this current.
struct Bestand {
    Zellbestand b;
    Bestand()
    {
        b.zellenUebernehmen(zellen());
        b.generieren(Generierung(1, 4, 20));
    }
};

std::vector<std::string> spalteText(const PackAnsicht& a, int spalte, Sprache sprache = Sprache::deutsch)
{
    std::vector<std::string> aus;
    for (int z = 0; z < a.zeilen(); ++z) aus.push_back(a.text(z, spalte, ',', sprache));
    return aus;
}

TEST(FlugSpalten, GrenzeSortiertNachDerListeLeereZuletzt)
{
    Bestand x;
    const TypFilter alle{true, true, true, true};
    const PackAnsicht vorher = x.b.ansicht(alle);
    x.b.sortieren(spalteGrenze);
    const PackAnsicht a = x.b.ansicht(alle);
    // Sorting moves the packs, not the flights: the same store.
    EXPECT_EQ(a.fluege.get(), vorher.fluege.get());
    // Dropping only neighbouring repeats makes this a check of grouping as well: a limit whose
    // rows lay in two places would appear twice in the list. The expected umlaut is the single
    // byte E4, not UTF-8.
    std::vector<std::string> grenzen = spalteText(a, spalteGrenze);
    grenzen.erase(std::unique(grenzen.begin(), grenzen.end()), grenzen.end());
    EXPECT_EQ(grenzen, (std::vector<std::string>{"Spannung", "Kapazit\xE4t", "Temperatur", "Strom", ""}));
    // The same view is read in English without a new sort, so the order follows the fixed list of
    // limits and not the alphabet of either language.
    std::vector<std::string> limits = spalteText(a, spalteGrenze, Sprache::englisch);
    limits.erase(std::unique(limits.begin(), limits.end()), limits.end());
    EXPECT_EQ(limits, (std::vector<std::string>{"Voltage", "Capacity", "Temperature", "Current", ""}));

    x.b.sortieren(spalteFlugzeit);
    const PackAnsicht f = x.b.ansicht(alle);
    for (int z = 1; z < f.zeilen(); ++z) {
        // packWert returns an optional, and an empty one compares below any number, so an empty
        // row after a filled one would fail here too.
        EXPECT_LE(packWert(f.packs[z - 1], spalteFlugzeit, 20, {}, f.fluege.get()),
                  packWert(f.packs[z], spalteFlugzeit, 20, {}, f.fluege.get()));
    }
    // 2000 Ah at 20 A would last 100 h, but the flight stops at 24 h, which is 24 x 60 = 1440 min
    // and the longest here.
    EXPECT_EQ(f.text(f.zeilen() - 1, spalteFlugzeit, ','), "1440,0");
}

TEST(FlugSpalten, BedingungenUndBestePacks)
{
    Bestand x;
    const PackAnsicht a = x.b.ansicht({true, true, true, true});
    std::string grund;
    const auto flugzeit = bedingungLesen("Flugzeit >= 6", Sprache::deutsch, grund);
    const auto rest = bedingungLesen("Rest[%]>=20", Sprache::deutsch, grund);
    ASSERT_TRUE(flugzeit && rest) << grund;
    const PackAnsicht lang = nurErfuellende(a, std::vector<Bedingung>{*flugzeit});
    ASSERT_GT(lang.zeilen(), 0);
    for (int z = 0; z < lang.zeilen(); ++z) {
        EXPECT_NE(lang.packs[static_cast<std::size_t>(z)].getName(), "Sack");
        EXPECT_NE(lang.packs[static_cast<std::size_t>(z)].getName(), "Strom");
    }
    // Every flight but the 24 h one ends empty or nearly: Rest >= 20 keeps
    // those that stopped early (sag, current) and the 24 h one.
    const PackAnsicht voll = nurErfuellende(a, std::vector<Bedingung>{*rest});
    for (int z = 0; z < voll.zeilen(); ++z) EXPECT_NE(voll.packs[static_cast<std::size_t>(z)].getName(), "Leer");
    // Longer and cooler is better: the 24 h pack at 25 °C beats all.
    const std::vector<int> front = paretoFront(a, spalteFlugzeit, spalteTmax);
    ASSERT_FALSE(front.empty());
    for (const int z : front) EXPECT_EQ(a.packs[static_cast<std::size_t>(z)].getName(), "Ewig");
}

TEST(FlugSpalten, CsvTraegtDieSpaltenInDerSprache)
{
    Bestand x;
    PackAnsicht a = x.b.ansicht({true, true, true, true});
    // No sort has run, so the first row is a pack of the first cell, Strom. Its flight ends at
    // once, which gives 0.0 min with 100.0 % left.
    a.packs.resize(1);
    const std::vector<int> spalten = {0, spalteFlugzeit, spalteGrenze, spalteRest, spalteUmin, spalteTmax};
    const std::string de = packsAlsCsv(a, spalten, ',', Sprache::deutsch);
    // A decimal comma switches the field separator to a semicolon, which keeps the two apart. The
    // literal is split before C because C is a hex digit and would be read into the escape. The
    // degree sign is two UTF-8 bytes here but a single byte in the tooltip.
    EXPECT_NE(de.find("Name;Flugzeit[min];Grenze;Rest[%];Umin[V];Tmax[\xC2\xB0" "C]\r\n"), std::string::npos) << de;
    EXPECT_NE(de.find("Strom;0,0;Strom;100,0;"), std::string::npos) << de;
    const std::string en = packsAlsCsv(a, spalten, '.', Sprache::englisch);
    EXPECT_NE(en.find("Name,Flight time[min],Limit,Left[%],Umin[V],Tmax[\xC2\xB0" "C]\r\n"), std::string::npos) << en;
    EXPECT_NE(en.find("Strom,0.0,Current,100.0,"), std::string::npos) << en;
}

TEST(FlugSpalten, OhneFluegeLeer)
{
    const zelle p = zellen()[0];
    // The flight store is the last argument and is left out here: the value is then empty, not 0.
    EXPECT_FALSE(packWert(p, spalteFlugzeit, 20, {}).has_value());
    EXPECT_EQ(packWertText(p, spalteGrenze, 20, {}, ','), "");
}

TEST(FlugSpalten, GrenzeTooltip)
{
    struct Fall {
        FlugGrenze grenze;
        double wert, zeit;
        std::string deutsch, englisch;
    };
    // zeit is in seconds and the text in minutes: 312 / 60 = 5.2. The last case checks rounding, 3
    // / 60 = 0.05 to 0.1 and 0.905 V to 0.91. wert is in the unit of its limit and does not appear
    // for the capacity.
    const std::vector<Fall> faelle = {
        {FlugGrenze::spannung, 3.0, 312, "Spannung: 3,00 V je Zelle nach 5,2 min",
         "Voltage: 3.00 V per cell after 5.2 min"},
        {FlugGrenze::kapazitaet, 0, 360, "Kapazit\xE4t: leer nach 6,0 min", "Capacity: empty after 6.0 min"},
        {FlugGrenze::temperatur, 60, 246, "Temperatur: 60,0 \xB0" "C nach 4,1 min",
         "Temperature: 60.0 \xB0" "C after 4.1 min"},
        {FlugGrenze::strom, 45, 12, "Strom: 45,0 A je Zelle nach 0,2 min", "Current: 45.0 A per cell after 0.2 min"},
        {FlugGrenze::spannung, 0.905, 3, "Spannung: 0,91 V je Zelle nach 0,1 min",
         "Voltage: 0.91 V per cell after 0.1 min"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.deutsch);
        FlugErgebnis e;
        e.grenze = f.grenze;
        e.grenzWert = f.wert;
        e.grenzZeit = f.zeit;
        EXPECT_EQ(grenzeTooltip(e, Sprache::deutsch, ','), f.deutsch);
        EXPECT_EQ(grenzeTooltip(e, Sprache::englisch, '.'), f.englisch);
    }
    // A default result names no limit, so the text stays empty.
    EXPECT_EQ(grenzeTooltip(FlugErgebnis{}, Sprache::deutsch, ','), "");
}

}  // namespace
