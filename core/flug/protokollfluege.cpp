/*
 * Turns a parsed log and a column mapping into checked flights with their peak, ground and charge,
 * and picks one of them. Reading comes first: a record becomes a row in s, A and V or a skip
 * message, and rows gather in blocks that end at a time jump, a comment or a repeated header. Only
 * then is each block judged as a whole, because its glitch and ground limits come from its own
 * currents. Failures return an empty optional with the reason in fehler. The last two functions
 * cut the chosen flight out of that result.
 */
#include "core/flug/protokollfluege.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "core/text/zeichensatz.h"

namespace {

// Gaps longer than this split a log into flights.
constexpr double flugPause = 10.0;
// Above this a current is a glitch whatever the flight.
constexpr double stromGrenze = 1000.0;
// A row above this many times the flight's median current is a glitch.
constexpr double medianFaktor = 20.0;
// Below this share of the peak a row is on the ground.
constexpr double bodenAnteil = 0.05;
// The voltages a pack can show.
constexpr double spannungMin = 0.5;
constexpr double spannungMax = 1000.0;

// Both arrays are indexed by the number protokollGroesse gives; -1 marks a quantity without a
// column.
struct Spalten {
    std::array<int, 4> spalte{-1, -1, -1, -1};  // time, current, voltage, date
    std::array<double, 4> faktor{1, 1, 1, 1};
};

// The first column of a quantity wins, and index and factor are taken together so that they
// describe the same column. With spannungMv mapped before spannungV, the millivolt column is read
// with its own factor.
Spalten spaltenVon(const std::vector<ProtokollFeld>& zuordnung)
{
    Spalten s;
    for (std::size_t i = 0; i < zuordnung.size(); ++i) {
        const int g = protokollGroesse(zuordnung[i]);
        if (g < 0 || s.spalte[static_cast<std::size_t>(g)] >= 0) continue;
        s.spalte[static_cast<std::size_t>(g)] = static_cast<int>(i);
        s.faktor[static_cast<std::size_t>(g)] = protokollFaktor(zuordnung[i]);
    }
    return s;
}

// An index of -1 or a record shorter than the mapping gives an empty text instead of a read past
// the end. The view points into satz and must not outlive it.
std::string_view feld(const CsvSatz& satz, int s)
{
    return s >= 0 && static_cast<std::size_t>(s) < satz.felder.size() ? std::string_view(satz.felder[static_cast<std::size_t>(s)])
                                                                       : std::string_view();
}

// The numbers are line, reason and quantity, in that order. The final sort in protokollAuswerten
// relies on the line standing first.
Meldung grund(int zeile, ProtokollGrund g, int groesse, std::vector<std::string> texte = {})
{
    return {MeldungsArt::protokollUebersprungen, std::move(texte), {zeile, static_cast<long long>(g), groesse}, {}};
}

// A value that does not read: empty or not a number.
Meldung unlesbar(int zeile, int groesse, std::string_view text)
{
    text = getrimmt(text);
    return text.empty() ? grund(zeile, ProtokollGrund::leer, groesse)
                        : grund(zeile, ProtokollGrund::keineZahl, groesse, {std::string(text)});
}

// Nearest rank: the smallest value that at least 99 % of the values do not exceed.
double perzentil99(std::vector<double> werte)
{
    if (werte.empty()) return 0;
    // With 100 values the rank is 99, so index 98 is taken and a single spike does not set the
    // peak. With 50 values the rank rounds up to 50 and the peak is the largest value. The vector
    // is a copy because nth_element reorders it.
    const auto rang = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(werte.size())));
    const std::size_t i = std::clamp<std::size_t>(rang, 1, werte.size()) - 1;
    std::nth_element(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(i), werte.end());
    return werte[i];
}

