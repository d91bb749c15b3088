#include "core/flug/flugprotokoll.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "core/text/kopfform.h"
#include "core/text/zeichensatz.h"

namespace {

// A plain decimal number with a point or a comma, sign allowed; at most 64
// characters without exponent, so that every product and interval of two
// such numbers stays finite.
std::optional<double> protokollZahl(std::string_view text)
{
    text = ohneRand(text);
    if (text.empty() || text.size() > 64) return std::nullopt;
    const bool minus = text.front() == '-';
    if (minus || text.front() == '+') text.remove_prefix(1);
    std::array<char, 64> puffer{};
    std::size_t n = 0;
    for (const char c : text) puffer[n++] = c == ',' ? '.' : c;
    if (n == 0 || !(std::isdigit(static_cast<unsigned char>(puffer[0])) || puffer[0] == '.')) return std::nullopt;
    double wert = 0;
    const auto r = std::from_chars(puffer.data(), puffer.data() + n, wert, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != puffer.data() + n || !std::isfinite(wert)) return std::nullopt;
    return minus ? -wert : wert;
}

// The header's name and its unit in brackets, both in the header form.
struct Kopf {
    std::string name;
    std::string einheit;
};

Kopf kopfTeilen(std::string_view kopf)
{
    Kopf k;
    const auto auf = kopf.find_first_of("[(");
    if (auf == std::string_view::npos) {
        k.name = kopfForm(kopf, Einheit::weglassen);
        return k;
    }
    k.name = kopfForm(kopf.substr(0, auf), Einheit::weglassen);
    const auto zu = kopf.find_first_of("])", auf);
    k.einheit = kopfForm(kopf.substr(auf + 1, zu == std::string_view::npos ? zu : zu - auf - 1), Einheit::weglassen);
    return k;
}

ProtokollFeld feldVonKopf(std::string_view text)
{
    const Kopf k = kopfTeilen(text);
    const auto ist = [&k](std::initializer_list<const char*> namen) {
        for (const char* n : namen) {
            if (k.name == n) return true;
        }
        return false;
    };
    // A unit this program does not read leaves the column to the user.
    if (ist({"time", "zeit", "t"})) {
        if (k.einheit.empty() || k.einheit == "s") return ProtokollFeld::zeitS;
        if (k.einheit == "ms") return ProtokollFeld::zeitMs;
    } else if (ist({"current", "strom", "i"})) {
        if (k.einheit.empty() || k.einheit == "a") return ProtokollFeld::stromA;
        if (k.einheit == "ma") return ProtokollFeld::stromMa;
    } else if (ist({"voltage", "spannung", "u", "v"})) {
        if (k.einheit.empty() || k.einheit == "v") return ProtokollFeld::spannungV;
        if (k.einheit == "mv") return ProtokollFeld::spannungMv;
    }
    return ProtokollFeld::keines;
}

double faktor(ProtokollFeld f)
{
    return f == ProtokollFeld::zeitMs || f == ProtokollFeld::stromMa || f == ProtokollFeld::spannungMv ? 0.001 : 1.0;
}

}  // namespace

int protokollGroesse(ProtokollFeld feld)
{
    switch (feld) {
    case ProtokollFeld::zeitS:
    case ProtokollFeld::zeitMs: return 0;
    case ProtokollFeld::stromA:
    case ProtokollFeld::stromMa: return 1;
    case ProtokollFeld::spannungV:
    case ProtokollFeld::spannungMv: return 2;
    case ProtokollFeld::keines: break;
    }
    return -1;
}

std::vector<ProtokollFeld> protokollZuordnung(const ZellCsv& csv)
{
    std::vector<ProtokollFeld> aus(static_cast<std::size_t>(csv.spalten), ProtokollFeld::keines);
    std::array<bool, 3> vergeben{};
    for (std::size_t s = 0; s < aus.size() && s < csv.kopf.size(); ++s) {
        const ProtokollFeld f = feldVonKopf(csv.kopf[s]);
        const int g = protokollGroesse(f);
        if (g < 0 || vergeben[static_cast<std::size_t>(g)]) continue;
        vergeben[static_cast<std::size_t>(g)] = true;
        aus[s] = f;
    }
    return aus;
}

