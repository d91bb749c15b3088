#include "core/flug.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <thread>
#include <utility>

#include "core/schaltung.h"
#include "core/zahlen.h"

namespace {

constexpr double unendlich = std::numeric_limits<double>::infinity();
// Power steps shrink (by powers of two, down to 1/64) once the reserve to the
// maximum power falls below this share of E.
constexpr double naheAnteil = 0.5;
constexpr double kleinsterAnteil = 1.0 / 64;

// A segment with its load resolved: the pack current for A and %, the power
// for W.
struct Abschnitt {
    double dauer;
    bool leistung;
    double wert;
};

// The profile resolved once per generation and shared by every flight of it:
// a profile from a flight log has 100 000 segments, which no pack copies.
// A flight walks it segment by segment, so no step depends on its length.
// A run of whole segments of one kind (A or W) that together last at most
// flugBlock, or flugStueck under a steady load: the fast way crosses it in one step that draws the segments'
// load by its moments, so that the charge drawn stays exact for current and
// exact to third order for power.
struct Block {
    std::size_t ende = 0;  // one past its last segment
    double dauer = 0;
    bool leistung = false;
    double mittel = 0;    // time-weighted mean load (A or W)
    double streuung = 0;  // time-weighted mean of (x - mittel)^2
    double schiefe = 0;   // ... of (x - mittel)^3
    double spitze = 0, kleinste = 0;
    double abfall = 0;    // exp(-dauer / tau)
    // u1 at the block's end takes each segment's load with the weight
    // (1 - exp(-d / tau)) exp(-(dauer - its end) / tau); these sum the
    // weights times (x - mittel) and (x - mittel)^2.
    double gewicht1 = 0, gewicht2 = 0;
};

struct Profil {
    std::vector<Abschnitt> abschnitte;
    bool nurStrom = true;
    bool ruhend = true;  // current-only and every current 0: nothing ever changes
    std::vector<Block> bloecke;
    // 1 + the block that starts at a segment; 0 where none does.
    std::vector<std::uint32_t> blockAb;
};

// Groups the segments shorter than a block, greedily from the first, into
// blocks of two or more segments of one kind.
void bloeckeBilden(Profil& p)
{
    const std::vector<Abschnitt>& ab = p.abschnitte;
    p.blockAb.assign(ab.size(), 0);
    std::size_t k = 0;
    while (k < ab.size()) {
        std::size_t e = k;
        double dauer = 0, hoch = -unendlich, tief = unendlich;
        while (e < ab.size() && ab[e].leistung == ab[k].leistung) {
            // A steady load (within a factor of 1.5) may span a long block:
            // u1 hardly moves within it.
            const double h = std::max(hoch, ab[e].wert), l = std::min(tief, ab[e].wert);
            const bool ruhig = l > 0 && h <= 1.5 * l;
            if (dauer + ab[e].dauer > (ruhig ? flugStueck : flugBlock)) break;
            dauer += ab[e].dauer;
            hoch = h;
            tief = l;
            ++e;
        }
        if (e - k < 2) {
            k = std::max(e, k + 1);
            continue;
        }
        Block b;
        b.ende = e;
        b.dauer = dauer;
        b.leistung = ab[k].leistung;
        b.spitze = -unendlich;
        b.kleinste = unendlich;
        for (std::size_t j = k; j < e; ++j) {
            b.mittel += ab[j].wert * ab[j].dauer;
            b.spitze = std::max(b.spitze, ab[j].wert);
            b.kleinste = std::min(b.kleinste, ab[j].wert);
        }
        b.mittel /= dauer;
        b.abfall = std::exp(-dauer / flugTau);
        double bis = 0;
        for (std::size_t j = k; j < e; ++j) {
            const double d = ab[j].wert - b.mittel;
            b.streuung += d * d * ab[j].dauer;
            b.schiefe += d * d * d * ab[j].dauer;
            bis += ab[j].dauer;
            const double w = -std::expm1(-ab[j].dauer / flugTau) * std::exp(-(dauer - bis) / flugTau);
            b.gewicht1 += w * d;
            b.gewicht2 += w * d * d;
        }
        b.streuung /= dauer;
        b.schiefe /= dauer;
        p.blockAb[k] = static_cast<std::uint32_t>(p.bloecke.size() + 1);
        p.bloecke.push_back(b);
        k = e;
    }
}

Profil profilAufloesen(const FlugAnnahmen& f, std::int32_t maxStrom)
{
    Profil p;
    p.abschnitte.reserve(f.profil.size());
    for (const FlugAbschnitt& a : f.profil) {
        if (!(a.dauer > 0)) continue;
        const bool w = a.art == LastArt::leistung;
        const double wert = a.art == LastArt::prozent ? a.wert / 100.0 * maxStrom : a.wert;
        p.abschnitte.push_back({a.dauer, w, wert});
    }
    if (p.abschnitte.empty()) p.abschnitte.push_back({flugHoechstdauer, false, static_cast<double>(maxStrom)});
    for (const Abschnitt& a : p.abschnitte) {
        if (a.leistung) p.nurStrom = false;
        if (a.leistung || a.wert != 0) p.ruhend = false;
    }
    bloeckeBilden(p);
    return p;
}

// Everything a flight needs, resolved once per pack.
struct FlugModell {
    double r0 = 0, r1 = 0;
    double ladung = 0;       // As per cell
    double zehnProLadung = 0;  // 10 / ladung: charge drawn to curve index
    double waerme = 0;       // J/K per cell (mass x c); 0: no temperature
    std::array<double, 11> ocv{};
    std::array<double, 10> steigung{};
    double abschaltung = 0;  // V per cell; 0: none
    double tMax = 0;         // °C; 0: none
    double idauer = 0, ikurz = 0;
    double s = 1, p = 1, rv = 0;
    double r = 0;  // the pack's series resistance as a power segment sees it
    double proP = 1;       // 1 / p: the hot loop multiplies
    double proWaerme = 0;  // 1 / (m c)
    double halbeProR = 0;  // 1 / 2R
    double kuehlung = 0, tStart = 25, spitzenzeit = 10;
    double landung = 0;      // s; 0: none
    const Profil* profil = nullptr;
};

struct Zustand {
    double q = 0;   // As drawn per cell
    double u1 = 0;  // V over the RC pair
    double temp = 25;
};

double ocvBei(const FlugModell& m, double q)
{
    double x = 10.0 - q * m.zehnProLadung;
    if (!(x > 0)) return m.ocv[0];
    int k = static_cast<int>(x);
    if (k >= 10) return m.ocv[10];
    return m.ocv[static_cast<std::size_t>(k)] + (x - k) * m.steigung[static_cast<std::size_t>(k)];
}

// The pack current that delivers power P: P = I x (E - R x I) with
// E = s x (OCV - u1), R = s x R0 / p + (s - 1) x R_V, the smaller root.
// `reserve` = E - 2 sqrt(R P) says how far from losing the root the state
// is; it is close to linear in time, so its zero interpolates well. Below 0
// no real current delivers P.
struct Leistungsloesung {
    double strom = 0;
    double ocv = 0;
    double e = 0;
    double r = 0;
    double reserve = 0;
    bool ok = false;
};

Leistungsloesung stromFuerLeistung(const FlugModell& m, const Zustand& z, double leistung, double wurzelRP)
{
    Leistungsloesung l;
    l.ocv = ocvBei(m, z.q);
    l.e = m.s * (l.ocv - z.u1);
    l.r = m.r;
    if (leistung == 0) {
        l.reserve = unendlich;
        l.ok = true;
        return l;
    }
    l.reserve = l.e - 2 * wurzelRP;
    if (!(l.e > 0) || l.reserve < 0) return l;
    const double vierRP = 4 * l.r * leistung;
    const double wurzel = std::sqrt(std::max(0.0, l.e * l.e - vierRP));
    // (E - sqrt(D)) / 2R needs no division on the step's critical path; where
    // 4RP is tiny against E^2 it cancels, and the stable form takes over.
    l.strom = vierRP > 1e-4 * l.e * l.e ? (l.e - wurzel) * m.halbeProR : 2 * leistung / (l.e + wurzel);
    l.ok = true;
    return l;
}

// Where g, linear within a step from g0 to g1, reaches 0 (g > 0 binds, or
// g >= 0 when `erreicht`): 0..1, or nothing.
inline std::optional<double> anteil(double g0, double g1, bool erreicht = false)
{
    const auto bindet = [erreicht](double g) { return erreicht ? g >= 0 : g > 0; };
    if (bindet(g0)) return 0.0;
    if (!bindet(g1)) return std::nullopt;
    const double f = g0 / (g0 - g1);
    return std::clamp(f, 0.0, 1.0);
}

double cast(float f) { return static_cast<double>(f); }

// A value taken back from a pack, rounded to the single it was stored as.
double zurueck(long double wert) { return cast(static_cast<float>(wert)); }

FlugModell modellBauen(const FlugZelle& zelle, const Annahmen& annahmen, const Profil& profil)
{
    const FlugAnnahmen& f = annahmen.flug;
    FlugModell m;
    m.s = zelle.s;
    m.p = zelle.p;
    m.rv = annahmen.verbindungMilliohm / 1000.0;
    m.r0 = flugR0Anteil * zelle.ri;
    m.r1 = flugR1Anteil * zelle.ri;
    m.ladung = zelle.kapazitaet * 3.6;
    m.zehnProLadung = m.ladung > 0 ? 10.0 / m.ladung : unendlich;
    m.waerme = zelle.masse / 1000.0 * annahmen.waerme[zelle.chemie];
    if (!(m.waerme > 0) || !std::isfinite(m.waerme)) m.waerme = 0;
    const FlugKurve& kurve = flugKurven[zelle.chemie];
    const double faktor = kurve.nennspannung > 0 ? zelle.spannung / kurve.nennspannung : 0.0;
    for (std::size_t k = 0; k < m.ocv.size(); ++k) {
        m.ocv[k] = kurve.nennspannung > 0 ? kurve.punkte[k] * faktor : zelle.spannung;
    }
    for (std::size_t k = 0; k < m.steigung.size(); ++k) m.steigung[k] = m.ocv[k + 1] - m.ocv[k];
    m.abschaltung = f.abschaltung[zelle.chemie] * (kurve.nennspannung > 0 ? faktor : 1.0);
    m.tMax = f.tMax[zelle.chemie];
    m.idauer = zelle.idauer;
    m.ikurz = zelle.ikurz;
    m.kuehlung = f.kuehlung;
    m.tStart = f.startTemperatur;
    m.spitzenzeit = f.spitzenzeit;
    m.landung = std::min(f.landungMinuten * 60.0, flugHoechstdauer);
    m.profil = &profil;
    m.r = m.s * m.r0 / m.p + (m.s - 1) * m.rv;
    m.proP = 1.0 / m.p;
    m.halbeProR = m.r > 0 ? 0.5 / m.r : 0.0;
    m.proWaerme = m.waerme > 0 ? 1.0 / m.waerme : 0.0;
    return m;
}

// The state after n whole steps of length dt at the cell current i, in
// closed form: u1 and the charge directly, the temperature as the sum of
// its recurrence T' = K T + (1 - K)(T_Start + Q/G) (or T' = T + Q dt / (m c)),
// where Q = i^2 R0 + u1^2 / R1 is a sum of powers of e = exp(-dt / tau).
std::optional<Zustand> nachSchritten(const FlugModell& m, const Zustand& z, double i, double dt, double e, double k,
                                     long n)
{
    const double ziel = i * m.r1;
    const double d = z.u1 - ziel;
    const double en = std::pow(e, static_cast<double>(n));
    const double nd = static_cast<double>(n);
    Zustand aus = z;
    aus.u1 = ziel + d * en;
    aus.q = z.q + nd * i * dt;
    if (m.waerme > 0) {
        const double c0 = i * i * m.r0 + (m.r1 > 0 ? ziel * ziel / m.r1 : 0.0);
        const double c1 = m.r1 > 0 ? 2 * ziel * d / m.r1 : 0.0;
        const double c2 = m.r1 > 0 ? d * d / m.r1 : 0.0;
        const double e2 = e * e, e2n = en * en;
        if (m.kuehlung > 0) {
            // Sum over j < n of K^(n-1-j) x^j = (K^n - x^n) / (K - x).
            if (std::fabs(k - e) < 1e-6 * k || std::fabs(k - e2) < 1e-6 * k) return std::nullopt;
            const double kn = std::pow(k, nd);
            const double w1 = (kn - en) / (k - e), w2 = (kn - e2n) / (k - e2);
            aus.temp = kn * z.temp + (m.tStart + c0 / m.kuehlung) * (1 - kn) +
                       (1 - k) / m.kuehlung * (c1 * w1 + c2 * w2);
        } else {
            const double s1 = e < 1 ? (1 - en) / (1 - e) : nd;
            const double s2 = e2 < 1 ? (1 - e2n) / (1 - e2) : nd;
            aus.temp = z.temp + dt / m.waerme * (nd * c0 + c1 * s1 + c2 * s2);
        }
    }
    return aus;
}

// A jump: the state it lands in and how many steps it spans.
using Sprung = std::pair<Zustand, long>;

// How many whole steps from t toward `bis` can be jumped at the cell current
// i: only where a limit not bound at both ends of the jump binds nowhere in
// it, and the lowest voltage and highest temperature lie at its ends. With
// u1 rising toward its target the cell voltage only falls; with u1 falling
// it is concave as long as the charge stays on one straight piece of the
// curve, so the jump ends at the piece. The temperature must move one way:
// rising toward a rising equilibrium, or falling toward a falling one. The
// last step before `bis` is left to the stepping, which handles boundaries,
// landing and the day's end.
std::optional<Sprung> sprungweite(const FlugModell& m, const Zustand& z, double t, double bis, double i, double dt,
                                  double e, double k)
{
    if (std::fabs(t / dt - std::round(t / dt)) > 1e-9) return std::nullopt;
    if (m.idauer > 0 && i > m.idauer) return std::nullopt;
    const double d = z.u1 - i * m.r1;
    if (m.waerme > 0 && m.kuehlung > 0) {
        const double waerme = i * i * m.r0 + (m.r1 > 0 ? z.u1 * z.u1 / m.r1 : 0.0);
        const double gleich = m.tStart + waerme / m.kuehlung;
        const bool steigt = d <= 0 && z.temp <= gleich;
        const bool faellt = d >= 0 && z.temp >= gleich;
        if (!steigt && !faellt) return std::nullopt;
    }
    long n = static_cast<long>(std::floor((bis - t) / dt - 1e-9)) - 1;
    if (d > 0 && i > 0 && m.ladung > 0) {
        // Steps until the charge leaves the curve's piece it is on.
        const double x = 10.0 - z.q * m.zehnProLadung;
        const double rand = (10.0 - std::floor(x)) * m.ladung / 10.0;
        n = std::min(n, static_cast<long>(std::floor((rand - z.q) / (i * dt))));
    }
    if (n < 2) return std::nullopt;
    const auto bindetNichts = [&](const Zustand& s) {
        if (s.q >= m.ladung) return false;
        if (m.abschaltung > 0 && ocvBei(m, s.q) - s.u1 - i * m.r0 < m.abschaltung) return false;
        return !(m.waerme > 0 && m.tMax > 0 && s.temp > m.tMax);
    };
    // Every quantity is monotone over the run: bisect for the last step that
    // binds nothing.
    long gut = 0, schlecht = n + 1;
    std::optional<Zustand> bester;
    for (long probe = n; schlecht - gut > 1; probe = gut + (schlecht - gut) / 2) {
        const auto s = nachSchritten(m, z, i, dt, e, k, probe);
        if (!s) return std::nullopt;
        if (bindetNichts(*s)) {
            gut = probe;
            bester = s;
        } else {
            schlecht = probe;
        }
    }
    if (gut < 2 || !bester) return std::nullopt;
    return Sprung{*bester, gut};
}

// The load of a fast step: a block of segments, or a piece of one segment.
struct Last {
    double dauer = 0;
    bool leistung = false;
    bool einzeln = false;  // a piece of one segment: one load throughout
    double mittel = 0, streuung = 0, schiefe = 0, spitze = 0, kleinste = 0;
    double abfall = 0, gewicht1 = 0, gewicht2 = 0;
};

Last lastVon(const Block& b)
{
    return {b.dauer, b.leistung, false, b.mittel, b.streuung, b.schiefe, b.spitze, b.kleinste, b.abfall, b.gewicht1,
            b.gewicht2};
}

// What a fast step drew, in pack current: its mean, the mean of its square,
// the weighted sum that u1 takes at the end, and the current of its peak.
struct Zug {
    double mittel = 0, quadrat = 0, gewichtet = 0, spitze = 0;
    bool ok = false;
};

// For power, the current I(P) = 2P / (E + sqrt(E^2 - 4RP)) expanded about
// the mean power with its first three derivatives (1/D, 2R/D^3, 12R^2/D^5,
// D = sqrt(E^2 - 4RP)). Only where even the peak stays far from the
// maximum power (4RP <= E^2 / 4), where the expansion converges fast.
Zug zugBei(const FlugModell& m, const Last& l, double e)
{
    Zug z;
    if (!l.leistung) {
        z.mittel = l.mittel;
        z.quadrat = l.mittel * l.mittel + l.streuung;
        z.gewichtet = l.mittel * (1 - l.abfall) + l.gewicht1;
        z.spitze = l.spitze;
        z.ok = true;
        return z;
    }
    if (!(e > 0) || l.kleinste < 0 || 16 * m.r * l.spitze > e * e) return z;
    const double d = std::sqrt(e * e - 4 * m.r * l.mittel);
    const double i = 2 * l.mittel / (e + d);
    const double i1 = 1 / d, i2 = 2 * m.r / (d * d * d), i3 = 6 * m.r * i2 / (d * d);
    z.mittel = i + i2 / 2 * l.streuung + i3 / 6 * l.schiefe;
    z.quadrat = i * i + (i1 * i1 + i * i2) * l.streuung + (i1 * i2 + i * i3 / 3) * l.schiefe;
    z.gewichtet = i * (1 - l.abfall) + i1 * l.gewicht1 + i2 / 2 * l.gewicht2;
    z.spitze = 2 * l.spitze / (e + std::sqrt(e * e - 4 * m.r * l.spitze));
    z.ok = true;
    return z;
}

Zustand nachZug(const FlugModell& m, const Zustand& z, const Last& l, const Zug& zug)
{
    Zustand n = z;
    n.q = z.q + zug.mittel * m.proP * l.dauer;
    n.u1 = z.u1 * l.abfall + m.r1 * m.proP * zug.gewichtet;
    if (m.waerme > 0) {
        // The mean of u1^2: under one load u1 runs exponentially toward its
        // target, else close to straight within a step.
        double u1Quadrat = (z.u1 * z.u1 + z.u1 * n.u1 + n.u1 * n.u1) / 3;
        if (l.einzeln && l.abfall < 1) {
            const double ziel = m.r1 * m.proP * zug.gewichtet / (1 - l.abfall), d = z.u1 - ziel;
            const double proH = flugTau / l.dauer;
            u1Quadrat = ziel * ziel + 2 * ziel * d * (1 - l.abfall) * proH +
                        d * d * (1 - l.abfall * l.abfall) * proH / 2;
        }
        const double waerme = zug.quadrat * m.proP * m.proP * m.r0 + (m.r1 > 0 ? u1Quadrat / m.r1 : 0.0);
        if (m.kuehlung > 0) {
            const double gleich = m.tStart + waerme / m.kuehlung;
            n.temp = gleich + (z.temp - gleich) * std::exp(-m.kuehlung * l.dauer * m.proWaerme);
        } else {
            n.temp = z.temp + waerme * l.dauer * m.proWaerme;
        }
    }
    return n;
}

// A fast step and what it saw at its ends: the cell voltage at the peak
// load and the pack current of that peak.
struct Blockschritt {
    Zustand nach;
    double v0 = 0, strom0 = 0, v1 = 0, strom1 = 0;
};

// One fast step from z over the load l, or nothing where it could come near
// a limit: there the steps take over. For power the current is taken at the
// mean of the start's and the predicted end's E, which makes the step
// second order in time. `ueberIdauer`: the caller keeps the peak time of a
// constant current above Idauer.
std::optional<Blockschritt> blockFliegen(const FlugModell& m, const Zustand& z, const Last& l, bool ueberIdauer)
{
    const auto eBei = [&m](const Zustand& s, double ocv) { return m.s * (ocv - s.u1); };
    const double ocv0 = ocvBei(m, z.q);
    const double e0 = eBei(z, ocv0);
    const Zug zug0 = zugBei(m, l, e0);
    if (!zug0.ok) return std::nullopt;
    Zustand n = nachZug(m, z, l, zug0);
    double ocv1 = ocvBei(m, n.q);
    if (l.leistung) {
        const Zug zugMitte = zugBei(m, l, (e0 + eBei(n, ocv1)) / 2);
        if (!zugMitte.ok) return std::nullopt;
        n = nachZug(m, z, l, zugMitte);
        ocv1 = ocvBei(m, n.q);
    }
    const Zug zug1 = zugBei(m, l, eBei(n, ocv1));
    if (!zug1.ok) return std::nullopt;
    Blockschritt b;
    b.nach = n;
    b.strom0 = zug0.spitze;
    b.strom1 = zug1.spitze;
    b.v0 = ocv0 - z.u1 - b.strom0 * m.proP * m.r0;
    b.v1 = ocv1 - n.u1 - b.strom1 * m.proP * m.r0;
    const double i0 = b.strom0 * m.proP, i1 = b.strom1 * m.proP;
    // Clear of every limit at both ends, by a margin of the step's own
    // change: voltage, charge and temperature move nearly straight within it.
    if (m.ikurz > 0 && std::max(i0, i1) >= m.ikurz) return std::nullopt;
    if (m.idauer > 0 && !ueberIdauer && std::max(i0, i1) > m.idauer) return std::nullopt;
    if (m.abschaltung > 0 && std::min(b.v0, b.v1) - std::fabs(b.v1 - b.v0) <= m.abschaltung * 1.001) {
        return std::nullopt;
    }
    if (n.q + std::fabs(n.q - z.q) >= m.ladung) return std::nullopt;
    if (m.waerme > 0 && m.tMax > 0 && n.temp + std::fabs(n.temp - z.temp) >= m.tMax - 0.01) return std::nullopt;
    return b;
}

// One flight. With `punkte`, every observed (cell voltage, pack current)
// until landing is kept, so that the lowest pack voltage can be found for
// another series count (R_V x I differs per count).
struct Flug {
    FlugErgebnis ergebnis;
    double vMin = unendlich;  // lowest cell voltage until landing
};

Flug fliegenModell(const FlugModell& m, std::vector<FlugPunkt>* verlauf, const FlugSchritt& schritt,
                   std::vector<std::pair<double, double>>* punkte)
{
    Flug flug;
    FlugErgebnis& e = flug.ergebnis;
    Zustand z;
    z.temp = m.tStart;
    double umin = unendlich;
    double tmax = -unendlich;
    bool gelandet = false;
    const auto restBei = [&m](double q) { return m.ladung > 0 ? (1.0 - q / m.ladung) * 100.0 : 0.0; };
    const auto packSpannung = [&m](double v, double strom) { return m.s * v - strom * (m.s - 1) * m.rv; };
    const auto beobachte = [&](double v, double strom, double temp) {
        if (gelandet) return;
        umin = std::min(umin, packSpannung(v, strom));
        flug.vMin = std::min(flug.vMin, v);
        if (punkte) punkte->emplace_back(v, strom);
        tmax = std::max(tmax, temp);
    };
    // Nothing to draw from: the flight ends before it starts, and nothing
    // was flown to have a voltage or temperature.
    if (!(m.ladung > 0)) {
        e.grenze = FlugGrenze::kapazitaet;
        return flug;
    }
    const auto lande = [&](double q) {
        e.rest = restBei(q);
        gelandet = true;
    };
    const double eStrom = std::exp(-schritt.strom / flugTau);
    const double eLeistung = std::exp(-schritt.leistung / flugTau);
    const double kStrom = m.kuehlung > 0 && m.waerme > 0 ? std::exp(-m.kuehlung * schritt.strom / m.waerme) : 0;
    const double kLeistung = m.kuehlung > 0 && m.waerme > 0 ? std::exp(-m.kuehlung * schritt.leistung / m.waerme) : 0;

    double t = 0;
    std::size_t k = 0;
    double segAnfang = 0;
    double ueberSeit = -1;  // since when a cell carries more than Idauer
    bool ersterSchritt = true;
    // The end of a step is the start of the next within a segment: its
    // open-circuit voltage and power solution are kept, not computed again.
    bool segmentAnfang = true;
    Leistungsloesung lWeiter;
    double ocvWeiter = 0;
    const bool temperaturGrenze = m.waerme > 0 && m.tMax > 0;
    const std::vector<Abschnitt>& profil = m.profil->abschnitte;
    // sqrt(R x P) of the power segment the flight is in, for its solution.
    double wurzelRP = 0;
    std::size_t wurzelFuer = profil.size();
    while (true) {
        const Abschnitt& a = profil[k];
        if (a.leistung && wurzelFuer != k) {
            wurzelRP = std::sqrt(m.r * a.wert);
            wurzelFuer = k;
        }
        const double segEnde = segAnfang + a.dauer;
        // The fast way, wherever blockFliegen finds no limit near.
        if (schritt.bloecke && !verlauf && !m.profil->ruhend) {
            const std::uint32_t b = segmentAnfang && t == segAnfang ? m.profil->blockAb[k] : 0;
            Last last;
            if (b) {
                last = lastVon(m.profil->bloecke[b - 1]);
            } else if (segEnde - t >= 2 * (a.leistung ? schritt.leistung : schritt.strom)) {
                const double h = std::min(flugStueck, segEnde - t);
                last = {h, a.leistung, true, a.wert, 0, 0, a.wert, a.wert, std::exp(-h / flugTau), 0, 0};
            }
            const double bis = t + last.dauer;
            bool frei = bis < flugHoechstdauer && (gelandet || !(m.landung > 0) || bis < m.landung);
            // A constant current above Idauer may run on until its peak time
            // is up; any other load must stay below Idauer.
            const bool ueberIdauer =
                m.idauer > 0 && last.einzeln && !last.leistung && a.wert * m.proP > m.idauer;
            const double ueberNeu = ueberIdauer ? (ueberSeit >= 0 ? ueberSeit : t) : -1;
            if (ueberIdauer) frei = frei && bis < ueberNeu + m.spitzenzeit;
            if (last.dauer > 0 && frei) {
                if (const auto schnell = blockFliegen(m, z, last, ueberIdauer)) {
                    ueberSeit = ueberNeu;
                    beobachte(schnell->v0, schnell->strom0, z.temp);
                    z = schnell->nach;
                    beobachte(schnell->v1, schnell->strom1, z.temp);
                    ersterSchritt = false;
                    segmentAnfang = true;
                    if (b) {
                        const std::size_t ende = m.profil->bloecke[b - 1].ende;
                        t = segAnfang = bis;
                        k = ende == profil.size() ? 0 : ende;
                    } else if (bis >= segEnde) {
                        t = segAnfang = segEnde;
                        k = k + 1 == profil.size() ? 0 : k + 1;
                    } else {
                        t = bis;
                    }
                    continue;
                }
            }
        }
        if (schritt.springen && !verlauf && !a.leistung && !segmentAnfang && ueberSeit < 0) {
            double bis = std::min(segEnde, flugHoechstdauer);
            if (!gelandet && m.landung > 0) bis = std::min(bis, m.landung);
            const auto sprung = sprungweite(m, z, t, bis, a.wert / m.p, schritt.strom, eStrom, kStrom);
            if (sprung) {
                z = sprung->first;
                t += static_cast<double>(sprung->second) * schritt.strom;
                ocvWeiter = ocvBei(m, z.q);
                beobachte(ocvWeiter - z.u1 - a.wert / m.p * m.r0, a.wert, z.temp);
                continue;
            }
        }
        Leistungsloesung l0;
        if (a.leistung) l0 = segmentAnfang ? stromFuerLeistung(m, z, a.wert, wurzelRP) : lWeiter;
        double dtMax = a.leistung ? schritt.leistung : schritt.strom;
        // Near the maximum power the current rises steeply as E falls, and a
        // step that holds its start current lags behind: shorter steps there.
        if (a.leistung && l0.ok && l0.reserve < naheAnteil * l0.e) {
            dtMax *= std::max(kleinsterAnteil, std::exp2(std::floor(std::log2(l0.reserve / (naheAnteil * l0.e)))));
        }
        // Steps lie on a grid of dtMax, a power of two times the longest
        // step, so whole seconds are always on it.
        double tn = std::min(segEnde, (std::floor(t * (1.0 / dtMax) + 1e-9) + 1) * dtMax);
        if (!gelandet && m.landung > 0) tn = std::min(tn, m.landung);
        tn = std::min(tn, flugHoechstdauer);
        const double dt = tn - t;

        // The step's start.
        const bool ok0 = !a.leistung || l0.ok;
        const double strom0 = a.leistung ? l0.strom : a.wert;
        const double i0 = strom0 * m.proP;
        const double ocv0 = segmentAnfang ? ocvBei(m, z.q) : ocvWeiter;
        const double v0 = ocv0 - z.u1 - i0 * m.r0;
        // A segment that starts above Ikurz is never flown: the flight ends
        // at its start, and its voltage counts nowhere.
        const bool verboten = ok0 && m.ikurz > 0 && i0 > m.ikurz && segmentAnfang && t == segAnfang;
        if (ok0 && segmentAnfang && !verboten) beobachte(v0, strom0, z.temp);
        if (verlauf && ersterSchritt && !verboten) {
            verlauf->push_back({0, packSpannung(v0, strom0), strom0, z.temp, restBei(z.q)});
        }
        ersterSchritt = false;

        // The step.
        Zustand n = z;
        double strom1 = strom0;
        Leistungsloesung l1 = l0;
        bool ok1 = ok0;
        double v1 = v0;
        double ocv1 = ocv0;
        if (ok0 && dt > 0) {
            const double i = i0;
            const double ziel = i * m.r1;
            const double eu = dt == schritt.strom ? eStrom : dt == schritt.leistung ? eLeistung : std::exp(-dt / flugTau);
            n.u1 = ziel + (z.u1 - ziel) * eu;
            n.q = z.q + i * dt;
            if (m.waerme > 0) {
                const double waerme = i * i * m.r0 + (m.r1 > 0 ? z.u1 * z.u1 / m.r1 : 0.0);
                if (m.kuehlung > 0) {
                    const double gleich = m.tStart + waerme / m.kuehlung;
                    const double ek = dt == schritt.strom     ? kStrom
                                      : dt == schritt.leistung ? kLeistung
                                                               : std::exp(-m.kuehlung * dt / m.waerme);
                    n.temp = gleich + (z.temp - gleich) * ek;
                } else {
                    n.temp = z.temp + waerme * dt * m.proWaerme;
                }
            }
            if (a.leistung) {
                l1 = stromFuerLeistung(m, n, a.wert, wurzelRP);
                ok1 = l1.ok;
                strom1 = l1.strom;
            }
            ocv1 = a.leistung ? l1.ocv : ocvBei(m, n.q);
            if (ok1) v1 = ocv1 - n.u1 - strom1 * m.proP * m.r0;
        }
        const double i1 = strom1 * m.proP;

        // Most steps bind nothing: tell them apart cheaply. Within a segment
        // the start of a step is the end of the one before, already checked.
        const bool ueberIdauer = m.idauer > 0 && (i0 > m.idauer || i1 > m.idauer);
        const bool pruefen = segmentAnfang || !ok1 || ueberIdauer || ueberSeit >= 0 ||
                             (m.abschaltung > 0 && v1 < m.abschaltung) || n.q >= m.ladung ||
                             (temperaturGrenze && n.temp > m.tMax) || (m.ikurz > 0 && i1 > m.ikurz);
        if (pruefen) {
            // The limits, each with the share of the step at which it binds.
            std::optional<double> bindet[4];
            double wert[4] = {m.abschaltung, 0, m.tMax, 0};
            if (!ok0) {
                bindet[0] = 0.0;
                wert[0] = m.abschaltung > 0 ? m.abschaltung : v0;
            } else if (!ok1) {
                bindet[0] = std::clamp(l0.reserve / (l0.reserve - l1.reserve), 0.0, 1.0);
                // Already below the cut-off at the start: that moment.
                if (m.abschaltung > 0) {
                    if (v0 < m.abschaltung) bindet[0] = 0.0;
                } else {
                    wert[0] = v0;
                }
            } else if (m.abschaltung > 0) {
                bindet[0] = anteil(m.abschaltung - v0, m.abschaltung - v1);
            }
            bindet[1] = anteil(z.q - m.ladung, n.q - m.ladung, true);
            if (temperaturGrenze) bindet[2] = anteil(z.temp - m.tMax, n.temp - m.tMax);
            if (m.ikurz > 0) {
                bindet[3] = anteil(i0 - m.ikurz, i1 - m.ikurz);
                wert[3] = m.ikurz;
            }
            if (verboten) {
                // Only what holds at the segment's start counts.
                for (std::optional<double>& g : bindet) {
                    if (g && *g > 0) g.reset();
                }
                bindet[0].reset();
            }
            if (m.idauer > 0) {
                const bool ueber0 = i0 > m.idauer, ueber1 = i1 > m.idauer;
                if (ueber0 && ueberSeit < 0) ueberSeit = t;
                if (!ueber0 && ueber1) ueberSeit = t + dt * (m.idauer - i0) / (i1 - i0);
                if (ueberSeit >= 0) {
                    // Above until the end, until it fell below within the step
                    // (i0 > Idauer >= i1), or only until the step's start, where
                    // a new segment's lower current took over.
                    const double ueberBis = ueber1   ? tn
                                            : ueber0 ? t + dt * (i0 - m.idauer) / (i0 - i1)
                                                     : t;
                    const double moment = ueberSeit + m.spitzenzeit;
                    if (moment <= ueberBis && (!bindet[3] || t + *bindet[3] * dt > moment)) {
                        bindet[3] = dt > 0 ? std::clamp((moment - t) / dt, 0.0, 1.0) : 0.0;
                        wert[3] = m.idauer;
                    }
                }
                if (!ueber1) ueberSeit = -1;
            }

            double frueh = unendlich;
            int erste = -1;
            for (int g = 0; g < 4; ++g) {
                if (!bindet[g]) continue;
                frueh = std::min(frueh, *bindet[g]);
                if (erste < 0) erste = g;
            }
            if (erste >= 0) {
                // The flight ends within this step; landing is that moment unless
                // it came before.
                const double ende = t + frueh * dt;
                e.flugzeit = ende;
                e.grenze = static_cast<FlugGrenze>(erste);
                e.grenzZeit = t + *bindet[erste] * dt;
                e.grenzWert = wert[erste];
                double v = v0 + frueh * (v1 - v0);
                double strom = strom0 + frueh * (strom1 - strom0);
                if (ok0 && !ok1) {
                    // The power is out of reach from that moment: the pack stands
                    // at its maximum power point, half of E.
                    const double eF = l0.e + frueh * (l1.e - l0.e);
                    strom = l0.r > 0 ? eF / (2 * l0.r) : strom0;
                    v = (eF / 2 + strom * (m.s - 1) * m.rv) / m.s;
                }
                const double temp = z.temp + frueh * (n.temp - z.temp);
                const double q = z.q + frueh * (n.q - z.q);
                if (ok0 && !verboten) beobachte(v, strom, temp);
                if (!gelandet) lande(q);
                if (verlauf && !verboten) verlauf->push_back({ende, packSpannung(v, strom), strom, temp, restBei(q)});
                break;
            }
        }

        z = n;
        t = tn;
        beobachte(v1, strom1, z.temp);
        lWeiter = l1;
        ocvWeiter = ocv1;
        segmentAnfang = false;
        if (verlauf && std::fabs(t - std::round(t)) < 1e-9) {
            verlauf->push_back({std::round(t), packSpannung(v1, strom1), strom1, z.temp, restBei(z.q)});
        }
        if (!gelandet && m.landung > 0 && t >= m.landung) lande(z.q);
        if (t >= flugHoechstdauer || (m.profil->ruhend && !verlauf)) {
            // Nothing bound within 24 h (or nothing ever changes).
            e.flugzeit = flugHoechstdauer;
            if (!gelandet) lande(z.q);
            break;
        }
        if (tn >= segEnde) {
            segAnfang = segEnde;
            k = k + 1 == profil.size() ? 0 : k + 1;
            segmentAnfang = true;
        }
    }
    if (umin != unendlich) e.umin = umin;
    if (m.waerme > 0 && tmax != -unendlich) e.tmax = tmax;
    return flug;
}

// The key under which a flight is shared: the cell's values, p, and s when
// the profile has a power segment.
std::string flugSchluessel(const FlugZelle& z, bool mitSerie)
{
    std::string s;
    const auto an = [&s](const auto& wert) {
        s.append(reinterpret_cast<const char*>(&wert), sizeof wert);
    };
    an(z.ri);
    an(z.kapazitaet);
    an(z.masse);
    an(z.spannung);
    an(z.idauer);
    an(z.ikurz);
    an(z.chemie);
    an(z.p);
    if (mitSerie) an(z.s);
    return s;
}

// The hash by which a pack finds its flight: FNV-1a over its stored values
// that a flight depends on.
std::uint64_t packHash(const zelle& p)
{
    std::uint64_t h = 14695981039346656037ULL;
    const auto an = [&h](const void* daten, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(daten);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
    };
    const auto zahl = [&an](const auto& wert) { an(&wert, sizeof wert); };
    an(p.schaltungRef().data(), p.schaltungRef().size());
    an("", 1);
    an(p.akkutypRef().data(), p.akkutypRef().size());
    zahl(p.getKapazitaet());
    zahl(p.getGewicht());
    zahl(p.getSpannung());
    zahl(p.getRi());
    zahl(p.getMaxStromDauer());
    zahl(p.getMaxStromKurz());
    return h;
}

}  // namespace

