#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/tabelle/csv.h"
#include "core/packs/generierung.h"
#include "core/tabelle/packwerte.h"
#include "core/text/zahlen.h"
#include "core/zellbestand.h"
#include "core/zellen/zelldatei.h"
#include "core/zellen/zelle.h"
#include "tests/core/kernhilfe.h"

namespace {

std::vector<zelle> beispielZellen()
{
    std::ifstream datei(ZELLOMAT_BEISPIELDATEI, std::ios::binary);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    return zelldateiLesen(inhalt.str(), '.').zellen;
}

std::vector<zelle> zufallsZellen(std::mt19937& zufall)
{
    std::uniform_real_distribution<float> spannung(0.9F, 4.3F), ri(0.0005F, 0.05F), gewicht(5.0F, 200.0F),
        strom(1.0F, 60.0F);
    std::uniform_int_distribution<int> kapazitaet(100, 10000);
    std::vector<zelle> zellen(20);
    for (auto& z : zellen) {
        z.setName("Z");
        z.setSpannung(spannung(zufall));
        z.setRi(ri(zufall));
        z.setGewicht(gewicht(zufall));
        z.setMaxStromDauer(strom(zufall));
        z.setMaxStromKurz(strom(zufall));
        z.setKapazitaet(kapazitaet(zufall));
        z.setPreis(gewicht(zufall));
        z.setAkkutyp("LiPo");
    }
    return zellen;
}

std::vector<zelle> generiere(const std::vector<zelle>& zellen, const Generierung& eingabe)
{
    std::vector<zelle> packs(maxPacks);
    std::int32_t anzahl = 0;
    packsGenerieren(zellen, eingabe, packs, anzahl);
    packs.resize(static_cast<std::size_t>(anzahl));
    return packs;
}

// Every text of every column as the CSV export writes them.
std::string alleTexte(const std::vector<zelle>& packs, const Generierung& eingabe)
{
    PackAnsicht a;
    a.packs = packs;
    a.maxStrom = eingabe.maxStrom;
    a.annahmen = eingabe.annahmen;
    std::vector<int> spalten;
    for (int s = 0; s < spaltenGesamt; ++s) spalten.push_back(s);
    return packsAlsCsv(a, spalten, ',');
}

}  // namespace

// Both pack assumptions at 0 (also -0): every pack is bit for bit what the
// bare cells give, with weight m x s x p and resistance Ri / p x s formed in
// extended precision.
TEST(Annahmen, NullGibtDieZellenBitGenau)
{
    std::mt19937 zufall(18);
    std::vector<std::vector<zelle>> tabellen = {beispielZellen()};
    ASSERT_GT(tabellen[0].size(), 5U);
    for (int i = 0; i < 10; ++i) tabellen.push_back(zufallsZellen(zufall));
    Annahmen minusNull;
    minusNull.verbindungMilliohm = -0.0;
    minusNull.zusatzGewichtGramm = -0.0;
    for (std::size_t t = 0; t < tabellen.size(); ++t) {
        for (const std::int32_t strom : {1, 10, 37}) {
            SCOPED_TRACE("table " + std::to_string(t) + ", " + std::to_string(strom) + " A");
            const Generierung ohne(4, 30, strom);
            const auto packs = generiere(tabellen[t], ohne);
            ASSERT_FALSE(packs.empty());
            EXPECT_EQ(generiere(tabellen[t], Generierung(4, 30, strom, minusNull)), packs);
            EXPECT_EQ(alleTexte(packs, Generierung(4, 30, strom, minusNull)), alleTexte(packs, ohne));
            for (const zelle& p : packs) {
                const auto sp = schaltungLesen(p.getSchaltung());
                ASSERT_TRUE(sp.has_value());
                const auto sL = static_cast<long double>(sp->first), pL = static_cast<long double>(sp->second);
                // Any cell of the table with these values gives the same pack.
                bool passt = false;
                for (const zelle& k : tabellen[t]) {
                    passt = passt ||
                            (p.getGewicht() == alsSingle(static_cast<long double>(k.getGewicht()) * sL * pL) &&
                             p.getRi() == alsSingle(static_cast<long double>(k.getRi()) / pL * sL) &&
                             p.getKapazitaet() == k.getKapazitaet() * sp->second && p.getName() == k.getName());
                }
                EXPECT_TRUE(passt) << p.getName() << " " << p.getSchaltung();
            }
        }
    }
}

