// One header click on the result grid at 1000 packs in the worst order for
// the exchange sort (descending), as the main window handles it (sort, then
// refresh through the model), against a literal handler: the step-by-step
// exchange sort and rewriting every cell of a 12 x 1000 grid of items.
// Only the handler is timed (with argument 1 also the repaint of the visible
// part of the grid that follows it); the packs are put back before each click.
// Also: updating the open comparison window (chart and front list, drawn)
// after a refresh of 1000 packs, by replacing each series' points at once
// against appending them one by one.
// The flight window redrawn (series filled, chart painted) for the chosen
// pack alone and with four pinned packs.
// The first refresh of new packs in a wide window, with its repaint.
// And the profile window with a flight log's 100 000 segments: opening it,
// and a preset chosen over them and taken back.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QChart>
#include <QChartView>
#include <QGraphicsView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QScatterSeries>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>
#include <chrono>
#include <vector>

#include "core/tabelle/ergebnis.h"
#include "core/tabelle/sortierung.h"
#include "testhilfen/testzelle.h"
#include "ui/dokument/Berechnungslauf.h"
#include "ui/flug/Flugverlauf.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/hauptfenster/Hauptfenster.h"
#include "ui/packs/PackDruck.h"
#include "ui/packs/Vergleich.h"
#include "ui/packs/packmodell.h"
#include "ui/profil/Flugprofil.h"

namespace {

constexpr int sortierSpalte = 3;  // "Gewicht[g]"
constexpr std::int32_t strom = 10;

std::vector<zelle> absteigendePacks()
{
    std::vector<zelle> packs(maxPacks);
    for (int i = 0; i < maxPacks; ++i) {
        packs[static_cast<std::size_t>(i)] =
            testpack("Zelle " + std::to_string(i % 37), std::to_string(7 + i % 4) + "s2p",
                     {.gewicht = static_cast<float>(maxPacks - i) + 0.5F,
                      .spannung = 8.4F,
                      .kapazitaet = 2000 + i,
                      .ri = 0.035F,
                      .maxStromDauer = 10.0F,
                      .maxStromKurz = 20.0F,
                      .preis = 42.0F,
                      .anbieter = "Huber",
                      .typ = i % 3 == 0 ? "NiCd" : i % 3 == 1 ? "NiMH" : "LiPo"});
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
    // The second argument ticks the seven extra columns, so the grid draws
    // nineteen columns a row.
    if (state.range(1) != 0)
        for (const char* name : {"mehrEnergie", "mehrEnergiedichte", "mehrLeistung", "mehrVerlust", "mehrWirkungsgrad",
                                 "mehrErwaermung", "mehrReserve"})
            fenster.findChild<QAction*>(QLatin1String(name))->trigger();
    // The third makes the window wide, so that the columns share the room.
    if (state.range(2) != 0) fenster.resize(1600, fenster.height());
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
    // The choice is remembered: the next window starts with twelve columns.
    for (QAction* a : fenster.findChildren<QAction*>())
        if (a->objectName().startsWith(QLatin1String("mehr")) && a->isChecked()) a->trigger();
}

// The first refresh after "Berechne" in a wide window: new packs, so their
// texts are measured for the room the window has to give, and the repaint
// of the visible part. Two sets of packs take turns, so that every refresh
// shows packs the grid has not measured. The argument ticks the extra columns.
void BM_ErstesAuffrischen_Breit(benchmark::State& state)
{
    THauptfenster fenster;
    if (state.range(0) != 0)
        for (const char* name : {"mehrEnergie", "mehrEnergiedichte", "mehrLeistung", "mehrVerlust", "mehrWirkungsgrad",
                                 "mehrErwaermung", "mehrReserve"})
            fenster.findChild<QAction*>(QLatin1String(name))->trigger();
    fenster.resize(1600, fenster.height());
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster)) state.SkipWithError("window not exposed");
    std::vector<zelle> zweite = absteigendePacks();
    for (zelle& p : zweite) p.setKapazitaet(p.getKapazitaet() + 1);
    const std::vector<zelle> vorlagen[] = {absteigendePacks(), zweite};
    Zellbestand& bestand = fenster.bestand();
    QWidget* flaeche = fenster.findChild<QTableView*>(QStringLiteral("Tabelle"))->viewport();
    std::size_t runde = 0;
    for (auto _ : state) {
        bestand.packsUebernehmen(vorlagen[runde++ % 2]);
        zeitMessen(state, [&] {
            fenster.Tabelle_OnMouseUp(-1, -1);
            flaeche->repaint();
        });
    }
    if (fenster.packModell().ansicht().zeilen() != maxPacks) state.SkipWithError("not filled");
    for (QAction* a : fenster.findChildren<QAction*>())
        if (a->objectName().startsWith(QLatin1String("mehr")) && a->isChecked()) a->trigger();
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

// What the print preview does before it can show the first page of 1000
// packs: the texts of the shown rows, the layout of every page (column widths
// over all rows, rows per page) and drawing page 1, recorded as the preview
// records it.
void BM_DruckErsteSeite1000(benchmark::State& state)
{
    Zellbestand bestand;
    bestand.packsUebernehmen(absteigendePacks());
    const PackAnsicht ansicht = bestand.ansicht(TypFilter{});
    const std::vector<int> spalten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const QPageLayout lage(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));
    for (auto _ : state) {
        QPicture bild;
        QPainter maler(&bild);
        const QRectF seite(QPointF(0, 0), lage.paintRectPixels(bild.logicalDpiX()).size());
        PackDruck druck(ansicht, spalten, '.', PackDruck::eingabenZeile(bestand.eingabe(), TypFilter{}),
                        QStringLiteral("15.12.2026"));
        druck.anordnen(maler, seite);
        druck.seiteZeichnen(maler, 0);
        maler.end();
        benchmark::DoNotOptimize(bild.size());
        state.counters["seiten"] = druck.seitenZahl();
    }
}