std::optional<FlugZelle> flugZelle(const zelle& pack, const Annahmen& annahmen)
{
    const auto sp = schaltungLesen(pack.schaltungRef());
    if (!sp || sp->first <= 0 || sp->second <= 0) return std::nullopt;
    const long double s = sp->first, p = sp->second;
    long double ri = pack.getRi();
    long double gramm = pack.getGewicht();
    // The assumptions' terms belong to the pack, not to its cells.
    if (annahmen.verbindungMilliohm != 0) ri -= (s - 1) * static_cast<long double>(annahmen.verbindungMilliohm) / 1000;
    if (annahmen.zusatzGewichtGramm != 0) gramm -= s * p * static_cast<long double>(annahmen.zusatzGewichtGramm);
    FlugZelle z;
    z.s = sp->first;
    z.p = sp->second;
    z.ri = std::max(0.0, zurueck(ri * p / s));
    z.kapazitaet = zurueck(pack.getKapazitaet() / p);
    z.masse = std::max(0.0, zurueck(gramm / (s * p)));
    z.spannung = zurueck(pack.getSpannung() / s);
    z.idauer = zurueck(pack.getMaxStromDauer() / p);
    z.ikurz = zurueck(pack.getMaxStromKurz() / p);
    z.chemie = chemieVon(pack.akkutypRef());
    return z;
}

