// One header click on the result grid at 1000 packs in the worst order for
// the exchange sort (descending), as the main window handles it (sort, then
// refresh through the model), against a literal handler: the step-by-step
// exchange sort and rewriting every cell of a 12 x 1000 grid of items.
// Only the handler is timed (with argument 1 also the repaint of the visible
// part of the grid that follows it); the packs are put back before each click.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <chrono>
#include <vector>

#include "core/ergebnis.h"
#include "ui/Hauptfenster.h"
#include "ui/plattform.h"
#include "core/sortierung.h"

namespace {

constexpr int sortierSpalte = 3;  // "Gewicht[g]"
constexpr std::int32_t strom = 10;

std::vector<zelle> absteigendePacks()
{
    std::vector<zelle> packs(maxPacks);
    for (int i = 0; i < maxPacks; ++i) {
        zelle& p = packs[static_cast<std::size_t>(i)];
        p.setName("Zelle " + std::to_string(i % 37));
        p.setSchaltung(std::to_string(7 + i % 4) + "s2p");
        p.setGewicht(static_cast<float>(maxPacks - i) + 0.5F);
        p.setSpannung(8.4F);
        p.setKapazitaet(2000 + i);
        p.setRi(0.035F);
        p.setMaxStromDauer(10.0F);
        p.setMaxStromKurz(20.0F);
        p.setPreis(42.0F);
        p.setAnbieter("Huber");
        p.setAkkutyp(i % 3 == 0 ? "NiCd" : i % 3 == 1 ? "NiMH" : "LiPo");
    }
    return packs;
}

template <typename F>
void zeitMessen(benchmark::State& state, F&& klick)
{
    const auto start = std::chrono::steady_clock::now();
    klick();
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(dauer.count());
}

void BM_KopfKlick_Hauptfenster(benchmark::State& state)
{
    THauptfenster fenster;
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster)) state.SkipWithError("window not exposed");
    const std::vector<zelle> vorlage = absteigendePacks();
    Zellbestand& bestand = fenster.bestand();
    QWidget* flaeche = fenster.findChild<QTableView*>(QStringLiteral("Tabelle"))->viewport();
    const bool zeichnen = state.range(0) != 0;
    for (auto _ : state) {
        bestand.packsUebernehmen(vorlage);
        zeitMessen(state, [&] {
            fenster.Tabelle_OnMouseUp(sortierSpalte, 0);
            if (zeichnen) flaeche->repaint();
        });
    }
    if (bestand.packs().front().getGewicht() != 1.5F) state.SkipWithError("not sorted");
}

// The handler as written out literally on a grid of item objects.
class WoertlicheTabelle {
public:
    WoertlicheTabelle() : tabelle(maxPacks, spaltenAnzahl)
    {
        tabelle.verticalHeader()->hide();
        for (int s = 0; s < spaltenAnzahl; ++s) tabelle.setColumnWidth(s, spaltenBreiten[static_cast<std::size_t>(s)]);
        tabelle.show();
        bereit = QTest::qWaitForWindowExposed(&tabelle);
    }

    bool bereit = false;

    void kopfKlick(std::vector<zelle>& packs, bool zeichnen)
    {
        packsTauschSortieren(packs, sortierSpalte, strom);
        loeschen();
        fuellen(packs);
        if (zeichnen) tabelle.viewport()->repaint();
    }

private:
    void zelleSchreiben(int zeile, int spalte, const QString& text)
    {
        if (QTableWidgetItem* item = tabelle.item(zeile, spalte))
            item->setText(text);
        else
            tabelle.setItem(zeile, spalte, new QTableWidgetItem(text));
    }

    void loeschen()
    {
        for (int s = 0; s < spaltenAnzahl; ++s)
            for (int z = 0; z < maxPacks; ++z) zelleSchreiben(z, s, QString());
        tabelle.setRowCount(maxPacks);
        for (int s = 0; s < spaltenAnzahl; ++s)
            tabelle.setHorizontalHeaderItem(s, new QTableWidgetItem(ausCp1252(spaltenKoepfe[static_cast<std::size_t>(s)])));
    }

    void fuellen(const std::vector<zelle>& packs)
    {
        const TypFilter filter;
        const char trenner = dezimaltrenner();
        int zeile = 0;
        for (const zelle& p : packs) {
            if (!wirdGezeigt(p, filter)) continue;
            for (int s = 0; s < spaltenAnzahl; ++s) zelleSchreiben(zeile, s, ausCp1252(zellText(p, s, strom, trenner)));
            ++zeile;
        }
    }

    QTableWidget tabelle;
};

void BM_KopfKlick_Woertlich(benchmark::State& state)
{
    WoertlicheTabelle tabelle;
    if (!tabelle.bereit) state.SkipWithError("window not exposed");
    const std::vector<zelle> vorlage = absteigendePacks();
    std::vector<zelle> packs;
    for (auto _ : state) {
        packs = vorlage;
        zeitMessen(state, [&] { tabelle.kopfKlick(packs, state.range(0) != 0); });
    }
    if (packs.front().getGewicht() != 1.5F) state.SkipWithError("not sorted");
}

}  // namespace

BENCHMARK(BM_KopfKlick_Hauptfenster)->ArgName("zeichnen")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KopfKlick_Woertlich)->ArgName("zeichnen")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows measured here never see the user's recent files.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
