// Costs of the core operations at the sizes of the tables: a generation that
// fills the pack table, a sort of 1000 packs in reverse order by every
// column (our key sort and the literal exchange sort), a 100-cell file, the
// Pareto front of 1000 packs, the seven pack quantities of 1000 packs, and
// three conditions over them; reading a 100 000-row flight log and flying
// 1000 packs through it.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/flug/fluege.h"
#include "core/flug/anpassung.h"
#include "core/flug/flug.h"
#include "core/flug/flugprofil.h"
#include "core/flug/flugprotokoll.h"
#include "core/packs/generierung.h"
#include "core/tabelle/bedingungen.h"
#include "core/tabelle/csv.h"
#include "core/tabelle/packwerte.h"
#include "core/tabelle/pareto.h"
#include "core/tabelle/sortierung.h"
#include "core/zellbestand.h"
#include "core/zellen/zelldatei.h"
#include "core/zellen/zelle.h"
#include "testhilfen/modellprotokoll.h"
#include "testhilfen/testzelle.h"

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
        packs.push_back(testpack(name, "7s2p",
                                 {.gewicht = 5000.0F - static_cast<float>(i),
                                  .spannung = 50.0F - 0.01F * static_cast<float>(i),
                                  .kapazitaet = 100000 - 10 * i,
                                  .ri = 0.001F * static_cast<float>(i),
                                  .maxStromDauer = 2000.0F - static_cast<float>(i),
                                  .maxStromKurz = 4000.0F - static_cast<float>(i),
                                  .preis = 1000.0F - 0.5F * static_cast<float>(i),
                                  .anbieter = std::string("Anbieter ") + name}));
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
    const zelle z = testzelle("Winzling", {.gewicht = 1.0F,
                                           .spannung = 0.1F,
                                           .kapazitaet = 100,
                                           .ri = 0.001F,
                                           .maxStromDauer = 10.0F,
                                           .maxStromKurz = 20.0F,
                                           .preis = 0.5F,
                                           .typ = "NiCd"});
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
        zellen.push_back(testzelle("Testzelle " + std::to_string(3000 + i),
                                   {.gewicht = 52.0F + static_cast<float>(i),
                                    .kapazitaet = 3000 + i,
                                    .anbieter = "Modellbau-Versand"}));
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

// 1000 packs of 40 cells with their usual spread: ties in the shown values
// are common, the front holds a dozen or so.
PackAnsicht tausendPacks()
{
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> kapazitaet(3, 50);
    std::uniform_int_distribution<int> gewicht(100, 900);
    std::uniform_int_distribution<int> reihe(3, 12);
    PackAnsicht a;
    a.maxStrom = strom;
    for (int i = 0; i < maxPacks; ++i) {
        // The draws in the order they always had, so the packs stay the same.
        const std::string schaltung = std::to_string(reihe(zufall)) + "s1p";
        const std::int32_t mah = 100 * kapazitaet(zufall);
        const float gramm = static_cast<float>(gewicht(zufall)) * 0.5F;
        const float volt = 1.2F * static_cast<float>(reihe(zufall));
        a.packs.push_back(testpack("Zelle " + std::to_string(i % 40), schaltung,
                                   {.gewicht = gramm,
                                    .spannung = volt,
                                    .kapazitaet = mah,
                                    .ri = 0.01F,
                                    .preis = 20.0F,
                                    .anbieter = ""}));
    }
    return a;
}

// The sweep alone, on the shown values of weight and discharge time.
void BM_ParetoFront1000(benchmark::State& state)
{
    const PackAnsicht a = tausendPacks();
    const auto x = angezeigteWerte(a, 3);
    const auto y = angezeigteWerte(a, 8);
    std::size_t laenge = 0;
    for (auto _ : state) {
        const auto front = paretoFront(x, false, y, true);
        laenge = front.size();
        benchmark::DoNotOptimize(front.data());
    }
    state.counters["front"] = static_cast<double>(laenge);
}
BENCHMARK(BM_ParetoFront1000)->Unit(benchmark::kMicrosecond);

// Including the shown values of both columns, rounded as their texts show them.
void BM_ParetoFront1000_AusTexten(benchmark::State& state)
{
    const PackAnsicht a = tausendPacks();
    for (auto _ : state) {
        const auto front = paretoFront(a, 3, 8);
        benchmark::DoNotOptimize(front.data());
    }
}
BENCHMARK(BM_ParetoFront1000_AusTexten)->Unit(benchmark::kMicrosecond);

