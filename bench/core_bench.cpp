// Costs of the core operations at the sizes of the tables: a generation that
// fills the pack table, a sort of 1000 packs in reverse order by every
// column (our key sort and the literal exchange sort), and a 100-cell file.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/csv.h"
#include "core/generierung.h"
#include "core/sortierung.h"
#include "core/zelldatei.h"
#include "core/zelle.h"

namespace {

constexpr std::int32_t strom = 10;

// Every key strictly falls with the index, so each column starts in
// reverse order: the exchange sort's worst case.
std::vector<zelle> umgekehrtePacks()
{
    std::vector<zelle> packs;
    packs.reserve(maxPacks);
    for (int i = 0; i < maxPacks; ++i) {
        const int r = maxPacks - 1 - i;
        char name[32];
        std::snprintf(name, sizeof name, "Zelle %04d", r);
        zelle p;
        p.setName(name);
        p.setAnbieter(std::string("Anbieter ") + name);
        p.setAkkutyp("NiMH");
        p.setSchaltung("7s2p");
        p.setKapazitaet(100000 - 10 * i);
        p.setGewicht(5000.0F - static_cast<float>(i));
        p.setSpannung(50.0F - 0.01F * static_cast<float>(i));
        p.setRi(0.001F * static_cast<float>(i));
        p.setMaxStromDauer(2000.0F - static_cast<float>(i));
        p.setMaxStromKurz(4000.0F - static_cast<float>(i));
        p.setPreis(1000.0F - 0.5F * static_cast<float>(i));
        packs.push_back(p);
    }
    return packs;
}

template <void (*Sort)(std::span<zelle>, int, std::int32_t)>
void sortieren(benchmark::State& state)
{
    const int spalte = static_cast<int>(state.range(0));
    const std::vector<zelle> start = umgekehrtePacks();
    std::vector<zelle> packs;
    for (auto _ : state) {
        state.PauseTiming();
        packs = start;
        state.ResumeTiming();
        Sort(packs, spalte, strom);
        benchmark::DoNotOptimize(packs.data());
    }
}

void spalten(benchmark::internal::Benchmark* b)
{
    for (int s = 0; s < 12; ++s) {
        if (s != 1) b->Arg(s);
    }
}

void BM_PacksSortieren(benchmark::State& state) { sortieren<packsSortieren>(state); }
void BM_PacksTauschSortieren(benchmark::State& state) { sortieren<packsTauschSortieren>(state); }
BENCHMARK(BM_PacksSortieren)->Apply(spalten)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PacksTauschSortieren)->Apply(spalten)->Unit(benchmark::kMicrosecond);

// Three cells of 0.1 V over 8 to 48 V would make 1203 packs: the table fills.
void BM_GenerierungFuelltTabelle(benchmark::State& state)
{
    zelle z;
    z.setName("Winzling");
    z.setGewicht(1.0F);
    z.setSpannung(0.1F);
    z.setKapazitaet(100);
    z.setRi(0.001F);
    z.setMaxStromDauer(10.0F);
    z.setMaxStromKurz(20.0F);
    z.setPreis(0.5F);
    z.setAnbieter("Versand");
    z.setAkkutyp("NiCd");
    const std::vector<zelle> zellen(3, z);
    PackTabelle packs{};
    for (auto _ : state) {
        std::int32_t anzahl = 0;
        const bool voll = packsGenerieren(zellen, Generierung{8, 48, strom}, packs, anzahl);
        benchmark::DoNotOptimize(voll);
        if (anzahl != maxPacks) state.SkipWithError("table not filled");
    }
}
BENCHMARK(BM_GenerierungFuelltTabelle)->Unit(benchmark::kMicrosecond);

std::vector<zelle> hundertZellen()
{
    std::vector<zelle> zellen;
    for (int i = 0; i < maxZellen; ++i) {
        zelle z;
        z.setName("Testzelle " + std::to_string(3000 + i));
        z.setGewicht(52.0F + static_cast<float>(i));
        z.setSpannung(1.2F);
        z.setKapazitaet(3000 + i);
        z.setRi(0.0045F);
        z.setMaxStromDauer(30.0F);
        z.setMaxStromKurz(60.0F);
        z.setPreis(5.5F);
        z.setAnbieter("Modellbau-Versand");
        z.setAkkutyp("NiMH");
        zellen.push_back(z);
    }
    return zellen;
}

void BM_Zelldatei100Schreiben(benchmark::State& state)
{
    const auto zellen = hundertZellen();
    for (auto _ : state) benchmark::DoNotOptimize(zelldateiSchreiben(zellen));
}
BENCHMARK(BM_Zelldatei100Schreiben)->Unit(benchmark::kMicrosecond);

void BM_Zelldatei100Lesen(benchmark::State& state)
{
    const std::string datei = zelldateiSchreiben(hundertZellen());
    for (auto _ : state) {
        const Ladeergebnis e = zelldateiLesen(datei, ',');
        if (e.zellen.size() != static_cast<std::size_t>(maxZellen)) state.SkipWithError("cells lost");
        benchmark::DoNotOptimize(e.zellen.data());
    }
}
BENCHMARK(BM_Zelldatei100Lesen)->Unit(benchmark::kMicrosecond);

}  // namespace

// The export of a full grid: 1000 packs, all twelve columns, to CSV in
// memory, and the same rows as clipboard text.
void BM_PacksAlsCsv1000(benchmark::State& state)
{
    PackAnsicht ansicht;
    ansicht.packs = umgekehrtePacks();
    ansicht.maxStrom = strom;
    const std::vector<int> spalten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::vector<int> zeilen(maxPacks);
    for (int z = 0; z < maxPacks; ++z) zeilen[static_cast<std::size_t>(z)] = z;
    for (auto _ : state) {
        if (state.range(0) == 0)
            benchmark::DoNotOptimize(packsAlsCsv(ansicht, spalten, ','));
        else
            benchmark::DoNotOptimize(packsAlsText(ansicht, spalten, zeilen, ','));
    }
}
BENCHMARK(BM_PacksAlsCsv1000)->ArgName("zwischenablage")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