FlugErgebnis fliegen(const FlugZelle& zelle, std::int32_t maxStrom, const Annahmen& annahmen,
                     std::vector<FlugPunkt>* verlauf, const FlugSchritt& schritt)
{
    const Profil profil = profilAufloesen(annahmen.flug, maxStrom);
    return fliegenModell(modellBauen(zelle, annahmen, profil), verlauf, schritt, nullptr).ergebnis;
}

std::optional<FlugErgebnis> fliegen(const zelle& pack, std::int32_t maxStrom, const Annahmen& annahmen,
                                    std::vector<FlugPunkt>* verlauf, const FlugSchritt& schritt)
{
    const auto z = flugZelle(pack, annahmen);
    if (!z) return std::nullopt;
    return fliegen(*z, maxStrom, annahmen, verlauf, schritt);
}

Fluege::Fluege(std::span<const zelle> packs, std::int32_t maxStrom, const Annahmen& annahmen,
               FlugFortschritt* fortschritt)
{
    struct Geteilt {
        FlugZelle zelle;
        Flug flug;
        std::vector<std::pair<double, double>> punkte;
        std::size_t packs = 0;
    };
    const bool rv = annahmen.verbindungMilliohm != 0;
    const Profil profil = profilAufloesen(annahmen.flug, maxStrom);
    const bool nurStrom = profil.nurStrom;

    // First the distinct flights, each flown once; a pack points at its own.
    std::vector<Geteilt> fluege;
    std::map<std::string, std::size_t> nummer;
    std::vector<std::pair<FlugZelle, std::size_t>> zuPack(packs.size());
    std::vector<bool> fliegt(packs.size(), false);
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const auto z = flugZelle(packs[i], annahmen);
        if (!z) continue;
        auto [it, neu] = nummer.try_emplace(flugSchluessel(*z, !nurStrom), fluege.size());
        if (neu) fluege.push_back({*z, {}, {}, 0});
        ++fluege[it->second].packs;
        zuPack[i] = {*z, it->second};
        fliegt[i] = true;
    }

    if (fortschritt) {
        fortschritt->gesamt = packs.size();
        // A pack without a circuit has no flight to wait for.
        fortschritt->fertig = static_cast<std::size_t>(std::count(fliegt.begin(), fliegt.end(), false));
    }
    // The flights are independent: on several cores, each takes every n-th.
    const auto fliegenAb = [&](std::size_t start, std::size_t schritt) {
        for (std::size_t k = start; k < fluege.size(); k += schritt) {
            if (fortschritt && fortschritt->abbruch.load(std::memory_order_relaxed)) return;
            Geteilt& g = fluege[k];
            g.flug = fliegenModell(modellBauen(g.zelle, annahmen, profil), nullptr, {},
                                   rv && nurStrom ? &g.punkte : nullptr);
            if (fortschritt) fortschritt->fertig += g.packs;
        }
    };
    // Below this many flights a thread costs more than it saves.
    constexpr std::size_t proFaden = 64;
    const std::size_t faeden =
        std::clamp<std::size_t>(fluege.size() / proFaden, 1, std::max(1U, std::thread::hardware_concurrency()));
    {
        std::vector<std::jthread> helfer;
        helfer.reserve(faeden - 1);
        for (std::size_t f = 1; f < faeden; ++f) helfer.emplace_back(fliegenAb, f, faeden);
        fliegenAb(0, faeden);
    }

    ergebnisse_.reserve(packs.size());
    for (std::size_t i = 0; i < packs.size(); ++i) {
        if (!fliegt[i]) continue;
        const zelle& pack = packs[i];
        const auto& [z, k] = zuPack[i];
        const Geteilt& g = fluege[k];
        FlugErgebnis e = g.flug.ergebnis;
        if (nurStrom) {
            // The shared flight ran for another series count: only the pack
            // voltage scales.
            const double s = z.s;
            const double r = (s - 1) * annahmen.verbindungMilliohm / 1000.0;
            e.umin.reset();
            if (!rv) {
                if (g.flug.vMin != unendlich) e.umin = s * g.flug.vMin;
            } else {
                double u = unendlich;
                for (const auto& [v, strom] : g.punkte) u = std::min(u, s * v - strom * r);
                if (u != unendlich) e.umin = u;
            }
        }
        Werte w{pack.schaltungRef(),   pack.akkutypRef(),      pack.getKapazitaet(),   pack.getGewicht(),
                 pack.getSpannung(),   pack.getRi(),           pack.getMaxStromDauer(), pack.getMaxStromKurz()};
        ergebnisse_.push_back({packHash(pack), std::move(w), e});
    }
    std::stable_sort(ergebnisse_.begin(), ergebnisse_.end(),
                     [](const Eintrag& a, const Eintrag& b) { return a.hash < b.hash; });
}

