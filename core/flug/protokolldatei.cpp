/*
 * Splits the bytes of a flight log into header and records, recognises its columns and reads
 * numbers, times and dates from its cells. protokollZerlegen comes first: it converts the text to
 * UTF-8, blanks comment lines and finds the header. protokollZuordnung then gives the header's
 * columns their fields, using the name tables and the voltage ranking. The parsers at the end work
 * on one cell's text and return nothing when it does not fit completely. Header names are compared
 * in the form kopfForm gives them, so the tables here must be written in that form.
 */
#include "core/flug/protokolldatei.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "core/text/kopfform.h"
#include "core/text/text1252.h"
#include "core/text/zeichensatz.h"

namespace {

// The header's name and its unit, both in the header form.
struct Kopf {
    std::string name;
    std::string einheit;
};

// Decides whether a header's last word may be cut off as its unit. Units that no field reads, such
// as hz and db, are listed too: "Current dB" splits into name and unit and then stays unassigned.
// The micro prefix appears twice because Unicode has both a micro sign and a Greek mu.
bool istEinheit(std::string_view e)
{
    static const std::array<std::string_view, 12> einheiten = {
        "s", "sec", "ms", "us", "\xC2\xB5s", "\xCE\xBCs", "a", "ma", "v", "mv", "hz", "db"};
    return std::find(einheiten.begin(), einheiten.end(), e) != einheiten.end();
}

// Brackets take precedence over a trailing word, and whatever follows the closing bracket is
// dropped. Either kind of bracket closes the other.
Kopf kopfTeilen(std::string_view kopf)
{
    kopf = getrimmt(kopf);
    Kopf k;
    const auto auf = kopf.find_first_of("[(");
    if (auf != std::string_view::npos) {
        k.name = kopfForm(kopf.substr(0, auf), Einheit::weglassen);
        const auto zu = kopf.find_first_of("])", auf);
        // Without a closing bracket the length is npos, so the unit runs to the end: "Voltage [V"
        // still has the unit V.
        k.einheit = kopfForm(kopf.substr(auf + 1, zu == std::string_view::npos ? zu : zu - auf - 1), Einheit::weglassen);
        return k;
    }
    // "Current A", "time us": the last word is the unit when it is one.
    const auto blank = kopf.find_last_of(' ');
    if (blank != std::string_view::npos) {
        const std::string einheit = kopfForm(kopf.substr(blank + 1), Einheit::weglassen);
        if (istEinheit(einheit)) {
            k.name = kopfForm(kopf.substr(0, blank), Einheit::weglassen);
            k.einheit = einheit;
            return k;
        }
    }
    // No unit found: the whole header is the name, and the empty unit lets the caller assume a
    // default.
    k.name = kopfForm(kopf, Einheit::weglassen);
    return k;
}

bool eines(const std::string& name, std::initializer_list<std::string_view> namen)
{
    return std::find(namen.begin(), namen.end(), name) != namen.end();
}

// The voltage names by preference; RxBt and Cels last, since they measure
// the receiver's supply or one cell rather than the pack.
constexpr std::array<std::string_view, 10> spannungsNamen = {"vfas", "voltage", "volt", "vbatlatest", "vbat",
                                                             "spannung", "u", "v", "rxbt", "cels"};
// The index of "rxbt" in spannungsNamen; names from there on raise a doubt. It must move along
// when a name is inserted before that one.
constexpr int zweifelRang = 8;

// Reads the sample period in seconds from a comment of the form key, then ':' or '=', then value
// and unit. A rate of 50 becomes 1 / 50 = 0.02 s, an interval of 100 ms becomes 0.1 s. Unknown
// keys or units yield nothing.
std::optional<double> taktAusKommentar(std::string_view kommentar)
{
    const auto trenner = kommentar.find_first_of(":=");
    if (trenner == std::string_view::npos) return std::nullopt;
    const std::string schluessel = kopfForm(kommentar.substr(0, trenner), Einheit::weglassen);
    const bool rate = eines(schluessel, {"samplerate", "lograte", "abtastrate"});
    if (!rate && !eines(schluessel, {"sampletime", "sampleinterval", "interval", "intervall", "loginterval",
                                     "logginginterval", "takt", "abtastzeit", "abtastintervall"}))
        return std::nullopt;
    std::string_view wert = getrimmt(kommentar.substr(trenner + 1));
    // The number ends at the first character that cannot belong to one; the rest is the unit. With
    // ende at npos, substr takes the whole text.
    const auto ende = wert.find_first_not_of("0123456789.,+-");
    const auto zahl = protokollZahl(wert.substr(0, ende));
    // Zero must go here, since a rate is inverted below.
    if (!zahl || !(*zahl > 0)) return std::nullopt;
    const std::string einheit = ende == std::string_view::npos ? std::string() : kopfForm(wert.substr(ende), Einheit::weglassen);
    double s = *zahl;
    // An interval key with the unit hz is read as a rate as well, but a rate key accepts no unit
    // other than hz.
    if (rate || einheit == "hz") {
        if (!einheit.empty() && einheit != "hz") return std::nullopt;
        s = 1.0 / s;
    } else if (einheit == "ms") {
        s /= 1000;
    } else if (!einheit.empty() && einheit != "s" && einheit != "sec") {
        return std::nullopt;
    }
    // Inverting a tiny rate can overflow to infinity; periods above one hour are refused too.
    if (!(s > 0) || !std::isfinite(s) || s > 3600) return std::nullopt;
    return s;
}

// Scores a line as a possible header. A voltage name counts even with a unit that gives it no
// field, so such a column still helps to find the header.
int erkannteNamen(const std::vector<std::string>& felder)
{
    int n = 0;
    for (const std::string& f : felder) n += protokollFeldVonKopf(f) != ProtokollFeld::keines || protokollSpannungsRang(f) >= 0;
    return n;
}

// The comparable form of a whole line. Trailing empty fields are dropped, so a header padded with
// separators equals the same header without them.
std::vector<std::string> formen(const std::vector<std::string>& felder)
{
    std::vector<std::string> aus;
    aus.reserve(felder.size());
    for (const std::string& f : felder) aus.push_back(kopfForm(f, Einheit::behalten));
    while (!aus.empty() && aus.back().empty()) aus.pop_back();
    return aus;
}

// The year is counted from March, which puts the leap day last and lets one formula give the day
// of the year. 1970-01-01 becomes year 1969, era 4, year 369 of the era, day 306: 4 * 146097 +
// 135080 - 719468 = 0.
long long tageSeit1970(long long j, unsigned m, unsigned t)
{
    // Days from the civil calendar (proleptic Gregorian).
    j -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down.
    const long long era = (j >= 0 ? j : j - 399) / 400;
    const auto jahr = static_cast<unsigned>(j - era * 400);
    const unsigned tagImJahr = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + t - 1;
    const unsigned tagDerEra = jahr * 365 + jahr / 4 - jahr / 100 + tagImJahr;
    return era * 146097 + static_cast<long long>(tagDerEra) - 719468;
}

}  // namespace

