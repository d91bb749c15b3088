// One flight, step by step, with the fast way wherever it is safe.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/flug/flugmodell.h"

namespace flugmodell {

namespace {

// Power steps shrink (by powers of two, down to 1/64) once the reserve to the
// maximum power falls below this share of E.
constexpr double naheAnteil = 0.5;
constexpr double kleinsterAnteil = 1.0 / 64;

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

}  // namespace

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

}  // namespace flugmodell
