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
    auto zeilen = protokollFlugZeilen(d, zuordnung, o, fehler);
    if (!zeilen) return std::nullopt;
    LernProtokoll p;
    p.zeilen.reserve(zeilen->size());
    for (const ProtokollZeile& z : *zeilen) p.zeilen.push_back({z.t, z.strom, z.spannung});
    return p;
}
