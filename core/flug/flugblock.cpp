// The fast way through a profile: blocks of short segments and pieces of
// long ones, each crossed in one step where no limit is near.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/flug/flugmodell.h"

namespace flugmodell {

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

Last lastVon(const Block& b)
{
    return {b.dauer, b.leistung, false, b.mittel, b.streuung, b.schiefe, b.spitze, b.kleinste, b.abfall, b.gewicht1,
            b.gewicht2};
}

namespace {

// What a fast step drew, in pack current: its mean, the mean of its square
// and the weighted sum that u1 takes at the end.
struct Zug {
    double mittel = 0, quadrat = 0, gewichtet = 0;
};

// Whether the expansion below holds for the load at E: even the peak stays
// far from the maximum power (4RP <= E^2 / 4), where it converges fast.
bool tragbar(const FlugModell& m, const Last& l, double e)
{
    return !l.leistung || (e > 0 && l.kleinste >= 0 && 16 * m.r * l.spitze <= e * e);
}

// For power, the current I(P) = 2P / (E + sqrt(E^2 - 4RP)) expanded about
// the mean power with its first three derivatives (1/D, 2R/D^3, 12R^2/D^5,
// D = sqrt(E^2 - 4RP)).
Zug zugBei(const FlugModell& m, const Last& l, double e)
{
    Zug z;
    if (!l.leistung) {
        z.mittel = l.mittel;
        z.quadrat = l.mittel * l.mittel + l.streuung;
        z.gewichtet = l.mittel * (1 - l.abfall) + l.gewicht1;
        return z;
    }
    const double d = std::sqrt(e * e - 4 * m.r * l.mittel);
    const double i = 2 * l.mittel / (e + d);
    const double i1 = 1 / d, i2 = 2 * m.r * i1 * i1 * i1, i3 = 6 * m.r * i2 * i1 * i1;
    z.mittel = i + i2 / 2 * l.streuung + i3 / 6 * l.schiefe;
    z.quadrat = i * i + (i1 * i1 + i * i2) * l.streuung + (i1 * i2 + i * i3 / 3) * l.schiefe;
    z.gewichtet = i * (1 - l.abfall) + i1 * l.gewicht1 + i2 / 2 * l.gewicht2;
    return z;
}

// The pack current of the load's peak at E.
double spitzeBei(const FlugModell& m, const Last& l, double e)
{
    return l.leistung ? 2 * l.spitze / (e + std::sqrt(e * e - 4 * m.r * l.spitze)) : l.spitze;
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

}  // namespace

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
    if (!tragbar(m, l, e0)) return std::nullopt;
    Zustand n = nachZug(m, z, l, zugBei(m, l, e0));
    double ocv1 = ocvBei(m, n.q);
    if (l.leistung) {
        const double eMitte = (e0 + eBei(n, ocv1)) / 2;
        if (!tragbar(m, l, eMitte)) return std::nullopt;
        n = nachZug(m, z, l, zugBei(m, l, eMitte));
        ocv1 = ocvBei(m, n.q);
    }
    const double e1 = eBei(n, ocv1);
    if (!tragbar(m, l, e1)) return std::nullopt;
    Blockschritt b;
    b.nach = n;
    b.strom0 = spitzeBei(m, l, e0);
    b.strom1 = spitzeBei(m, l, e1);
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

}  // namespace flugmodell