double median(std::vector<double> werte)
{
    if (werte.empty()) return 0;
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 == 1 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

// A current as the messages show it: the shortest decimal form.
std::string ampere(double a)
{
    std::array<char, 64> puffer{};
    const double gerundet = std::round(a * 1000) / 1000;
    // Not printf: the user's locale would put a comma.
    const auto r = std::to_chars(puffer.data(), puffer.data() + puffer.size(), gerundet, std::chars_format::fixed, 3);
    // 12.5 arrives as "12.500" and leaves as "12.5". 1200 arrives as "1200.000"; the zeros are
    // stripped only as far as the point, so the whole number keeps its own zeros.
    std::string s(puffer.data(), r.ptr);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Skips the implausible rows of a flight, then marks its ground and charge.
ProtokollFlug pruefen(const std::vector<ProtokollZeile>& zeilen, std::vector<Meldung>& uebersprungen, int& gelesen)
{
    ProtokollFlug f;
    std::vector<double> stroeme;
    for (const ProtokollZeile& z : zeilen) {
        if (z.strom <= stromGrenze) stroeme.push_back(z.strom);
    }
    // Currents above stromGrenze are left out here, so that a reading of 5000 A cannot lift the
    // peak and, with it, the ground threshold.
    f.spitze = perzentil99(stroeme);
    std::vector<double> inDerLuft;
    for (const double s : stroeme) {
        if (s > bodenAnteil * f.spitze) inDerLuft.push_back(s);
    }
    // The median covers only rows above the ground share. After long idling a median over all rows
    // would sit near zero, and ordinary flight currents would then count as glitches.
    const double mitte = median(std::move(inDerLuft));
    // With 99 rows at 10 A and one at 500 A, peak and median are both 10 A, the limit is 20 x 10 =
    // 200 A, and the 500 A row goes. A row dropped here was already counted while reading, hence
    // the decrement.
    for (const ProtokollZeile& z : zeilen) {
        if (z.strom > stromGrenze) {
            uebersprungen.push_back(grund(z.zeile, ProtokollGrund::ueber1000, 1, {ampere(z.strom)}));
        } else if (mitte > 0 && z.strom > medianFaktor * mitte) {
            uebersprungen.push_back(grund(z.zeile, ProtokollGrund::ueberMedian, 1, {ampere(z.strom), ampere(mitte)}));
        } else {
            f.zeilen.push_back(z);
            continue;
        }
        --gelesen;
    }
    // Without two rows there is no interval; anfang and ende stay 0 and the caller drops the
    // flight.
    if (f.zeilen.size() < 2) return f;
    // Row k carries the interval up to row k + 1; the last row only closes.
    const std::size_t letzte = f.zeilen.size() - 1;
    const double schwelle = bodenAnteil * f.spitze;
    f.anfang = 0;
    while (f.anfang < letzte && f.zeilen[f.anfang].strom < schwelle) ++f.anfang;
    // Only rows that open an interval were tested, so a load in the last row alone ends up here
    // too.
    if (f.anfang == letzte) {
        // Nothing flies: the whole flight is kept.
        f.anfang = 0;
        f.ende = letzte;
    } else {
        // Only the two ends are trimmed; a low current in mid-flight stays. For 0, 0, 10, 12, 0, 0
        // A the peak is 12 and the threshold 0.6, so anfang is 2, k stops at 3 and ende is 4.
        std::size_t k = letzte - 1;
        while (k > f.anfang && f.zeilen[k].strom < schwelle) --k;
        f.ende = k + 1;
    }
    // Row f.ende gives only its time, not its current. In the example above, at one row per
    // second, the charge is 10 + 12 = 22 As.
    for (std::size_t k = f.anfang; k < f.ende; ++k) f.ladung += f.zeilen[k].strom * (f.zeilen[k + 1].t - f.zeilen[k].t);
    return f;
}

}  // namespace

std::optional<ProtokollAuswertung> protokollAuswerten(const ProtokollDatei& datei,
                                                      const std::vector<ProtokollFeld>& zuordnung,
                                                      const ProtokollOptionen& optionen, Meldung& fehler)
{
    const ZellCsv& csv = datei.csv;
    const Spalten sp = spaltenVon(zuordnung);
    // An interval set in the options overrides the one named in the file; 0 means that neither
    // gives one.
    const double takt = optionen.takt > 0 ? optionen.takt : datei.takt.value_or(0);
    const bool leistung = optionen.last == ProtokollLast::leistung;
    const int kopfZeile = csv.kopfZeile > 0 ? csv.kopfZeile : 1;
    if (sp.spalte[0] < 0 && !(takt > 0)) {
        fehler = {MeldungsArt::protokollSpalte, {}, {kopfZeile, 0}, {}};
        return std::nullopt;
    }
    // Current is required for either load, voltage only when the load is power.
    for (int g = 1; g < (leistung ? 3 : 2); ++g) {
        if (sp.spalte[static_cast<std::size_t>(g)] < 0) {
            fehler = {MeldungsArt::protokollSpalte, {}, {kopfZeile, g}, {}};
            return std::nullopt;
        }
    }

    ProtokollAuswertung a;
    a.spannung = sp.spalte[2] >= 0;
    std::vector<std::vector<ProtokollZeile>> bloecke;
    // The flag stays set until a row is stored, so a session whose first records do not read still
    // starts a flight of its own.
    bool neu = true;
    std::size_t kommentar = 0;
    for (std::size_t k = 0; k < csv.saetze.size(); ++k) {
        const CsvSatz& satz = csv.saetze[k];
        // A comment between data rows or a repeated header opens a session.
        while (kommentar < datei.kommentarZwischen.size() && datei.kommentarZwischen[kommentar] < satz.zeile) {
            neu = true;
            ++kommentar;
        }
        // The binary search needs kopfWiederholt in ascending order.
        if (std::binary_search(datei.kopfWiederholt.begin(), datei.kopfWiederholt.end(), satz.zeile)) {
            ++a.kopfzeilen;
            neu = true;
            continue;
        }
        std::optional<double> t;
        if (sp.spalte[0] >= 0) {
            const std::string_view text = feld(satz, sp.spalte[0]);
            t = protokollZeit(text);
            // A clock time is in seconds whatever the column's unit says.
            if (t && text.find(':') == std::string_view::npos) t = *t * sp.faktor[0];
            if (!t) {
                a.uebersprungen.push_back(unlesbar(satz.zeile, 0, text));
                continue;
            }
            // With the date added, the time counts from 1970 and a flight across midnight runs on.
            // By the clock alone, 23:59:59 followed by 00:00:00 runs backwards and splits it.
            if (sp.spalte[3] >= 0) {
                const std::string_view tagText = feld(satz, sp.spalte[3]);
                const auto tag = protokollDatum(tagText);
                if (!tag) {
                    a.uebersprungen.push_back(unlesbar(satz.zeile, 3, tagText));
                    continue;
                }
                t = *t + static_cast<double>(*tag) * 86400.0;
            }
        } else {
            // k counts skipped records as well, so an unreadable row leaves a gap in time instead
            // of pulling the later rows forward.
            t = static_cast<double>(k) * takt;
        }
        const std::string_view stromText = feld(satz, sp.spalte[1]);
        const auto strom = protokollZahl(stromText);
        if (!strom) {
            a.uebersprungen.push_back(unlesbar(satz.zeile, 1, stromText));
            continue;
        }
        std::optional<double> spannung;
        const std::string_view spannungText = feld(satz, sp.spalte[2]);
        if (sp.spalte[2] >= 0) {
            spannung = protokollZahl(spannungText);
            if (spannung) spannung = *spannung * sp.faktor[2];
            // A voltage out of range counts as absent. The row survives when the load is current;
            // for power it is skipped just below.
            if (spannung && !(*spannung >= spannungMin && *spannung <= spannungMax)) spannung.reset();
        }
        if (leistung && !spannung) {
            const std::string_view roh = getrimmt(spannungText);
            a.uebersprungen.push_back(grund(satz.zeile, ProtokollGrund::ohneSpannung, 2,
                                            roh.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(roh)}));
            continue;
        }
        // A logger's small negative readings (sensor offset, a braking
        // motor) are no load: a profile only draws from the pack.
        const double ampere = *strom * sp.faktor[1];
        const ProtokollZeile z{satz.zeile, *t, ampere > 0 ? ampere : 0.0, spannung};
        // The comparison is with the last stored row, so skipped rows in between widen the gap.
        // Equal times stay in one flight. A block gets its first row as soon as it is created,
        // which is why back().back() exists.
        if (!neu && !bloecke.empty()) {
            const double dt = z.t - bloecke.back().back().t;
            neu = dt < 0 || dt > flugPause;
        }
        if (neu || bloecke.empty()) bloecke.emplace_back();
        neu = false;
        bloecke.back().push_back(z);
        ++a.gelesen;
    }

    for (const std::vector<ProtokollZeile>& b : bloecke) {
        ProtokollFlug f = pruefen(b, a.uebersprungen, a.gelesen);
        if (f.zeilen.size() >= 2 && f.dauer() > 0) a.fluege.push_back(std::move(f));
    }
    // Messages from pruefen come after all those from reading, so they are put back into the order
    // of the file's lines.
    std::stable_sort(a.uebersprungen.begin(), a.uebersprungen.end(),
                     [](const Meldung& x, const Meldung& y) { return x.zahlen[0] < y.zahlen[0]; });
    // This test precedes the one for an empty list, so a request for flight 2 of a log without
    // flights reports 2 and 0 rather than a missing duration.
    if (optionen.flug > 0 && static_cast<std::size_t>(optionen.flug) > a.fluege.size()) {
        fehler = {MeldungsArt::protokollKeinFlug, {}, {optionen.flug, static_cast<long long>(a.fluege.size())}, {}};
        return std::nullopt;
    }
    if (a.fluege.empty()) {
        fehler = Meldung::von(MeldungsArt::profilOhneDauer);
        return std::nullopt;
    }
    if (optionen.flug > 0) {
        a.gewaehlt = static_cast<std::size_t>(optionen.flug - 1);
    } else {
        // The strict comparison keeps the earlier flight on a tie.
        for (std::size_t i = 1; i < a.fluege.size(); ++i) {
            if (a.fluege[i].ladung > a.fluege[a.gewaehlt].ladung) a.gewaehlt = i;
        }
    }
    return a;
}

