/*
 * Runs the calculation on a second thread while the calling thread wakes at each tick to draw the
 * counters from FlugFortschritt. The result enters bestand on the calling thread, after the worker
 * has ended.
 */
#include "app/packs_fortschritt.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <future>
#include <optional>
#include <string>
#include <utility>

#include "app/packs_ausgabe.h"
#include "core/flug/fluege.h"
#include "core/text/fehler.h"

namespace {
constexpr auto zeigenAb = std::chrono::seconds(1);
constexpr auto takt = std::chrono::milliseconds(100);
}  // namespace

bool generierenMitFortschritt(Zellbestand& bestand, const Generierung& eingabe)
{
    if (isatty(fileno(stderr)) == 0) return bestand.generieren(eingabe);

    // Declared before the future, so it is destroyed after it: a future from std::async waits for
    // its task, which writes here by reference.
    FlugFortschritt fortschritt;
    auto arbeit = std::async(std::launch::async, [&] { return packsBerechnen(bestand.zellen(), eingabe, &fortschritt); });
    const auto anfang = std::chrono::steady_clock::now();
    std::size_t breite = 0;
    while (arbeit.wait_for(takt) != std::future_status::ready) {
        if (std::chrono::steady_clock::now() - anfang < zeigenAb) continue;
        const std::string fertig = std::to_string(fortschritt.fertig.load());
        const std::string gesamt = std::to_string(fortschritt.gesamt.load());
        std::string deutsch = "Flüge: ";
        deutsch += fertig;
        deutsch += " von ";
        deutsch += gesamt;
        std::string englisch = "Flights: ";
        englisch += fertig;
        englisch += " of ";
        englisch += gesamt;
        std::string zeile = tx(deutsch, englisch);
        // The widest line so far, in bytes; padding to it covers what a longer line left behind.
        breite = std::max(breite, zeile.size());
        zeile.resize(breite, ' ');
        schreibe(stderr, "\r" + zeile);
        std::fflush(stderr);
    }
    if (breite > 0) {
        // The line goes again, so that what follows starts clean.
        schreibe(stderr, "\r" + std::string(breite, ' ') + "\r");
        std::fflush(stderr);
    }
    std::optional<PackErgebnis> ergebnis = arbeit.get();
    // Never cancelled here: a result is always there.
    const bool voll = ergebnis->voll;
    // Copied out before the move below. The throw comes last, after bestand has taken the packs.
    const std::optional<Meldung> fehler = ergebnis->fehler;
    bestand.uebernehmen(std::move(*ergebnis));
    if (fehler) throw Fehler(*fehler);
    return voll;
}