bool Fluege::Werte::passt(const zelle& p) const
{
    // Bitwise for the numbers, as the hash reads them (a -0 is not a 0).
    const auto gleich = [](float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); };
    return kapazitaet == p.getKapazitaet() && gleich(gewicht, p.getGewicht()) && gleich(spannung, p.getSpannung()) &&
           gleich(ri, p.getRi()) && gleich(idauer, p.getMaxStromDauer()) && gleich(ikurz, p.getMaxStromKurz()) &&
           schaltung == p.schaltungRef() && akkutyp == p.akkutypRef();
}

const FlugErgebnis* Fluege::fuer(const zelle& pack) const
{
    const std::uint64_t h = packHash(pack);
    auto it = std::lower_bound(ergebnisse_.begin(), ergebnisse_.end(), h,
                               [](const Eintrag& a, std::uint64_t x) { return a.hash < x; });
    for (; it != ergebnisse_.end() && it->hash == h; ++it) {
        if (it->werte.passt(pack)) return &it->ergebnis;
    }
    return nullptr;
}

std::optional<double> flugWert(const FlugErgebnis& e, int spalte)
{
    switch (spalte) {
    case spalteFlugzeit: return e.flugzeit / 60.0;
    case spalteGrenze:
        if (!e.grenze) return std::nullopt;
        return static_cast<double>(*e.grenze);
    case spalteRest: return e.rest;
    case spalteUmin: return e.umin;
    case spalteTmax: return e.tmax;
    default: return std::nullopt;
    }
}

