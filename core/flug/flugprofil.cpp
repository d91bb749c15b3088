/*
 * Converts load profiles between text and FlugAbschnitt segments in both directions, as a one-line
 * form and as a CSV table. Both readers cut their input into a duration and a load text and hand
 * these to abschnittLesen, so units, signs and number syntax follow one set of rules. The first
 * bad segment ends the reading with `fehler` filled and no profile returned. Both writers build on
 * kurz and lastText.
 */
#include "core/flug/flugprofil.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/zellen/csvsaetze.h"
#include "core/text/kopfform.h"
#include "core/text/zeichensatz.h"

namespace {

// A plain decimal number, sign allowed, nothing else.
std::optional<double> zahl(std::string_view text)
{
    text = ohneRand(text);
    if (text.empty()) return std::nullopt;
    // The sign is taken off by hand because from_chars refuses a leading plus. A digit or point
    // must follow, which keeps out "+-5" as well as "inf" and "nan".
    const bool minus = text.front() == '-';
    if (minus || text.front() == '+') text.remove_prefix(1);
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return std::nullopt;
    double wert = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), wert, std::chars_format::fixed);
    // The number must use up the whole text: "10x" stops at x, and "1e3" stops at e because the
    // fixed format takes no exponent.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(wert)) return std::nullopt;
    return minus ? -wert : wert;
}

Meldung abschnittFehler(MeldungsArt art, std::string_view abschnitt)
{
    return {art, {std::string(ohneRand(abschnitt))}, {}, {}};
}

// A load with its unit: "35A", "250 W", "80%".
std::optional<FlugAbschnitt> lastLesen(std::string_view last)
{
    last = ohneRand(last);
    if (last.empty()) return std::nullopt;
    FlugAbschnitt a;
    switch (last.back()) {
    case 'A':
    case 'a': a.art = LastArt::strom; break;
    case 'W':
    case 'w': a.art = LastArt::leistung; break;
    case '%': a.art = LastArt::prozent; break;
    default: return std::nullopt;
    }
    // Blanks before the unit are left to zahl: "250 W" becomes "250 " and then 250.
    const auto wert = zahl(last.substr(0, last.size() - 1));
    if (!wert) return std::nullopt;
    a.wert = *wert;
    return a;
}

// One segment from its duration and load texts; `ganz` names it in a message.
std::optional<FlugAbschnitt> abschnittLesen(std::string_view dauer, std::string_view last, std::string_view ganz,
                                            Meldung& fehler)
{
    dauer = ohneRand(dauer);
    // The s is optional, so "10" and "10s" are equal. "10ms" loses only its s, and zahl then
    // refuses "10m".
    if (!dauer.empty() && (dauer.back() == 's' || dauer.back() == 'S')) dauer.remove_suffix(1);
    const auto d = zahl(dauer);
    auto a = lastLesen(last);
    if (!d || !a) {
        fehler = abschnittFehler(MeldungsArt::profilAbschnitt, ganz);
        return std::nullopt;
    }
    if (*d < 0 || a->wert < 0) {
        fehler = abschnittFehler(MeldungsArt::profilNegativ, ganz);
        return std::nullopt;
    }
    a->dauer = *d;
    return a;
}

// The shortest text that reads back to the same double; without exponent
// that is up to 309 digits before the point or 340 after it.
std::string kurz(double wert)
{
    char puffer[512];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
    if (r.ec != std::errc()) return "0";
    // to_chars writes no terminating zero, so the end comes from r.ptr.
    return {puffer, r.ptr};
}

std::string lastText(const FlugAbschnitt& a)
{
    // Each letter here must be one that lastLesen accepts, or the written profile can't be read
    // back.
    const char* einheit = a.art == LastArt::strom ? "A" : a.art == LastArt::leistung ? "W" : "%";
    return kurz(a.wert) + einheit;
}

bool dauertEtwas(const std::vector<FlugAbschnitt>& profil, Meldung& fehler)
{
    // abschnittLesen lets no negative duration through, so the sum is above 0 exactly when some
    // segment lasts. An empty profile fails here too.
    double summe = 0;
    for (const FlugAbschnitt& a : profil) summe += a.dauer;
    if (summe > 0) return true;
    fehler = Meldung::von(MeldungsArt::profilOhneDauer);
    return false;
}

}  // namespace

