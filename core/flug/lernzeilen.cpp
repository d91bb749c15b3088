#include "core/flug/lernzeilen.h"

#include <array>
#include <string>

#include "core/zellen/csvsaetze.h"
#include "core/text/zeichensatz.h"

namespace {

double einheit(ProtokollFeld f)
{
    return f == ProtokollFeld::zeitMs || f == ProtokollFeld::stromMa || f == ProtokollFeld::spannungMv ? 0.001 : 1.0;
}

// A plain number as the log reader takes it: a clock time is no current.
std::optional<double> zahl(std::string_view text)
{
    if (text.find(':') != std::string_view::npos) return std::nullopt;
    return protokollZeit(text);
}

}  // namespace

std::optional<LernProtokoll> lernProtokollLesen(std::string_view datei, const LernOptionen& optionen, Meldung& fehler)
{
    const ZellCsv csv = zellCsvZerlegen(datei);
    const std::vector<ProtokollFeld> zuordnung =
        optionen.zuordnung.empty() ? protokollZuordnung(csv) : optionen.zuordnung;
    // The first column of each quantity: time, current, voltage.
    std::array<int, 3> spalte{-1, -1, -1};
    std::array<double, 3> faktor{1, 1, 1};
    for (std::size_t s = 0; s < zuordnung.size(); ++s) {
        const int g = protokollGroesse(zuordnung[s]);
        if (g < 0 || spalte[static_cast<std::size_t>(g)] >= 0) continue;
        spalte[static_cast<std::size_t>(g)] = static_cast<int>(s);
        faktor[static_cast<std::size_t>(g)] = einheit(zuordnung[s]);
    }
    for (int g = 0; g < 3; ++g) {
        if (spalte[static_cast<std::size_t>(g)] < 0) {
            fehler = {MeldungsArt::protokollSpalte, {}, {csv.kopfZeile > 0 ? csv.kopfZeile : 1, g}, {}};
            return std::nullopt;
        }
    }
    const auto feld = [](const CsvSatz& satz, int s) -> std::string_view {
        const auto i = static_cast<std::size_t>(s);
        return i < satz.felder.size() ? std::string_view(satz.felder[i]) : std::string_view();
    };

    LernProtokoll p;
    p.zeilen.reserve(csv.saetze.size());
    std::string_view zeitVorher;
    for (const CsvSatz& satz : csv.saetze) {
        const std::string_view zeitText = feld(satz, spalte[0]);
        auto t = protokollZeit(zeitText);
        // A clock time is in seconds whatever the column's unit says.
        if (t && zeitText.find(':') == std::string_view::npos) t = *t * faktor[0];
        const auto strom = zahl(feld(satz, spalte[1]));
        if (!t || !strom) {
            ++p.unlesbar;
            continue;
        }
        if (!p.zeilen.empty() && *t < p.zeilen.back().t) {
            fehler = {MeldungsArt::protokollRueckwaerts,
                      {std::string(ohneRand(zeitText)), std::string(ohneRand(zeitVorher))},
                      {satz.zeile},
                      {}};
            return std::nullopt;
        }
        LernZeile z{*t, *strom * faktor[1], std::nullopt};
        if (const auto u = zahl(feld(satz, spalte[2]))) z.spannung = *u * faktor[2];
        p.zeilen.push_back(z);
        zeitVorher = zeitText;
    }
    return p;
}