// Needs a result of protokollAuswerten, where gewaehlt names an existing flight; at() throws on an
// empty list.
std::vector<ProtokollZeile> protokollGeflogen(const ProtokollAuswertung& a, bool bodenBehalten)
{
    const ProtokollFlug& f = a.fluege.at(a.gewaehlt);
    if (bodenBehalten) return f.zeilen;
    // The extra 1 includes the row at ende, without which the last interval in the air would have
    // no end.
    return {f.zeilen.begin() + static_cast<std::ptrdiff_t>(f.anfang),
            f.zeilen.begin() + static_cast<std::ptrdiff_t>(f.ende) + 1};
}

std::optional<std::vector<ProtokollZeile>> protokollFlugZeilen(const ProtokollDatei& datei,
                                                               const std::vector<ProtokollFeld>& zuordnung,
                                                               const ProtokollOptionen& optionen, Meldung& fehler)
{
    const auto a = protokollAuswerten(datei, zuordnung, optionen, fehler);
    if (!a) return std::nullopt;
    std::vector<ProtokollZeile> zeilen = protokollGeflogen(*a, optionen.bodenBehalten);
    // The first row exists because only flights with at least two rows are kept. Its time is
    // copied before the loop sets it to 0.
    const double t0 = zeilen.front().t;
    for (ProtokollZeile& z : zeilen) z.t -= t0;
    return zeilen;
}
