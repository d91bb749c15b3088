// The closed-form jump over runs of whole steps at one current.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/flug/flugmodell.h"

namespace flugmodell {

namespace {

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

}  // namespace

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

}  // namespace flugmodell
