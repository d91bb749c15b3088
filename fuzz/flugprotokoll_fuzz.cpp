// The flight log reader on arbitrary bytes. The header mapping gives each
// quantity at most one column; a log that reads counts every row as kept,
// skipped or a repeated header, chooses a flight that exists, gives
// segments that last with finite loads of at least 0, which the profile's
// text carries over exactly, and keeps the charge of the rows it flies.
// The options (flight, ground, resolution, interval) come from the input's
// size, so every path is reached.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/flug/flugprofil.h"
#include "core/flug/flugprotokoll.h"
#include "fuzz/pruefen.h"

namespace {

void zuordnungPruefen(const ZellCsv& csv, const std::vector<ProtokollFeld>& z)
{
    PRUEFE(z.size() == static_cast<std::size_t>(csv.spalten), "Zuordnung hat nicht jede Spalte");
    std::array<int, 4> je{};
    for (const ProtokollFeld f : z) {
        const int g = protokollGroesse(f);
        PRUEFE(g >= -1 && g <= 3, "Groesse ausserhalb");
        if (g >= 0) ++je[static_cast<std::size_t>(g)];
    }
    for (const int n : je) PRUEFE(n <= 1, "Groesse zweimal zugeordnet");
}

void lesen(const ProtokollDatei& d, const std::vector<ProtokollFeld>& z, const ProtokollOptionen& o)
{
    Meldung fehler;
    const auto a = protokollAuswerten(d, z, o, fehler);
    const auto e = protokollLesen(d, z, o, fehler);
    PRUEFE(a.has_value() == e.has_value() || (a && !e && fehler.art == MeldungsArt::profilOhneDauer),
           "Auswertung und Profil uneins");
    if (!e) {
        PRUEFE(fehler.art == MeldungsArt::protokollSpalte || fehler.art == MeldungsArt::protokollKeinFlug ||
                   fehler.art == MeldungsArt::profilOhneDauer,
               "unbekannter Fehler");
        PRUEFE(!meldungsText(fehler, Sprache::englisch).empty(), "Fehler ohne Text");
        return;
    }
    PRUEFE(static_cast<std::size_t>(a->gelesen) + a->uebersprungen.size() + static_cast<std::size_t>(a->kopfzeilen) ==
               d.csv.saetze.size(),
           "Zeilen falsch gezaehlt");
    PRUEFE(e->flug < e->fluege.size() && e->fluege.size() == a->fluege.size(), "Flug ausserhalb");
    for (const Meldung& m : e->zeilen) PRUEFE(!meldungsText(m, Sprache::deutsch).empty(), "Zeile ohne Text");
    for (const Meldung& m : e->hinweise) PRUEFE(!meldungsText(m, Sprache::englisch).empty(), "Hinweis ohne Text");
    PRUEFE(!meldungsText(e->zusammenfassung, Sprache::deutsch).empty(), "keine Kennzahlen");
    const LastArt art = o.last == ProtokollLast::leistung ? LastArt::leistung : LastArt::strom;
    double summe = 0, dauer = 0;
    for (const FlugAbschnitt& s : e->profil) {
        PRUEFE(s.dauer > 0 && std::isfinite(s.dauer), "Abschnitt ohne Dauer");
        PRUEFE(s.wert >= 0 && std::isfinite(s.wert), "Last negativ oder unendlich");
        PRUEFE(s.art == art, "falsche Art");
        summe += s.dauer * s.wert;
        dauer += s.dauer;
    }
    Meldung grund;
    const auto zurueck = profilLesen(profilText(e->profil), grund);
    PRUEFE(zurueck && *zurueck == e->profil, "Profiltext liest nicht zurueck");
    // The rows flown carry the same charge or energy, up to the rounding
    // of each segment's load (1 mA, 10 mW) and of the durations (1 ms).
    const std::vector<ProtokollZeile> zeilen = protokollGeflogen(*a, o.bodenBehalten);
    double log = 0;
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) {
        const double last = art == LastArt::strom ? zeilen[i].strom : zeilen[i].strom * zeilen[i].spannung.value_or(0);
        log += last * (zeilen[i + 1].t - zeilen[i].t);
    }
    const double schritt = art == LastArt::strom ? 0.0005 : 0.005;
    const double spitze = std::max(1.0, summe / std::max(dauer, 1e-3));
    const double toleranz = 1e-6 * std::abs(log) + schritt * dauer + 0.0005 * spitze * static_cast<double>(e->profil.size()) + 1e-6;
    PRUEFE(std::abs(summe - log) <= toleranz || !std::isfinite(log), "Ladung nicht erhalten");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const ProtokollDatei d = protokollZerlegen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
    if (d.takt) PRUEFE(*d.takt > 0 && std::isfinite(*d.takt), "Takt nicht positiv");
    const std::vector<ProtokollFeld> z = protokollZuordnung(d.csv);
    zuordnungPruefen(d.csv, z);
    ProtokollOptionen o;
    o.flug = static_cast<int>(groesse % 3);
    o.bodenBehalten = (groesse >> 2) & 1U;
    o.wieGeloggt = (groesse >> 3) & 1U;
    o.takt = (groesse >> 4) & 1U ? 0.25 : 0;
    lesen(d, z, o);
    o.last = ProtokollLast::leistung;
    lesen(d, z, o);
    // A mapping by hand: the first three columns in order, the units from
    // the input's size.
    std::vector<ProtokollFeld> hand(static_cast<std::size_t>(d.csv.spalten), ProtokollFeld::keines);
    static constexpr std::array<std::array<ProtokollFeld, 2>, 3> felder = {{
        {ProtokollFeld::zeitS, ProtokollFeld::zeitUs},
        {ProtokollFeld::stromA, ProtokollFeld::stromMa},
        {ProtokollFeld::spannungV, ProtokollFeld::spannungMv},
    }};
    for (std::size_t s = 0; s < hand.size() && s < 3; ++s) hand[s] = felder[s][(groesse >> s) & 1U];
    lesen(d, hand, o);
    Meldung fehler;
    if (const auto zeilen = protokollFlugZeilen(d, hand, o, fehler)) {
        PRUEFE(!zeilen->empty() && zeilen->front().t == 0, "Flug beginnt nicht bei 0");
        for (const ProtokollZeile& r : *zeilen) {
            PRUEFE(r.strom >= 0 && r.strom <= 1000, "Strom ausserhalb");
            PRUEFE(!r.spannung || (*r.spannung >= 0.5 && *r.spannung <= 1000), "Spannung ausserhalb");
        }
    }
    return 0;
}