std::optional<double> protokollZeit(std::string_view text)
{
    text = ohneRand(text);
    const auto doppelpunkt = text.rfind(':');
    if (doppelpunkt == std::string_view::npos) return protokollZahl(text);
    // mm:ss(.fff) or hh:mm:ss(.fff): whole minutes and hours before the
    // seconds, each below 60 except the first.
    const auto sekunden = protokollZahl(text.substr(doppelpunkt + 1));
    if (!sekunden || *sekunden < 0 || *sekunden >= 60 || text.substr(doppelpunkt + 1).find('-') != std::string_view::npos)
        return std::nullopt;
    double summe = *sekunden;
    double stelle = 60;
    std::string_view rest = text.substr(0, doppelpunkt);
    for (int teil = 0; teil < 2; ++teil) {
        const auto vorne = rest.rfind(':');
        const std::string_view feld = vorne == std::string_view::npos ? rest : rest.substr(vorne + 1);
        if (feld.empty() || feld.find_first_not_of("0123456789") != std::string_view::npos || feld.size() > 9)
            return std::nullopt;
        long long ganz = 0;
        std::from_chars(feld.data(), feld.data() + feld.size(), ganz);
        const auto wert = static_cast<double>(ganz);
        if (vorne != std::string_view::npos && wert >= 60) return std::nullopt;
        summe += wert * stelle;
        stelle *= 60;
        if (vorne == std::string_view::npos) return summe;
        rest = rest.substr(0, vorne);
    }
    return std::nullopt;
}

std::optional<ProtokollErgebnis> protokollLesen(const ZellCsv& csv, const std::vector<ProtokollFeld>& zuordnung,
                                                ProtokollLast last, Meldung& fehler)
{
    // The first column of each quantity.
    std::array<int, 3> spalte{-1, -1, -1};
    std::array<double, 3> einheit{1, 1, 1};
    for (std::size_t s = 0; s < zuordnung.size(); ++s) {
        const int g = protokollGroesse(zuordnung[s]);
        if (g < 0 || spalte[static_cast<std::size_t>(g)] >= 0) continue;
        spalte[static_cast<std::size_t>(g)] = static_cast<int>(s);
        einheit[static_cast<std::size_t>(g)] = faktor(zuordnung[s]);
    }
    const bool leistung = last == ProtokollLast::leistung;
    for (int g = 0; g < (leistung ? 3 : 2); ++g) {
        if (spalte[static_cast<std::size_t>(g)] < 0) {
            fehler = {MeldungsArt::protokollSpalte, {}, {csv.kopfZeile > 0 ? csv.kopfZeile : 1, g}, {}};
            return std::nullopt;
        }
    }
    const auto feld = [](const CsvSatz& satz, int s) -> std::string_view {
        return static_cast<std::size_t>(s) < satz.felder.size() ? std::string_view(satz.felder[static_cast<std::size_t>(s)])
                                                                : std::string_view();
    };

    ProtokollErgebnis e;
    e.profil.reserve(csv.saetze.size());
    const LastArt art = leistung ? LastArt::leistung : LastArt::strom;
    bool vorher = false;
    double tVorher = 0, lastVorher = 0;
    std::string_view zeitVorher;
    for (const CsvSatz& satz : csv.saetze) {
        const std::string_view zeitText = feld(satz, spalte[0]);
        auto t = protokollZeit(zeitText);
        // A clock time is in seconds whatever the column's unit says.
        if (t && zeitText.find(':') == std::string_view::npos) t = *t * einheit[0];
        const auto strom = protokollZahl(feld(satz, spalte[1]));
        const auto spannung = leistung ? protokollZahl(feld(satz, spalte[2])) : std::optional<double>(0.0);
        if (!t || !strom || !spannung) {
            ++e.uebersprungen;
            continue;
        }
        // A logger's small negative readings (sensor offset, a braking
        // motor) are no load: a profile only draws from the pack.
        double wert = *strom * einheit[1];
        if (leistung) wert *= *spannung * einheit[2];
        if (!(wert > 0)) wert = 0;
        if (vorher) {
            if (*t < tVorher) {
                fehler = {MeldungsArt::protokollRueckwaerts,
                          {std::string(ohneRand(zeitText)), std::string(ohneRand(zeitVorher))},
                          {satz.zeile},
                          {}};
                return std::nullopt;
            }
            // The interval up to this sample carries the load of the one
            // that opened it: what the logger measured holds until it
            // measures again, and a step of the load stays in one interval
            // instead of being smeared over two. Equal times give nothing.
            if (*t > tVorher) e.profil.push_back({*t - tVorher, art, lastVorher});
        }
        vorher = true;
        tVorher = *t;
        lastVorher = wert;
        zeitVorher = zeitText;
        ++e.uebernommen;
    }
    if (e.profil.empty()) {
        fehler = Meldung::von(MeldungsArt::profilOhneDauer);
        return std::nullopt;
    }
    return e;
}