std::optional<std::vector<FlugAbschnitt>> profilLesen(std::string_view text, Meldung& fehler)
{
    std::vector<FlugAbschnitt> profil;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t komma = text.find(',', anfang);
        // Without a further comma, npos as the length takes the rest. Empty text or a trailing
        // comma gives an empty part, which fails for want of an "@".
        const std::string_view teil = text.substr(anfang, komma == std::string_view::npos ? komma : komma - anfang);
        const std::size_t at = teil.find('@');
        if (at == std::string_view::npos) {
            fehler = abschnittFehler(MeldungsArt::profilAbschnitt, teil);
            return std::nullopt;
        }
        const auto a = abschnittLesen(teil.substr(0, at), teil.substr(at + 1), teil, fehler);
        if (!a) return std::nullopt;
        profil.push_back(*a);
        if (komma == std::string_view::npos) break;
        anfang = komma + 1;
    }
    if (!dauertEtwas(profil, fehler)) return std::nullopt;
    return profil;
}

std::optional<std::vector<FlugAbschnitt>> profilDateiLesen(std::string_view datei, Meldung& fehler)
{
    const ZellCsv csv = zellCsvZerlegen(datei);
    int spalteDauer = -1, spalteLast = -1;
    for (std::size_t i = 0; i < csv.kopf.size(); ++i) {
        const std::string kopf = kopfForm(csv.kopf[i], Einheit::weglassen);
        // The first matching column wins; later ones with the same name are ignored.
        if (spalteDauer < 0 && (kopf == "dauer" || kopf == "duration")) spalteDauer = static_cast<int>(i);
        if (spalteLast < 0 && (kopf == "last" || kopf == "load")) spalteLast = static_cast<int>(i);
    }
    if (spalteDauer < 0 || spalteLast < 0) {
        fehler = Meldung::von(MeldungsArt::profilSpalten);
        return std::nullopt;
    }
    std::vector<FlugAbschnitt> profil;
    for (const CsvSatz& satz : csv.saetze) {
        const auto feld = [&satz](int i) {
            // A row too short for the column gives an empty field, which abschnittLesen refuses.
            std::string f = static_cast<std::size_t>(i) < satz.felder.size() ? satz.felder[static_cast<std::size_t>(i)]
                                                                              : std::string();
            // zahl knows only the point, so "12,5" becomes "12.5"; "1,234.5" turns into "1.234.5"
            // and is refused.
            for (char& c : f) {
                if (c == ',') c = '.';
            }
            return f;
        };
        const std::string dauer = feld(spalteDauer), last = feld(spalteLast);
        Meldung grund;
        std::string ganz = dauer;
        ganz += '@';
        ganz += last;
        const auto a = abschnittLesen(dauer, last, ganz, grund);
        if (!a) {
            // The reason travels inside the row's message, which adds the line number.
            fehler = {MeldungsArt::profilZeile, {}, {satz.zeile}, {grund}};
            return std::nullopt;
        }
        profil.push_back(*a);
    }
    if (!dauertEtwas(profil, fehler)) return std::nullopt;
    return profil;
}

std::string profilText(const std::vector<FlugAbschnitt>& profil)
{
    std::string aus;
    for (const FlugAbschnitt& a : profil) {
        if (!aus.empty()) aus += ',';
        aus += kurz(a.dauer);
        aus += "s@";
        aus += lastText(a);
    }
    return aus;
}

std::string profilDateiText(const std::vector<FlugAbschnitt>& profil, Sprache sprache)
{
    const bool en = sprache == Sprache::englisch;
    // Numbers keep the decimal point in both languages, so neither separator can split the
    // unquoted values: 10 s at 100 A gives "10,100A" or "10;100A".
    const char trenner = en ? ',' : ';';
    std::string aus = en ? "\"Duration[s]\",\"Load\"\r\n" : "\"Dauer[s]\";\"Last\"\r\n";
    for (const FlugAbschnitt& a : profil) {
        aus += kurz(a.dauer);
        aus += trenner;
        aus += lastText(a);
        aus += "\r\n";
    }
    return aus;
}