// Groups the fields by quantity, whatever their unit. The numbers 0 to 3 also index the table of
// taken quantities in protokollZuordnung, so a new quantity needs that table enlarged; -1 must be
// sorted out before indexing.
int protokollGroesse(ProtokollFeld feld)
{
    switch (feld) {
    case ProtokollFeld::zeitS:
    case ProtokollFeld::zeitMs:
    case ProtokollFeld::zeitUs: return 0;
    case ProtokollFeld::stromA:
    case ProtokollFeld::stromMa: return 1;
    case ProtokollFeld::spannungV:
    case ProtokollFeld::spannungMv: return 2;
    case ProtokollFeld::datum: return 3;
    case ProtokollFeld::keines: break;
    }
    return -1;
}

// The factor from the column's unit to s, A or V: 1500 in a mV column is 1.5 V.
double protokollFaktor(ProtokollFeld feld)
{
    switch (feld) {
    case ProtokollFeld::zeitMs:
    case ProtokollFeld::stromMa:
    case ProtokollFeld::spannungMv: return 1e-3;
    case ProtokollFeld::zeitUs: return 1e-6;
    default: return 1.0;
    }
}

ProtokollFeld protokollFeldVonKopf(std::string_view text)
{
    const Kopf k = kopfTeilen(text);
    const std::string& e = k.einheit;
    // A unit this program does not read leaves the column to the user.
    if (eines(k.name, {"time", "zeit", "t", "timestamp", "timeus", "timems"})) {
        // Without a separate unit the name decides: "timeus" and "timems" carry theirs, a
        // timestamp counts as milliseconds, and other time names as seconds.
        if (e.empty()) {
            if (k.name == "timeus") return ProtokollFeld::zeitUs;
            if (k.name == "timems" || k.name == "timestamp") return ProtokollFeld::zeitMs;
            return ProtokollFeld::zeitS;
        }
        if (e == "s" || e == "sec") return ProtokollFeld::zeitS;
        if (e == "ms") return ProtokollFeld::zeitMs;
        if (e == "us" || e == "\xC2\xB5s" || e == "\xCE\xBCs") return ProtokollFeld::zeitUs;
    } else if (eines(k.name, {"current", "curr", "strom", "i", "amps", "amperage", "amperagelatest"})) {
        if (e.empty() || e == "a") return ProtokollFeld::stromA;
        if (e == "ma") return ProtokollFeld::stromMa;
    } else if (protokollSpannungsRang(text) >= 0) {
        if (e.empty() || e == "v") return ProtokollFeld::spannungV;
        if (e == "mv") return ProtokollFeld::spannungMv;
    } else if (k.name == "date" || k.name == "datum") {
        return ProtokollFeld::datum;
    }
    // Also reached by a known name with an unread unit, as in "Current[dB]".
    return ProtokollFeld::keines;
}

