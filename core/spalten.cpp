#include "core/spalten.h"

#include <algorithm>

#include "core/text1252.h"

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

// Lower case, umlauts spelt out, blanks and dots dropped: the form in which
// typed names and headers are compared. Works on code page 1252 bytes.
std::string vergleichsForm(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size() + 4);
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b == ' ' || b == '\t' || b == '.') continue;
        if (b >= 'A' && b <= 'Z') {
            aus += static_cast<char>(b - 'A' + 'a');
        } else if (b == 0xC4 || b == 0xE4) {
            aus += "ae";
        } else if (b == 0xD6 || b == 0xF6) {
            aus += "oe";
        } else if (b == 0xDC || b == 0xFC) {
            aus += "ue";
        } else if (b == 0xDF) {
            aus += "ss";
        } else {
            aus += c;
        }
    }
    return aus;
}

// The header without its unit: everything before the "[".
std::string_view ohneEinheit(std::string_view kopf)
{
    const auto klammer = kopf.find('[');
    return klammer == std::string_view::npos ? kopf : kopf.substr(0, klammer);
}

bool passt(const std::string& gesucht, std::string_view kopf)
{
    return gesucht == vergleichsForm(kopf) || gesucht == vergleichsForm(ohneEinheit(kopf));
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
    // is taken as it is.
    const auto umgewandelt = utf8ZuCp1252(name);
    const std::string gesucht = vergleichsForm(umgewandelt ? std::string_view(*umgewandelt) : name);
    if (gesucht.empty()) return std::nullopt;
    for (int s = 0; s < spaltenGesamt; ++s) {
        const SpaltenTitel& t = spaltenTitel[static_cast<std::size_t>(s)];
        if (passt(gesucht, t.deutsch) || passt(gesucht, t.englisch)) return s;
    }
    return std::nullopt;
}