// A 3.7 V cell of 0.01 Ohm, 50 g, 2000 mAh and 10 A as 3s2p at 20 A.
// Connections of 2 mOhm: ri = 0.01 / 2 x 3 + 2 x 0.002 = 0.019 Ohm.
// 3 g per cell: Gewicht = 6 x (50 + 3) = 318 g; Erwärmung keeps the cells'
// own 300 g.
TEST(Annahmen, VonHandGerechnet)
{
    zelle z;
    z.setName("Hand");
    z.setSpannung(3.7F);
    z.setRi(0.01F);
    z.setGewicht(50.0F);
    z.setKapazitaet(2000);
    z.setMaxStromDauer(10.0F);
    z.setMaxStromKurz(20.0F);
    z.setPreis(4.0F);
    z.setAkkutyp("LiPo");

    struct Fall {
        const char* name;
        double milliohm, gramm;
        // Gewicht, Ulast, then Energie to Reserve.
        std::vector<std::string> erwartet;
    };
    const std::vector<Fall> faelle = {
        // ri 0.015: Ulast 11.1 - 0.3 = 10.8 V; Leistung 216 W; Verlust 6 W;
        // Wirkungsgrad 97.3 %; Erwärmung 20 x 0.015 x 4000 x 3.6 / 300 = 14.4 K.
        {"ohne", 0, 0, {"300.0", "10.8", "44.4", "148.0", "216.0", "6.0", "97.3", "14.4", "0.0"}},
        // Ulast 11.1 - 0.38 = 10.72 V; Leistung 214.4 W; Verlust 400 x 0.019
        // = 7.6 W; Wirkungsgrad 96.58 %; Energiedichte 44.4 / 318 x 1000 =
        // 139.6 Wh/kg. Erwärmung stays 14.4 K: the connections' 4 mΩ heat
        // the connections, not the cells.
        {"beide", 2, 3, {"318.0", "10.7", "44.4", "139.6", "214.4", "7.6", "96.6", "14.4", "0.0"}},
        {"nurVerbindung", 2, 0, {"300.0", "10.7", "44.4", "148.0", "214.4", "7.6", "96.6", "14.4", "0.0"}},
        {"nurGewicht", 0, 3, {"318.0", "10.8", "44.4", "139.6", "216.0", "6.0", "97.3", "14.4", "0.0"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Annahmen a;
        a.verbindungMilliohm = f.milliohm;
        a.zusatzGewichtGramm = f.gramm;
        const Generierung eingabe(11, 12, 20, a);
        const auto packs = generiere({z}, eingabe);
        ASSERT_EQ(packs.size(), 1U);
        ASSERT_EQ(packs[0].getSchaltung(), "3s2p");
        PackAnsicht ansicht;
        ansicht.packs = packs;
        ansicht.maxStrom = 20;
        ansicht.annahmen = a;
        std::vector<std::string> ist = {ansicht.text(0, spalteGewicht, '.'), ansicht.text(0, spalteUlast, '.')};
        for (int s = spalteEnergie; s <= spalteReserve; ++s) ist.push_back(ansicht.text(0, s, '.'));
        EXPECT_EQ(ist, f.erwartet);
    }
}

// One cell in series has no connection between series groups.
TEST(Annahmen, EineReiheOhneVerbindung)
{
    zelle z;
    z.setName("Solo");
    z.setSpannung(12.0F);
    z.setRi(0.02F);
    z.setGewicht(100.0F);
    z.setKapazitaet(1000);
    z.setMaxStromDauer(10.0F);
    Annahmen a;
    a.verbindungMilliohm = 5;
    const auto mit = generiere({z}, Generierung(12, 12, 10, a));
    const auto ohne = generiere({z}, Generierung(12, 12, 10));
    ASSERT_EQ(mit.size(), 1U);
    EXPECT_EQ(mit[0].getSchaltung(), "1s1p");
    EXPECT_EQ(mit, ohne);
}