// 1000 packs of three types with spread in weight and time.
std::vector<zelle> gestreutePacks()
{
    std::vector<zelle> packs = absteigendePacks();
    for (int i = 0; i < maxPacks; ++i) {
        zelle& p = packs[static_cast<std::size_t>(i)];
        p.setGewicht(static_cast<float>((i * 7919) % 997) + 100.0F);
        p.setKapazitaet(500 + (i * 104729) % 4000);
    }
    return packs;
}

// The main window with 1000 packs in the grid and the comparison window open.
struct OffenerVergleich {
    THauptfenster fenster;
    TVergleich* vergleich = nullptr;
    bool bereit = false;

    OffenerVergleich()
    {
        fenster.show();
        fenster.bestand().packsUebernehmen(gestreutePacks());
        fenster.Tabelle_OnMouseUp(-1, -1);
        fenster.findChild<QAction*>(QStringLiteral("vergleich1"))->trigger();
        vergleich = fenster.vergleichsfenster();
        bereit = QTest::qWaitForWindowExposed(&fenster) && vergleich != nullptr &&
                 QTest::qWaitForWindowExposed(vergleich) && fenster.packModell().ansicht().zeilen() == maxPacks;
    }
    void zeichnen()
    {
        vergleich->chartView()->viewport()->repaint();
        vergleich->findChild<QTreeWidget*>(QStringLiteral("frontListe"))->viewport()->repaint();
    }
};

void BM_Vergleich_Auffrischen(benchmark::State& state)
{
    OffenerVergleich o;
    if (!o.bereit) state.SkipWithError("windows not ready");
    for (auto _ : state) {
        zeitMessen(state, [&] {
            o.vergleich->aktualisieren();
            if (state.range(0) != 0) o.zeichnen();
        });
    }
    state.counters["front"] = static_cast<double>(o.vergleich->front().size());
}

// Drawing chart and list alone, with nothing changed.
void BM_Vergleich_NurZeichnen(benchmark::State& state)
{
    OffenerVergleich o;
    if (!o.bereit) state.SkipWithError("windows not ready");
    o.vergleich->aktualisieren();
    for (auto _ : state) zeitMessen(state, [&] { o.zeichnen(); });
}

// The same points, put into the series one by one.
void BM_Vergleich_Einzeln(benchmark::State& state)
{
    OffenerVergleich o;
    if (!o.bereit) state.SkipWithError("windows not ready");
    o.vergleich->aktualisieren();
    std::vector<std::pair<QScatterSeries*, QList<QPointF>>> serien;
    for (QAbstractSeries* s : o.vergleich->chart()->series()) {
        if (auto* punkte = qobject_cast<QScatterSeries*>(s)) serien.emplace_back(punkte, punkte->points());
    }
    for (auto _ : state) {
        zeitMessen(state, [&] {
            for (auto& [serie, punkte] : serien) {
                serie->clear();
                for (const QPointF& p : punkte) serie->append(p);
            }
            o.zeichnen();
        });
    }
}

