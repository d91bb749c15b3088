// The flight model: its public face is core/flug/flug.h.
#include "core/flug/flugmodell.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/packs/schaltung.h"
#include "core/text/zahlen.h"

namespace flugmodell {

// Power steps shrink (by powers of two, down to 1/64) once the reserve to the
// maximum power falls below this share of E.
constexpr double naheAnteil = 0.5;
constexpr double kleinsterAnteil = 1.0 / 64;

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
    return p;
}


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


Flug fliegenModell(const FlugModell& m, std::vector<FlugPunkt>* verlauf, const FlugSchritt& schritt,
                   std::vector<std::pair<double, double>>* punkte)
{
    Flug flug;
    FlugErgebnis& e = flug.ergebnis;
    Zustand z;
    z.temp = m.tStart;
    double umin = unendlich;
    double tmax = m.tStart;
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
        if (ok0 && segmentAnfang) beobachte(v0, strom0, z.temp);
        if (verlauf && ersterSchritt) {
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
                if (ok0) beobachte(v, strom, temp);
                if (!gelandet) lande(q);
                if (verlauf) verlauf->push_back({ende, packSpannung(v, strom), strom, temp, restBei(q)});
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
    e.umin = umin == unendlich ? 0.0 : umin;
    if (m.waerme > 0) e.tmax = tmax;
    return flug;
}

}  // namespace flugmodell

using namespace flugmodell;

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

