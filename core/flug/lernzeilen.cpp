#include "core/flug/lernzeilen.h"

#include <optional>
#include <vector>

#include "core/flug/protokolldatei.h"
#include "core/flug/protokollfluege.h"

std::optional<LernProtokoll> lernProtokollLesen(std::string_view datei, const LernOptionen& optionen, Meldung& fehler)
{
    const ProtokollDatei d = protokollZerlegen(datei);
    const std::vector<ProtokollFeld> zuordnung =
        optionen.zuordnung.empty() ? protokollZuordnung(d.csv) : optionen.zuordnung;
    // The fit compares voltages: a log without them tells it nothing.
    bool spannung = false;
    for (const ProtokollFeld f : zuordnung) spannung = spannung || protokollGroesse(f) == 2;
    if (!spannung) {
        fehler = {MeldungsArt::protokollSpalte, {}, {d.csv.kopfZeile > 0 ? d.csv.kopfZeile : 1, 2}, {}};
        return std::nullopt;
    }
    // The chosen flight with its checks, every row, the ground kept: at
    // rest the voltage shows the start charge.
    ProtokollOptionen o;
    o.flug = optionen.flug;
    o.bodenBehalten = true;
    o.wieGeloggt = true;
    const auto a = protokollAuswerten(d, zuordnung, o, fehler);
    if (!a) return std::nullopt;
    const std::vector<ProtokollZeile> zeilen = protokollGeflogen(*a, true);
    LernProtokoll p;
    p.unlesbar = static_cast<int>(a->uebersprungen.size());
    p.zeilen.reserve(zeilen.size());
    // Time from the flight's first row.
    const double t0 = zeilen.empty() ? 0.0 : zeilen.front().t;
    for (const ProtokollZeile& z : zeilen) p.zeilen.push_back({z.t - t0, z.strom, z.spannung});
    return p;
}