// Lower is better and -1 means no voltage name. The unit plays no part, so a rank alone does not
// make the column usable.
int protokollSpannungsRang(std::string_view kopf)
{
    const Kopf k = kopfTeilen(kopf);
    const auto i = std::find(spannungsNamen.begin(), spannungsNamen.end(), k.name);
    return i == spannungsNamen.end() ? -1 : static_cast<int>(i - spannungsNamen.begin());
}

// Gives each quantity at most one column. For time, current and date the first match stays; for
// voltage the best-ranked name wins, wherever it stands.
std::vector<ProtokollFeld> protokollZuordnung(const ZellCsv& csv)
{
    std::vector<ProtokollFeld> aus(static_cast<std::size_t>(csv.spalten), ProtokollFeld::keines);
    std::array<bool, 4> vergeben{};
    int spannung = -1;
    int besterRang = 1000;
    for (std::size_t s = 0; s < aus.size() && s < csv.kopf.size(); ++s) {
        const ProtokollFeld f = protokollFeldVonKopf(csv.kopf[s]);
        const int g = protokollGroesse(f);
        if (g == 2) {
            const int rang = protokollSpannungsRang(csv.kopf[s]);
            // The strict comparison keeps the first of two equal ranks. With "RxBt" before "VFAS",
            // rank 8 is taken first, then rank 0 replaces it and the earlier column is cleared, so
            // two voltages are never assigned.
            if (rang < besterRang) {
                if (spannung >= 0) aus[static_cast<std::size_t>(spannung)] = ProtokollFeld::keines;
                spannung = static_cast<int>(s);
                besterRang = rang;
                aus[s] = f;
            }
            continue;
        }
        if (g < 0 || vergeben[static_cast<std::size_t>(g)]) continue;
        vergeben[static_cast<std::size_t>(g)] = true;
        aus[s] = f;
    }
    // A date alone is no time.
    if (!vergeben[0]) std::replace(aus.begin(), aus.end(), ProtokollFeld::datum, ProtokollFeld::keines);
    return aus;
}

// Names the assigned voltage column if its header suggests something other than the pack's
// voltage. A header without a known voltage name has rank -1 and raises no doubt, which matters
// for columns assigned by hand.
std::optional<std::string> protokollSpannungZweifel(const ZellCsv& csv, const std::vector<ProtokollFeld>& zuordnung)
{
    for (std::size_t s = 0; s < zuordnung.size() && s < csv.kopf.size(); ++s) {
        if (protokollGroesse(zuordnung[s]) == 2 && protokollSpannungsRang(csv.kopf[s]) >= zweifelRang) {
            // The name as the log writes it, without its unit.
            const std::string_view kopf = csv.kopf[s];
            return std::string(getrimmt(kopf.substr(0, kopf.find_first_of("([ "))));
        }
    }
    return std::nullopt;
}

