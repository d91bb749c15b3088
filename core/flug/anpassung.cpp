#include "core/flug/anpassung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "core/zellen/chemie.h"
#include "core/packs/schaltung.h"

namespace {

// The open-circuit voltage per cell, as the flight model builds it
// (core/flug.cpp): the type's table x U / nominal; flat at U for "andere".
struct Kurve {
    std::array<double, 11> ocv{};
    std::array<double, 10> steigung{};
    bool flach = false;
};

Kurve kurveVon(const FlugZelle& z)
{
    const FlugKurve& k = flugKurven[z.chemie];
    Kurve c;
    c.flach = !(k.nennspannung > 0);
    const double faktor = c.flach ? 0.0 : z.spannung / k.nennspannung;
    for (std::size_t i = 0; i < c.ocv.size(); ++i) c.ocv[i] = c.flach ? z.spannung : k.punkte[i] * faktor;
    for (std::size_t i = 0; i < c.steigung.size(); ++i) c.steigung[i] = c.ocv[i + 1] - c.ocv[i];
    return c;
}

// x: the charge left in tenths (0..10); below 0 the curve holds its 0 % value.
double ocvBei(const Kurve& c, double x)
{
    if (!(x > 0)) return c.ocv[0];
    const int k = static_cast<int>(x);
    if (k >= 10) return c.ocv[10];
    return c.ocv[static_cast<std::size_t>(k)] + (x - k) * c.steigung[static_cast<std::size_t>(k)];
}

// Each row's terms that do not depend on the fitted values. The voltage over
// the RC pair is linear in Ri: for Ri = 1 Ohm it is w, so the sag at a row
// is Ri x a with a = s (w + R0 share x i).
struct Reihe {
    std::vector<double> q;     // As drawn per cell before the row
    std::vector<double> a;     // V of pack sag per Ohm of Ri
    std::vector<double> fest;  // V: the connections' drop, -I (s - 1) R_V
};

Reihe vorbereiten(std::span<const LernZeile> zeilen, const FlugZelle& z, const Annahmen& annahmen)
{
    Reihe r;
    const std::size_t n = zeilen.size();
    r.q.resize(n);
    r.a.resize(n);
    r.fest.resize(n);
    const double s = z.s, p = z.p, rv = annahmen.verbindungMilliohm / 1000.0;
    double q = 0, w = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const double i = zeilen[k].strom / p;
        r.q[k] = q;
        r.a[k] = s * (w + flugR0Anteil * i);
        r.fest[k] = -zeilen[k].strom * (s - 1) * rv;
        if (k + 1 < n) {
            // Exactly toward the equilibrium, as the flight steps do.
            const double dt = zeilen[k + 1].t - zeilen[k].t;
            const double e = std::exp(-dt / flugTau);
            w = w * e + i * flugR1Anteil * (1 - e);
            q += i * dt;
        }
    }
    return r;
}

// A floor for the capacity, so that an empty one never divides by zero.
constexpr double kleinsteKapazitaet = 1e-3;  // mAh

// The compared rows, packed for the search.
struct Daten {
    Kurve kurve;
    double s = 1;
    std::vector<double> q, a, c;  // c = fest - logged U
    double saa = 0;
};

struct Bewertung {
    double sse = 0;
    double ri = 0;
};

// Ri enters linearly: for a capacity and start the best Ri within 0..1 Ohm
// is closed-form, and only the other two are searched.
Bewertung bewerten(const Daten& d, double kapazitaet, double start)
{
    const double zehnProLadung = 10.0 / (std::max(kapazitaet, kleinsteKapazitaet) * 3.6);
    const double x0 = 10.0 * start;
    double sab = 0, sbb = 0;
    for (std::size_t k = 0; k < d.q.size(); ++k) {
        const double b = d.s * ocvBei(d.kurve, x0 - d.q[k] * zehnProLadung) + d.c[k];
        sab += d.a[k] * b;
        sbb += b * b;
    }
    Bewertung e;
    e.ri = d.saa > 0 ? std::clamp(sab / d.saa, 0.0, 1.0) : 0.0;
    e.sse = std::max(0.0, sbb - 2 * e.ri * sab + e.ri * e.ri * d.saa);
    return e;
}

