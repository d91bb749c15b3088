#include "core/text/spalten.h"

#include <algorithm>

#include "core/text/kopfform.h"
#include "core/text/text1252.h"
#include "core/text/zeichensatz.h"

namespace {

struct Koepfe {
    std::array<std::string, spaltenGesamt> deutsch;
    std::array<std::string, spaltenGesamt> englisch;
};

const Koepfe& koepfe()
{
    static const Koepfe k = [] {
        Koepfe neu;
        for (std::size_t i = 0; i < spaltenTitel.size(); ++i) {
            neu.deutsch[i] = std::string(spaltenTitel[i].deutsch);
            neu.englisch[i] = std::string(spaltenTitel[i].englisch);
        }
        return neu;
    }();
    return k;
}

// A title and a typed name match in their kopfForm, with the unit or
// without it.
bool passt(const std::string& gesucht, std::string_view titel1252)
{
    const std::string titel = cp1252ZuUtf8(titel1252);
    return gesucht == kopfForm(titel, Einheit::behalten) ||
           gesucht == kopfForm(titel.substr(0, titel.find('[')), Einheit::behalten);
}

}  // namespace

const std::string& spaltenKopf(int spalte, Sprache sprache)
{
    static const std::string leer;
    if (!istSpalte(spalte)) return leer;
    const auto i = static_cast<std::size_t>(spalte);
    return sprache == Sprache::englisch ? koepfe().englisch[i] : koepfe().deutsch[i];
}

Besser besserRichtung(int spalte)
{
    return istSpalte(spalte) ? spaltenTitel[static_cast<std::size_t>(spalte)].besser : Besser::keins;
}

std::optional<int> spalteNachName(std::string_view name)
{
    const auto anfang = name.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) return std::nullopt;
    name = name.substr(anfang, name.find_last_not_of(" \t") - anfang + 1);

    if (std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // At most two digits: a long run of digits must not overflow.
        if (name.size() > 2) return std::nullopt;
        int nummer = 0;
        for (const char c : name) nummer = nummer * 10 + (c - '0');
        if (istSpalte(nummer)) return nummer;
        return std::nullopt;
    }

    // Text from a terminal is UTF-8; a lone code page 1252 umlaut is not, and
    // is taken as code page 1252.
    const std::string gesucht =
        kopfForm(gueltigesUtf8(name) ? std::string(name) : cp1252ZuUtf8(name), Einheit::behalten);
    if (gesucht.empty()) return std::nullopt;
    for (int s = 0; s < spaltenGesamt; ++s) {
        const SpaltenTitel& t = spaltenTitel[static_cast<std::size_t>(s)];
        if (passt(gesucht, t.deutsch) || passt(gesucht, t.englisch)) return s;
    }
    return std::nullopt;
}