std::string grenzeText(const FlugErgebnis& e, Sprache sprache)
{
    if (!e.grenze) return {};
    const bool en = sprache == Sprache::englisch;
    switch (*e.grenze) {
    case FlugGrenze::spannung: return en ? "Voltage" : "Spannung";
    case FlugGrenze::kapazitaet: return en ? "Capacity" : "Kapazit\xE4t";
    case FlugGrenze::temperatur: return en ? "Temperature" : "Temperatur";
    case FlugGrenze::strom: return en ? "Current" : "Strom";
    }
    return {};
}

std::string grenzeTooltip(const FlugErgebnis& e, Sprache sprache, char dezimaltrenner)
{
    if (!e.grenze) return {};
    const bool en = sprache == Sprache::englisch;
    const std::string nach = (en ? " after " : " nach ") + packZahl(e.grenzZeit / 60.0, dezimaltrenner) + " min";
    // A voltage per cell with two places (cut-offs differ by hundredths),
    // the rest with one.
    const auto zweiStellen = [dezimaltrenner](double wert) {
        const auto n = static_cast<long long>(std::llround(std::fabs(wert) * 100.0));
        std::string rest = std::to_string(n % 100);
        if (rest.size() < 2) rest.insert(rest.begin(), '0');
        return (wert < 0 && n != 0 ? "-" : "") + std::to_string(n / 100) + dezimaltrenner + rest;
    };
    const auto zahl = [&](double wert, int stellen) {
        return stellen == 2 ? zweiStellen(wert) : packZahl(wert, dezimaltrenner);
    };
    const std::string titel = grenzeText(e, sprache) + ": ";
    switch (*e.grenze) {
    case FlugGrenze::spannung: return titel + zahl(e.grenzWert, 2) + (en ? " V per cell" : " V je Zelle") + nach;
    case FlugGrenze::kapazitaet: return titel + (en ? "empty" : "leer") + nach;
    case FlugGrenze::temperatur: return titel + zahl(e.grenzWert, 1) + " \xB0" "C" + nach;
    case FlugGrenze::strom: return titel + zahl(e.grenzWert, 1) + (en ? " A per cell" : " A je Zelle") + nach;
    }
    return {};
}