double sseMit(const Daten& d, const LernWerte& w)
{
    const double zehnProLadung = 10.0 / (std::max(w.kapazitaet, kleinsteKapazitaet) * 3.6);
    double sse = 0;
    for (std::size_t k = 0; k < d.q.size(); ++k) {
        const double e = d.s * ocvBei(d.kurve, w.start / 10.0 - d.q[k] * zehnProLadung) + d.c[k] - w.ri * d.a[k];
        sse += e * e;
    }
    return sse;
}

// The global minimum over the capacity (log-spaced between the bounds, or
// fixed) and the start (0..1): a coarse grid, then a compass search from the
// best few grid points, each step halving until it no longer tells.
struct Suche {
    const Daten& d;
    double logMin, logMax;
    bool kapazitaetFest;
    double kapazitaetWert;

    double kapazitaet(double u) const
    {
        return kapazitaetFest ? kapazitaetWert : std::exp(logMin + u * (logMax - logMin));
    }
    double sse(double u, double v) const { return bewerten(d, kapazitaet(u), v).sse; }

    std::pair<double, double> finden() const
    {
        const int nu = kapazitaetFest ? 1 : 61;
        constexpr int nv = 41;
        struct Punkt {
            double sse, u, v;
        };
        std::vector<Punkt> gitter;
        gitter.reserve(static_cast<std::size_t>(nu) * static_cast<std::size_t>(nv));
        for (int i = 0; i < nu; ++i) {
            for (int j = 0; j < nv; ++j) {
                const double u = nu > 1 ? static_cast<double>(i) / (nu - 1) : 0.0;
                const double v = static_cast<double>(j) / (nv - 1);
                gitter.push_back({sse(u, v), u, v});
            }
        }
        constexpr std::size_t besteAnzahl = 4;
        const std::size_t beste = std::min(besteAnzahl, gitter.size());
        std::partial_sort(gitter.begin(), gitter.begin() + static_cast<std::ptrdiff_t>(beste), gitter.end(),
                          [](const Punkt& x, const Punkt& y) { return x.sse < y.sse; });
        Punkt bester = gitter.front();
        for (std::size_t b = 0; b < beste; ++b) {
            Punkt p = gitter[b];
            double du = nu > 1 ? 1.0 / (nu - 1) : 0.0;
            double dv = 1.0 / (nv - 1);
            for (int schritt = 0; schritt < 4000 && (du > 1e-9 || dv > 1e-9); ++schritt) {
                bool besser = false;
                const std::array<std::pair<double, double>, 4> richtungen{{{du, 0}, {-du, 0}, {0, dv}, {0, -dv}}};
                for (const auto& [ru, rv] : richtungen) {
                    if (ru == 0 && rv == 0) continue;
                    const double u = std::clamp(p.u + ru, 0.0, 1.0), v = std::clamp(p.v + rv, 0.0, 1.0);
                    const double s = sse(u, v);
                    if (s < p.sse) {
                        p = {s, u, v};
                        besser = true;
                        break;
                    }
                }
                if (!besser) {
                    du /= 2;
                    dv /= 2;
                }
            }
            if (p.sse < bester.sse) bester = p;
        }
        return {bester.u, bester.v};
    }
};

double rmsJeZelle(double sse, std::size_t n, double s)
{
    return n > 0 ? std::sqrt(sse / static_cast<double>(n)) / s * 1000.0 : 0.0;
}

}  // namespace

std::optional<FlugZelle> lernZelle(const zelle& zelle, const std::string& schaltung)
{
    const auto sp = schaltungLesen(schaltung);
    if (!sp || sp->first <= 0 || sp->second <= 0) return std::nullopt;
    FlugZelle z;
    z.ri = zelle.getRi();
    z.kapazitaet = zelle.getKapazitaet();
    z.masse = zelle.getGewicht();
    z.spannung = zelle.getSpannung();
    z.idauer = zelle.getMaxStromDauer();
    z.ikurz = zelle.getMaxStromKurz();
    z.chemie = chemieVon(zelle.akkutypRef());
    z.s = sp->first;
    z.p = sp->second;
    return z;
}