// The seven pack quantities (Energie to Reserve) of 1000 packs: the values,
// and the texts the grid shows for them.
void BM_SiebenPackwerte1000(benchmark::State& state)
{
    const PackAnsicht a = tausendPacks();
    const bool texte = state.range(0) != 0;
    for (auto _ : state) {
        double summe = 0;
        std::size_t zeichen = 0;
        for (const zelle& p : a.packs) {
            for (int s = spalteEnergie; s <= spalteReserve; ++s) {
                if (texte)
                    zeichen += packWertText(p, s, a.maxStrom, a.annahmen, ',').size();
                else
                    summe += packWert(p, s, a.maxStrom, a.annahmen).value_or(0.0);
            }
        }
        benchmark::DoNotOptimize(summe);
        benchmark::DoNotOptimize(zeichen);
    }
}
BENCHMARK(BM_SiebenPackwerte1000)->ArgName("texte")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The seven pack quantities and three conditions over 1000 packs: what a
// refresh with conditions costs before the grid draws anything.
void BM_SiebenPackwerteDreiBedingungen1000(benchmark::State& state)
{
    const PackAnsicht a = tausendPacks();
    const std::vector<Bedingung> bedingungen = {{spalteEntladezeit, Vergleich::mindestens, 4.0},
                                                {spalteGewicht, Vergleich::hoechstens, 300.0},
                                                {spalteErwaermung, Vergleich::hoechstens, 30.0}};
    std::size_t erfuellt = 0;
    for (auto _ : state) {
        double summe = 0;
        for (const zelle& p : a.packs) {
            for (int s = spalteEnergie; s <= spalteReserve; ++s)
                summe += packWert(p, s, a.maxStrom, a.annahmen).value_or(0.0);
        }
        const PackAnsicht gefiltert = nurErfuellende(a, bedingungen);
        erfuellt = gefiltert.packs.size();
        benchmark::DoNotOptimize(summe);
        benchmark::DoNotOptimize(gefiltert.packs.data());
    }
    state.counters["erfuellt"] = static_cast<double>(erfuellt);
}
BENCHMARK(BM_SiebenPackwerteDreiBedingungen1000)->Unit(benchmark::kMicrosecond);

// --- Flights ---
// The sample file's cells over 1 V to 300 V at 20 A fill the pack table;
// the profile has a power segment, so packs of one cell differ by s.
constexpr std::int32_t flugStrom = 20;