ProtokollDatei protokollZerlegen(std::string_view datei)
{
    ProtokollDatei p;
    std::string text;
    bool utf8 = true;
    // Byte-order marks are tested first: FF and FE never occur in valid UTF-8, so UTF-16 would
    // otherwise end up as code page 1252. That code page is the last resort and the one case that
    // clears the utf8 flag.
    if (datei.substr(0, 3) == "\xEF\xBB\xBF") {
        text = datei.substr(3);
    } else if (datei.substr(0, 2) == "\xFF\xFE" || datei.substr(0, 2) == "\xFE\xFF") {
        // The second argument is true for the mark FF FE, the little-endian order.
        text = utf16ZuUtf8(datei.substr(2), datei[0] == '\xFF');
    } else if (gueltigesUtf8(datei)) {
        text = datei;
    } else {
        utf8 = false;
        text = cp1252ZuUtf8(datei);
    }

    // Comment lines become blank lines, so that every record keeps its line.
    std::vector<int> kommentare;
    std::string ohneKommentare;
    ohneKommentare.reserve(text.size());
    int zeile = 1;
    // The bound includes text.size(), so empty text and an empty last line pass through once; the
    // break below ends the loop.
    for (std::size_t i = 0; i <= text.size();) {
        std::size_t ende = text.find_first_of("\r\n", i);
        if (ende == std::string::npos) ende = text.size();
        const std::string_view z = std::string_view(text).substr(i, ende - i);
        const std::string_view inhalt = getrimmt(z);
        if (inhalt.starts_with('#') || inhalt.starts_with("//")) {
            kommentare.push_back(zeile);
            // The first comment that yields a period wins; later ones are not consulted.
            if (!p.takt) p.takt = taktAusKommentar(inhalt.substr(inhalt.front() == '#' ? 1 : 2));
        } else {
            ohneKommentare += z;
        }
        if (ende == text.size()) break;
        ohneKommentare += '\n';
        // CR LF counts as one line end, a lone CR or LF as one too. All become '\n', and zeile
        // stays in step with the lines of the log.
        i = ende + (text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n' ? 2 : 1);
        ++zeile;
    }
    p.csv = zellCsvZerlegen(ohneKommentare);
    p.csv.utf8 = utf8;

    // The header: the most recognised names among the first lines.
    constexpr std::size_t kandidaten = 12;
    // The first line is the header unless a later one recognises strictly more names, so a tie
    // keeps the earlier line.
    int beste = erkannteNamen(p.csv.kopf);
    std::size_t kopf = 0;  // 0: the first line; i: the record i - 1
    // Together with the first line this examines at most 12 candidates, records 0 to 10.
    for (std::size_t i = 0; i < p.csv.saetze.size() && i + 1 < kandidaten; ++i) {
        const int n = erkannteNamen(p.csv.saetze[i].felder);
        if (n > beste) {
            beste = n;
            kopf = i + 1;
        }
    }
    if (kopf > 0) {
        CsvSatz& satz = p.csv.saetze[kopf - 1];
        // The fields are moved out and the line number copied before the erase, which invalidates
        // satz. The erase removes the header record and those above it: with kopf = 3, records 0
        // to 2 go.
        p.csv.kopf = std::move(satz.felder);
        p.csv.kopfZeile = satz.zeile;
        p.csv.saetze.erase(p.csv.saetze.begin(), p.csv.saetze.begin() + static_cast<std::ptrdiff_t>(kopf));
    }
    // Trailing empty header fields of a padded header hold nothing.
    p.csv.spalten = static_cast<int>(p.csv.kopf.size());

    const std::vector<std::string> kopfFormen = formen(p.csv.kopf);
    for (const CsvSatz& s : p.csv.saetze) {
        // Finds headers repeated among the data. An empty header form is excluded, as it would
        // match every blank record.
        if (!kopfFormen.empty() && formen(s.felder) == kopfFormen) p.kopfWiederholt.push_back(s.zeile);
    }
    // 0 stands for no records. Comments above the first data line are ordinary preamble and are
    // not reported.
    const int ersteDaten = p.csv.saetze.empty() ? 0 : p.csv.saetze.front().zeile;
    for (const int k : kommentare) {
        if (ersteDaten > 0 && k > ersteDaten) p.kommentarZwischen.push_back(k);
    }
    return p;
}

// Accepts a decimal comma or point and one leading sign, but no thousands separators: "1,234.5"
// becomes "1.234.5", which is not consumed to its end and yields nothing.
std::optional<double> protokollZahl(std::string_view text)
{
    text = getrimmt(text);
    // The limit equals the size of puffer, so the copy below cannot overrun it.
    if (text.empty() || text.size() > 64) return std::nullopt;
    const bool minus = text.front() == '-';
    // The sign is taken off by hand because from_chars does not accept a plus.
    if (minus || text.front() == '+') text.remove_prefix(1);
    std::array<char, 64> puffer{};
    std::size_t n = 0;
    for (const char c : text) puffer[n++] = c == ',' ? '.' : c;
    // Refuses a second sign as well as "inf" and "nan", which from_chars would accept.
    if (n == 0 || !(std::isdigit(static_cast<unsigned char>(puffer[0])) || puffer[0] == '.')) return std::nullopt;
    double wert = 0;
    // The fixed format stops at an exponent, so "1e3" fails the check for the end.
    const auto r = std::from_chars(puffer.data(), puffer.data() + n, wert, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != puffer.data() + n || !std::isfinite(wert)) return std::nullopt;
    return minus ? -wert : wert;
}

// Returns seconds, from a plain number or a clock time. "1:02:03.5" gives 3.5 + 2 * 60 + 1 * 3600
// = 3723.5.
std::optional<double> protokollZeit(std::string_view text)
{
    text = getrimmt(text);
    const auto doppelpunkt = text.rfind(':');
    if (doppelpunkt == std::string_view::npos) return protokollZahl(text);
    // mm:ss(.fff) or hh:mm:ss(.fff): whole minutes and hours before the
    // seconds, each below 60 except the first.
    const auto sekunden = protokollZahl(text.substr(doppelpunkt + 1));
    // The search for '-' catches "-0", which parses as negative zero and passes the comparison
    // with 0.
    if (!sekunden || *sekunden < 0 || *sekunden >= 60 || text.substr(doppelpunkt + 1).find('-') != std::string_view::npos)
        return std::nullopt;
    double summe = *sekunden;
    double stelle = 60;
    std::string_view rest = text.substr(0, doppelpunkt);
    // Works from right to left through at most two fields, minutes and then hours; a third one
    // falls through to nothing.
    for (int teil = 0; teil < 2; ++teil) {
        const auto vorne = rest.rfind(':');
        const std::string_view feld = vorne == std::string_view::npos ? rest : rest.substr(vorne + 1);
        if (feld.empty() || feld.find_first_not_of("0123456789") != std::string_view::npos || feld.size() > 9)
            return std::nullopt;
        long long ganz = 0;
        std::from_chars(feld.data(), feld.data() + feld.size(), ganz);
        const auto wert = static_cast<double>(ganz);
        // Only the leftmost field may reach 60: "75:30" is 4530 s, while "1:75:30" is refused.
        if (vorne != std::string_view::npos && wert >= 60) return std::nullopt;
        summe += wert * stelle;
        stelle *= 60;
        if (vorne == std::string_view::npos) return summe;
        rest = rest.substr(0, vorne);
    }
    return std::nullopt;
}

// Returns days since 1970-01-01 for a date with a four-digit year at either end. Both separators
// must be the same character, and nothing may follow the last part.
std::optional<long long> protokollDatum(std::string_view text)
{
    text = getrimmt(text);
    std::array<long long, 3> teile{};
    std::array<std::size_t, 3> laengen{};
    char trenner = 0;
    std::size_t i = 0;
    for (std::size_t t = 0; t < 3; ++t) {
        const std::size_t anfang = i;
        // Stops after four digits; a fifth then fails the separator check or the check for the
        // end.
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - anfang < 4)
            teile[t] = teile[t] * 10 + (text[i++] - '0');
        laengen[t] = i - anfang;
        if (laengen[t] == 0) return std::nullopt;
        if (t == 2) break;
        if (i >= text.size() || (text[i] != '-' && text[i] != '.' && text[i] != '/')) return std::nullopt;
        if (trenner != 0 && text[i] != trenner) return std::nullopt;
        trenner = text[i++];
    }
    if (i != text.size()) return std::nullopt;
    long long j = 0, m = 0, t = 0;
    // A year at the end means day first: "03/04/2024" is 3 April. Dates with a two-digit year are
    // refused, as their order would be ambiguous.
    if (laengen[0] == 4) {
        j = teile[0], m = teile[1], t = teile[2];
    } else if (laengen[2] == 4) {
        j = teile[2], m = teile[1], t = teile[0];
    } else {
        return std::nullopt;
    }
    if (m < 1 || m > 12 || t < 1 || t > 31) return std::nullopt;
    return tageSeit1970(j, static_cast<unsigned>(m), static_cast<unsigned>(t));
}

// A key under which logs with the same columns compare equal, built from the normalised header.
// The control character ends each field, so "ab", "c" and "a", "bc" give different keys.
std::string protokollKopfSchluessel(const ZellCsv& csv)
{
    std::string aus;
    for (const std::string& f : formen(csv.kopf)) {
        aus += f;
        aus += '\x1F';
    }
    return aus;
}