std::vector<double> lernVorhersage(std::span<const LernZeile> zeilen, const FlugZelle& zelle, const LernWerte& werte,
                                   const Annahmen& annahmen)
{
    const Reihe r = vorbereiten(zeilen, zelle, annahmen);
    const Kurve kurve = kurveVon(zelle);
    const double zehnProLadung = 10.0 / (std::max(werte.kapazitaet, kleinsteKapazitaet) * 3.6);
    std::vector<double> u(zeilen.size());
    for (std::size_t k = 0; k < u.size(); ++k) {
        u[k] = zelle.s * ocvBei(kurve, werte.start / 10.0 - r.q[k] * zehnProLadung) + r.fest[k] - werte.ri * r.a[k];
    }
    return u;
}

std::optional<LernErgebnis> lernen(const LernProtokoll& protokoll, const zelle& zelle, const std::string& schaltung,
                                   const Annahmen& annahmen, Meldung& fehler)
{
    const auto z = lernZelle(zelle, schaltung);
    if (!z) {
        fehler = {MeldungsArt::lernSchaltung, {schaltung}, {}, {}};
        return std::nullopt;
    }
    const std::vector<LernZeile>& zeilen = protokoll.zeilen;
    const auto mitSpannung = std::count_if(zeilen.begin(), zeilen.end(), [](const LernZeile& r) { return r.spannung.has_value(); });
    if (mitSpannung < lernMindestZeilen) {
        fehler = {MeldungsArt::lernZuWenigZeilen, {}, {mitSpannung, lernMindestZeilen}, {}};
        return std::nullopt;
    }
    double hoechster = -std::numeric_limits<double>::infinity();
    for (const LernZeile& r : zeilen) hoechster = std::max(hoechster, r.strom / z->p);
    if (!(hoechster > 0.01 * std::max(0.0, z->idauer))) {
        fehler = Meldung::von(MeldungsArt::lernOhneLast);
        return std::nullopt;
    }

    const Reihe r = vorbereiten(zeilen, *z, annahmen);
    Daten d;
    d.kurve = kurveVon(*z);
    d.s = z->s;
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        if (!zeilen[k].spannung) continue;
        d.q.push_back(r.q[k]);
        d.a.push_back(r.a[k]);
        d.c.push_back(r.fest[k] - *zeilen[k].spannung);
        d.saa += r.a[k] * r.a[k];
    }

    LernErgebnis e;
    e.zelle = {z->ri, z->kapazitaet, 100.0};
    e.zeilen = static_cast<int>(d.q.size());
    e.uebersprungen = static_cast<int>(zeilen.size()) - e.zeilen + protokoll.unlesbar;

    const double obergrenze = std::max(100.0 * z->kapazitaet, 100000.0);
    Suche suche{d, std::log(1.0), std::log(obergrenze), false, 0.0};
    auto [u, v] = suche.finden();
    double kapazitaet = suche.kapazitaet(u);
    // The charge the log draws per cell, in mAh: too little of the capacity
    // leaves it unknown, and so does a flat curve.
    const double entnommen = r.q.empty() ? 0.0 : r.q.back() / 3.6;
    e.kapazitaetBestimmt = !d.kurve.flach && entnommen >= lernKapazitaetsAnteil * kapazitaet;
    if (!e.kapazitaetBestimmt) {
        suche.kapazitaetFest = true;
        suche.kapazitaetWert = z->kapazitaet;
        std::tie(u, v) = suche.finden();
        kapazitaet = z->kapazitaet;
        if (d.kurve.flach) v = 1.0;
    }
    const Bewertung b = bewerten(d, kapazitaet, v);
    e.werte = {b.ri, kapazitaet, v * 100.0};
    e.fehlerVorher = rmsJeZelle(sseMit(d, e.zelle), d.q.size(), d.s);
    e.fehlerNachher = rmsJeZelle(sseMit(d, e.werte), d.q.size(), d.s);

    const std::vector<double> vorher = lernVorhersage(zeilen, *z, e.zelle, annahmen);
    const std::vector<double> nachher = lernVorhersage(zeilen, *z, e.werte, annahmen);
    e.punkte.reserve(d.q.size());
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        if (!zeilen[k].spannung) continue;
        e.punkte.push_back({zeilen[k].t, *zeilen[k].spannung, vorher[k], nachher[k], zeilen[k].strom});
    }
    return e;
}
