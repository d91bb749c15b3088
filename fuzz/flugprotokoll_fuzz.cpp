// The flight log reader on arbitrary bytes. The header mapping gives each
// quantity at most one column; a log that reads counts every row as taken
// or skipped and gives segments that last, with finite loads of at least 0,
// which the profile's text carries over exactly.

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
    std::array<int, 3> je{};
    for (const ProtokollFeld f : z) {
        const int g = protokollGroesse(f);
        PRUEFE(g >= -1 && g <= 2, "Groesse ausserhalb");
        if (g >= 0) ++je[static_cast<std::size_t>(g)];
    }
    for (const int n : je) PRUEFE(n <= 1, "Groesse zweimal zugeordnet");
}

void lesen(const ZellCsv& csv, const std::vector<ProtokollFeld>& z, ProtokollLast last)
{
    Meldung fehler;
    const auto e = protokollLesen(csv, z, last, fehler);
    if (!e) {
        PRUEFE(fehler.art == MeldungsArt::protokollSpalte || fehler.art == MeldungsArt::protokollRueckwaerts ||
                   fehler.art == MeldungsArt::profilOhneDauer,
               "unbekannter Fehler");
        PRUEFE(!meldungsText(fehler, Sprache::englisch).empty(), "Fehler ohne Text");
        return;
    }
    PRUEFE(static_cast<std::size_t>(e->uebernommen + e->uebersprungen) == csv.saetze.size(), "Zeilen falsch gezaehlt");
    PRUEFE(!e->profil.empty() && e->profil.size() < static_cast<std::size_t>(e->uebernommen), "Abschnitte");
    const LastArt art = last == ProtokollLast::leistung ? LastArt::leistung : LastArt::strom;
    for (const FlugAbschnitt& a : e->profil) {
        PRUEFE(a.dauer > 0 && std::isfinite(a.dauer), "Abschnitt ohne Dauer");
        PRUEFE(a.wert >= 0 && std::isfinite(a.wert), "Last negativ oder unendlich");
        PRUEFE(a.art == art, "falsche Art");
    }
    Meldung grund;
    const auto zurueck = profilLesen(profilText(e->profil), grund);
    PRUEFE(zurueck && *zurueck == e->profil, "Profiltext liest nicht zurueck");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const ZellCsv csv = zellCsvZerlegen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
    const std::vector<ProtokollFeld> z = protokollZuordnung(csv);
    zuordnungPruefen(csv, z);
    lesen(csv, z, ProtokollLast::strom);
    lesen(csv, z, ProtokollLast::leistung);
    // A mapping by hand: the first three columns in order, the units from
    // the input's size.
    std::vector<ProtokollFeld> hand(static_cast<std::size_t>(csv.spalten), ProtokollFeld::keines);
    for (std::size_t s = 0; s < hand.size() && s < 3; ++s)
        hand[s] = static_cast<ProtokollFeld>(1 + 2 * s + ((groesse >> s) & 1U));
    lesen(csv, hand, ProtokollLast::leistung);
    return 0;
}