std::vector<zelle> beispielZellen()
{
    std::ifstream f(ZELLOMAT_BEISPIELDATEI, std::ios::binary);
    const std::string datei((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return zelldateiLesen(datei, ',').zellen;
}

// Which limit binds first for most packs: 0 the defaults (voltage for the
// sagging cells, charge for the rest), 1 no cut-off (charge), 2 T_max
// 35 °C (temperature), 3 no peak time (current).
Annahmen flugAnnahmen(std::int64_t fall)
{
    Annahmen a;
    Meldung grund;
    a.flug.profil = *profilLesen("10s@100%,20s@60%,10s@250W,20s@40%", grund);
    if (fall == 1) a.flug.abschaltung = {{0.0, 0.0, 0.0, 0.0}};
    if (fall == 2) a.flug.tMax = {{35.0, 35.0, 35.0, 35.0}};
    if (fall == 3) a.flug.spitzenzeit = 0.0;
    return a;
}

Generierung flugGenerierung(std::int64_t fall) { return Generierung(1, 300, flugStrom, flugAnnahmen(fall)); }

std::vector<zelle> tausendFlugPacks(std::int64_t fall)
{
    Zellbestand b;
    b.zellenUebernehmen(beispielZellen());
    b.generieren(flugGenerierung(fall));
    return {b.packs().begin(), b.packs().end()};
}

void grenzenZaehlen(benchmark::State& state, const std::vector<zelle>& packs, const Fluege& fluege)
{
    std::array<int, 5> zahl{};
    for (const zelle& p : packs) {
        const FlugErgebnis* e = fluege.fuer(p);
        zahl[e && e->grenze ? static_cast<std::size_t>(*e->grenze) : 4]++;
    }
    state.counters["packs"] = static_cast<double>(packs.size());
    state.counters["spannung"] = zahl[0];
    state.counters["kapazitaet"] = zahl[1];
    state.counters["temperatur"] = zahl[2];
    state.counters["strom"] = zahl[3];
}

// The store of a generation: every pack flown once, shared where it can be.
void BM_Fluege1000(benchmark::State& state)
{
    const std::vector<zelle> packs = tausendFlugPacks(state.range(0));
    const Annahmen a = flugAnnahmen(state.range(0));
    for (auto _ : state) {
        const Fluege f(packs, flugStrom, a);
        benchmark::DoNotOptimize(f.anzahl());
    }
    grenzenZaehlen(state, packs, Fluege(packs, flugStrom, a));
}
BENCHMARK(BM_Fluege1000)->ArgName("fall")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The same with a current-only profile (the power segment as 60 %): packs
// of one cell and p share one trajectory.
void BM_Fluege1000_NurStrom(benchmark::State& state)
{
    const std::vector<zelle> packs = tausendFlugPacks(0);
    Annahmen a = flugAnnahmen(0);
    a.flug.profil[2] = {10, LastArt::prozent, 60};
    for (auto _ : state) {
        const Fluege f(packs, flugStrom, a);
        benchmark::DoNotOptimize(f.anzahl());
    }
}
BENCHMARK(BM_Fluege1000_NurStrom)->Unit(benchmark::kMillisecond);

// Every pack flown on its own, nothing shared: what the store saves.
void BM_Fluege1000_Einzeln(benchmark::State& state)
{
    const std::vector<zelle> packs = tausendFlugPacks(0);
    const Annahmen a = flugAnnahmen(0);
    for (auto _ : state) {
        double summe = 0;
        for (const zelle& p : packs) summe += fliegen(p, flugStrom, a)->flugzeit;
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_Fluege1000_Einzeln)->Unit(benchmark::kMillisecond);

// The texts of the five flight columns of every pack, as the grid shows
// them; their length keeps the work from being optimised away.
std::size_t flugTextZeichen(const PackAnsicht& a)
{
    std::size_t zeichen = 0;
    for (int z = 0; z < a.zeilen(); ++z) {
        for (int s = spalteFlugzeit; s <= spalteTmax; ++s) zeichen += a.text(z, s, ',').size();
    }
    return zeichen;
}

// A whole "Berechne" with the five flight columns shown, step by step:
// 0 generation with the flights, 1 plus the view, 2 plus the texts of the
// five columns for every row (what the grid, the export and a sort read).
void BM_Berechne1000MitFlug(benchmark::State& state)
{
    const std::vector<zelle> zellen = beispielZellen();
    const Generierung g = flugGenerierung(0);
    const std::int64_t bis = state.range(0);
    Zellbestand b;
    b.zellenUebernehmen(zellen);
    for (auto _ : state) {
        b.generieren(g);
        if (bis >= 1) {
            const PackAnsicht a = b.ansicht({true, true, true, true});
            benchmark::DoNotOptimize(bis >= 2 ? flugTextZeichen(a) : std::size_t{0});
        }
    }
    state.counters["packs"] = b.anzahlPacks();
}
BENCHMARK(BM_Berechne1000MitFlug)->ArgName("bis")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The view and the five columns' texts alone, flights already computed:
// what a repaint, a sort or an export reads.
void BM_FlugTexte1000(benchmark::State& state)
{
    Zellbestand b;
    b.zellenUebernehmen(beispielZellen());
    b.generieren(flugGenerierung(0));
    for (auto _ : state) {
        const PackAnsicht a = b.ansicht({true, true, true, true});
        benchmark::DoNotOptimize(flugTextZeichen(a));
    }
}
BENCHMARK(BM_FlugTexte1000)->Unit(benchmark::kMillisecond);

// A whole "Berechne" with a current-only profile (the power segment as
// 60 %): packs of one cell and p share their flight.
void BM_Berechne1000NurStrom(benchmark::State& state)
{
    const std::vector<zelle> zellen = beispielZellen();
    Generierung g = flugGenerierung(0);
    g.annahmen.flug.profil[2] = {10, LastArt::prozent, 60};
    Zellbestand b;
    b.zellenUebernehmen(zellen);
    for (auto _ : state) {
        b.generieren(g);
        const PackAnsicht a = b.ansicht({true, true, true, true});
        benchmark::DoNotOptimize(flugTextZeichen(a));
    }
}
BENCHMARK(BM_Berechne1000NurStrom)->Unit(benchmark::kMillisecond);

// The generation alone, without flights (what the flights add to it).
void BM_Generierung1000OhneFlug(benchmark::State& state)
{
    const std::vector<zelle> zellen = beispielZellen();
    const Generierung g = flugGenerierung(0);
    PackTabelle packs{};
    for (auto _ : state) {
        std::int32_t anzahl = 0;
        benchmark::DoNotOptimize(packsGenerieren(zellen, g, packs, anzahl));
    }
}
BENCHMARK(BM_Generierung1000OhneFlug)->Unit(benchmark::kMillisecond);

// --- A profile from a flight log ---
// A logger's CSV of 100 000 rows at 10 per second (2 h 47 min): time in
// ms, current and voltage, the current climbing and gliding in a pattern
// that repeats every 60 s, the voltage sagging with it.
std::string flugLog(int zeilen)
{
    std::string text = "Zeit [ms];Strom [A];Spannung [V]\r\n";
    text.reserve(static_cast<std::size_t>(zeilen) * 24);
    char zeile[64];
    for (int i = 0; i < zeilen; ++i) {
        const int phase = i % 600;
        const double strom = phase < 150 ? 40.0 - phase * 0.01 : phase < 450 ? 8.0 + (phase % 7) * 0.5 : 25.0;
        const double spannung = 12.6 - strom * 0.02 - i * 1e-5;
        const int n = std::snprintf(zeile, sizeof zeile, "%d;%.2f;%.3f\r\n", i * 100, strom, spannung);
        text.append(zeile, static_cast<std::size_t>(n));
    }
    return text;
}

// The log "wie geloggt": one segment per sample, the heaviest profile a
// log can give.
std::vector<FlugAbschnitt> logProfil(ProtokollLast last)
{
    const ProtokollDatei d = protokollZerlegen(flugLog(100000));
    ProtokollOptionen o;
    o.last = last;
    o.wieGeloggt = true;
    Meldung fehler;
    return protokollLesen(d, protokollZuordnung(d.csv), o, fehler)->profil;
}

// Reading the log: split, mapped by header, checked, turned into segments
// as logged (0) or one per second (1).
void BM_Flugprotokoll100000(benchmark::State& state)
{
    const std::string log = flugLog(100000);
    std::size_t abschnitte = 0;
    ProtokollOptionen o;
    o.last = ProtokollLast::leistung;
    o.wieGeloggt = state.range(0) == 0;
    for (auto _ : state) {
        const ProtokollDatei d = protokollZerlegen(log);
        Meldung fehler;
        const auto e = protokollLesen(d, protokollZuordnung(d.csv), o, fehler);
        abschnitte = e ? e->profil.size() : 0;
        benchmark::DoNotOptimize(abschnitte);
    }
    state.counters["abschnitte"] = static_cast<double>(abschnitte);
}
BENCHMARK(BM_Flugprotokoll100000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A whole "Berechne" with the five flight columns for 1000 packs, flying the
// log's 100 000 segments as current (0) or as power (1).
void BM_Berechne1000MitLogProfil(benchmark::State& state)
{
    Generierung g = flugGenerierung(0);
    g.annahmen.flug.profil = logProfil(state.range(0) == 0 ? ProtokollLast::strom : ProtokollLast::leistung);
    Zellbestand b;
    b.zellenUebernehmen(beispielZellen());
    for (auto _ : state) {
        b.generieren(g);
        const PackAnsicht a = b.ansicht({true, true, true, true});
        benchmark::DoNotOptimize(flugTextZeichen(a));
    }
    state.counters["packs"] = b.anzahlPacks();
}
BENCHMARK(BM_Berechne1000MitLogProfil)->ArgName("leistung")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);


// --- Real-shaped logs, kept as logged ---
// Two logs of the shape real flights leave, made here from a seeded
// sequence: a 2s wing over 13.7 min at 10 rows a second (8224 rows, about
// 48 W on average: full-throttle climbs, cruise, glides), and a glider over
// 12 min at about 20 rows a second (14 172 rows, about 4.4 W on average:
// three short climbs, then gliding with the receiver's small draw).
std::string echtesLog(bool segler)
{
    std::mt19937 zufall(segler ? 12U : 137U);
    std::uniform_real_distribution<double> rauschen(-1.0, 1.0);
    const int zeilen = segler ? 14172 : 8224;
    std::string text = "Time [ms];Current [A];Voltage [V]\r\n";
    char zeile[64];
    double spannung = segler ? 12.5 : 8.35;
    for (int i = 0; i < zeilen; ++i) {
        // The glider's rows come 50 or 51 ms apart, the wing's every 100 ms.
        const int ms = segler ? static_cast<int>(static_cast<long long>(i) * 720000 / zeilen) : i * 100;
        const double s = ms / 1000.0;
        double strom = 0;
        if (segler) {
            // Climbs of 7 s at about 9 A at 0, 240 and 480 s, else 0.1 A.
            const double inPhase = std::fmod(s, 240.0);
            strom = inPhase < 7.0 ? 9.0 + 1.0 * rauschen(zufall) : 0.1 + 0.02 * rauschen(zufall);
        } else {
            // A minute's pattern: 12 s climbing near 15 A, 36 s cruising at
            // 3 to 7 A, 12 s gliding at idle.
            const double inPhase = std::fmod(s, 60.0);
            strom = inPhase < 12.0   ? 15.0 + 2.0 * rauschen(zufall)
                    : inPhase < 48.0 ? 5.0 + 2.0 * rauschen(zufall)
                                     : 0.3 + 0.2 * rauschen(zufall);
        }
        spannung -= (segler ? 2e-5 : 1.2e-4) * strom / 10.0;
        const double u = spannung - strom * (segler ? 0.03 : 0.025);
        const int n = std::snprintf(zeile, sizeof zeile, "%d;%.2f;%.3f\r\n", ms, strom, u);
        text.append(zeile, static_cast<std::size_t>(n));
    }
    return text;
}

std::vector<FlugAbschnitt> echtesProfil(bool segler, ProtokollLast last)
{
    const ProtokollDatei d = protokollZerlegen(echtesLog(segler));
    ProtokollOptionen o;
    o.last = last;
    o.wieGeloggt = true;
    o.bodenBehalten = true;
    Meldung fehler;
    return protokollLesen(d, protokollZuordnung(d.csv), o, fehler)->profil;
}

// A whole "Berechne" of the sample file at 12 A through a real-shaped log
// as power or current: 0 the wing as power (1 to 60 V), 1 the wing as
// current (1 to 60 V), 2 the glider as power (1 to 48 V). Wall time: the
// flights use every core.
void BM_BeispielMitEchtemLog(benchmark::State& state)
{
    const std::int64_t fall = state.range(0);
    const bool segler = fall == 2;
    Generierung g(1, segler ? 48 : 60, 12, Annahmen{});
    g.annahmen.flug.profil = echtesProfil(segler, fall == 1 ? ProtokollLast::strom : ProtokollLast::leistung);
    Zellbestand b;
    b.zellenUebernehmen(beispielZellen());
    for (auto _ : state) {
        b.generieren(g);
        const PackAnsicht a = b.ansicht({true, true, true, true});
        benchmark::DoNotOptimize(flugTextZeichen(a));
    }
    state.counters["packs"] = b.anzahlPacks();
    state.counters["abschnitte"] = static_cast<double>(g.annahmen.flug.profil.size());
}
BENCHMARK(BM_BeispielMitEchtemLog)->ArgName("fall")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// Learning a cell from a 10-minute log at 10 Hz made by the model: the
// whole fit, grid and refinement, on one core. Goal: under 1 s.
void BM_Lernen10Minuten10Hz(benchmark::State& state)
{
    Zellwerte w;
    w.typ = "LiPo";
    w.spannung = 3.7F;
    w.kapazitaet = 2200;
    w.ri = 0.005F;
    const zelle z = testzelle("Adler", w);
    const LernProtokoll log{modellProtokoll(z, "3s1p", {0.016, 4000, 85}, {600, 10, 40, 20, 0.010, 1}), 0};
    double ri = 0;
    for (auto _ : state) {
        Meldung fehler;
        const auto e = lernen(log, z, "3s1p", Annahmen{}, fehler);
        ri = e ? e->werte.ri : 0;
        benchmark::DoNotOptimize(ri);
    }
    state.counters["zeilen"] = static_cast<double>(log.zeilen.size());
    state.counters["ri_mOhm"] = ri * 1000;
}
BENCHMARK(BM_Lernen10Minuten10Hz)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