// The update as the window does it by default: the front's names placed as
// labels and the grid's pack marked, against the same without names.
void BM_Vergleich_MitNamen(benchmark::State& state)
{
    OffenerVergleich o;
    if (!o.bereit) state.SkipWithError("windows not ready");
    o.vergleich->findChild<QCheckBox*>(QStringLiteral("cb_namen"))->setChecked(state.range(0) != 0);
    o.vergleich->packMarkieren(0);
    for (auto _ : state) {
        zeitMessen(state, [&] {
            o.vergleich->aktualisieren();
            o.zeichnen();
        });
    }
    state.counters["front"] = static_cast<double>(o.vergleich->front().size());
}

// A log's profile: 0.1 s intervals, the current in a pattern of 60 s.
FlugAnnahmen logFlug()
{
    FlugAnnahmen f;
    f.profil.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        const int phase = i % 600;
        f.profil.push_back({0.1, LastArt::strom, phase < 150 ? 40.0 - phase * 0.01 : 8.0 + (phase % 7) * 0.5});
    }
    return f;
}

// 0: the window made with the profile (rows, their check, the picture);
// 1: a preset over the 100 000 rows and its undo, each one step.
void BM_Profilfenster100000(benchmark::State& state)
{
    const FlugAnnahmen flug = logFlug();
    if (state.range(0) == 0) {
        for (auto _ : state) {
            TFlugprofil fenster(flug);
            benchmark::DoNotOptimize(fenster.profil().size());
        }
        return;
    }
    TFlugprofil fenster(flug);
    auto* vorlage = fenster.findChild<QComboBox*>(QStringLiteral("vorlage"));
    for (auto _ : state) {
        emit vorlage->activated(2);
        fenster.schritte().undo();
        benchmark::DoNotOptimize(fenster.profil().size());
    }
}

}  // namespace

BENCHMARK(BM_Profilfenster100000)->ArgName("vorlage")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DruckErsteSeite1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vergleich_Auffrischen)->ArgName("zeichnen")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vergleich_NurZeichnen)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vergleich_Einzeln)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vergleich_MitNamen)->ArgName("namen")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KopfKlick_Hauptfenster)
    ->ArgNames({"zeichnen", "weitere", "breit"})
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({1, 1, 0})
    ->Args({0, 0, 1})
    ->Args({1, 1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ErstesAuffrischen_Breit)->ArgName("weitere")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KopfKlick_Woertlich)->ArgName("zeichnen")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The sample file's packs at 8 to 12 V and 10 A, the flight window open on
// the first pack, with `angeheftet` packs pinned before it.
void BM_Flugverlauf_Neuzeichnen(benchmark::State& state)
{
    THauptfenster fenster;
    fenster.show();
    fenster.dateiLaden(QStringLiteral(ZELLOMAT_BEISPIELDATEI));
    fenster.calculate_OnClick();
    // "Berechne" runs beside the window: the packs come when it is done.
    const auto* lauf = fenster.findChild<Berechnungslauf*>();
    (void)QTest::qWaitFor([lauf] { return lauf != nullptr && !lauf->laeuft(); }, 60000);
    fenster.findChild<QAction*>(QStringLiteral("flugverlauf1"))->trigger();
    TFlugverlauf* flug = fenster.flugverlaufsfenster();
    const int angeheftet = static_cast<int>(state.range(0));
    if (flug == nullptr || !QTest::qWaitForWindowExposed(flug) ||
        fenster.packModell().ansicht().zeilen() <= angeheftet) {
        state.SkipWithError("windows not ready");
        return;
    }
    // The window flies its traces beside its thread: each comes a moment
    // after the pack is chosen.
    const auto abwarten = [flug] { (void)QTest::qWaitFor([flug] { return !flug->rechnet(); }, 60000); };
    for (int z = 0; z < angeheftet; ++z) {
        fenster.packZeigen(z + 1);
        abwarten();
        (void)flug->anheften();
    }
    fenster.packZeigen(0);
    abwarten();
    const double landung = fenster.bestand().eingabe().annahmen.flug.landungMinuten;
    std::size_t punkte = 0;
    for (const DiagrammFlug& f : flug->fluege()) punkte += f.verlauf->punkte.size();
    auto* ansicht = flug->findChild<QGraphicsView*>(QStringLiteral("diagramm"));
    for (auto _ : state) {
        zeitMessen(state, [&] {
            flug->diagramm()->fuellen(flug->fluege(), landung);
            ansicht->viewport()->repaint();
        });
    }
    state.counters["packs"] = static_cast<double>(flug->fluege().size());
    state.counters["punkte"] = static_cast<double>(punkte);
}
BENCHMARK(BM_Flugverlauf_Neuzeichnen)->ArgName("angeheftet")->Arg(0)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows measured here never see the user's recent files.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // The comparison window remembers its geometry: not in the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
