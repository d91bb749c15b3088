/*
 * Finds the packs that no other pack beats in two chosen columns. The view overload reads both
 * columns as displayed values, takes the direction of each from mehrIstBesser and passes them to
 * the span overload, which does the sorting and the sweep. Indices into the input are carried
 * along throughout, so the result refers to rows of the view.
 */
#include "core/tabelle/pareto.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/tabelle/anzeigewert.h"
#include "core/text/spalten.h"

const std::array<int, 19> vergleichsSpalten = {
    2, 3, 5, 6, 7, 8, 9, 10, spalteEnergie, spalteEnergiedichte, spalteLeistung, spalteVerlust, spalteWirkungsgrad,
    spalteErwaermung, spalteReserve, spalteFlugzeit, spalteRest, spalteUmin, spalteTmax};

bool istVergleichsSpalte(int spalte)
{
    return std::find(vergleichsSpalten.begin(), vergleichsSpalten.end(), spalte) != vergleichsSpalten.end();
}

// A column without a preferred direction counts as "more is better" too, since the test is against
// weniger alone.
bool mehrIstBesser(int spalte) { return besserRichtung(spalte) != Besser::weniger; }

std::vector<std::optional<double>> angezeigteWerte(const PackAnsicht& ansicht, int spalte)
{
    std::vector<std::optional<double>> werte;
    werte.reserve(ansicht.packs.size());
    for (int z = 0; z < ansicht.zeilen(); ++z) werte.push_back(angezeigterWert(ansicht, z, spalte));
    return werte;
}

std::vector<int> paretoFront(std::span<const std::optional<double>> x, bool xMehrBesser,
                             std::span<const std::optional<double>> y, bool yMehrBesser)
{
    // The loop below indexes y by the length of x, so unequal lengths must stop here.
    if (x.size() != y.size()) throw std::invalid_argument("paretoFront: x and y differ in length");
    // Both quantities turned so that more is better.
    struct Punkt {
        double a, b;
        int index;
    };
    std::vector<Punkt> punkte;
    punkte.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!x[i] || !y[i]) continue;
        // Negating a "less is better" quantity lets one comparison serve both directions: weights
        // 400 and 500 become -400 and -500, and 400 wins.
        punkte.push_back({xMehrBesser ? *x[i] : -*x[i], yMehrBesser ? *y[i] : -*y[i], static_cast<int>(i)});
    }
    // Best a first, and within equal a the best b first, so the first point of a run holds the
    // run's highest b.
    std::sort(punkte.begin(), punkte.end(), [](const Punkt& p, const Punkt& q) {
        if (p.a != q.a) return p.a > q.a;
        return p.b > q.b;
    });

    // Within a run of equal a only the highest b can survive; it does when
    // every point of a strictly higher a has a lower b.
    std::vector<int> front;
    // With (3,1), (2,5), (2,3), (1,5) in sorted order, the sweep keeps (3,1), then (2,5) as 5 > 1,
    // drops (2,3) within its run, and drops (1,5) because 5 is not above 5.
    double besteB = -std::numeric_limits<double>::infinity();
    // Lets the first run through even if its highest b is minus infinity, which the comparison
    // with besteB alone would reject.
    bool erster = true;
    for (std::size_t anfang = 0; anfang < punkte.size();) {
        std::size_t ende = anfang;
        const double hoechstesB = punkte[anfang].b;
        while (ende < punkte.size() && punkte[ende].a == punkte[anfang].a) ++ende;
        if (erster || hoechstesB > besteB) {
            // Points equal in both quantities all join the front, as none is better than the
            // other.
            for (std::size_t i = anfang; i < ende && punkte[i].b == hoechstesB; ++i) front.push_back(punkte[i].index);
            besteB = hoechstesB;
            erster = false;
        }
        anfang = ende;
    }

    // The sweep delivers by falling a; this puts the original, unturned values in ascending order,
    // with the index making the result unique for duplicates.
    std::sort(front.begin(), front.end(), [&](int p, int q) {
        const double xp = *x[static_cast<std::size_t>(p)], xq = *x[static_cast<std::size_t>(q)];
        if (xp != xq) return xp < xq;
        const double yp = *y[static_cast<std::size_t>(p)], yq = *y[static_cast<std::size_t>(q)];
        if (yp != yq) return yp < yq;
        return p < q;
    });
    return front;
}

std::vector<int> paretoFront(const PackAnsicht& ansicht, int spalteX, int spalteY)
{
    const auto x = angezeigteWerte(ansicht, spalteX);
    const auto y = angezeigteWerte(ansicht, spalteY);
    return paretoFront(x, mehrIstBesser(spalteX), y, mehrIstBesser(spalteY));
}
