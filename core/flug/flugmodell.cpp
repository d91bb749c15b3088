// The flight model: its public face is core/flug/flug.h. Here the profile
// and a pack's model are resolved; the steps are in flugschritt.cpp, the
// fast way in flugblock.cpp, the jumps in flugsprung.cpp.
#include "core/flug/flugmodell.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/packs/schaltung.h"

namespace flugmodell {

// Keeps the segments in order but drops those whose duration is not positive, NaN included.
// Percentages become amperes of maxStrom: 50 % at 40 A is 20 A.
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
    // With no usable segment the pack draws maxStrom for the whole 24 h, so a flight has at least
    // one segment to walk.
    if (p.abschnitte.empty()) p.abschnitte.push_back({flugHoechstdauer, false, static_cast<double>(maxStrom)});
    // Both flags start true. One power segment clears nurStrom, and Fluege then stops sharing
    // flights between series counts.
    for (const Abschnitt& a : p.abschnitte) {
        if (a.leistung) p.nurStrom = false;
        if (a.leistung || a.wert != 0) p.ruhend = false;
    }
    // Must come after the last push_back: blockAb gets one entry per segment, and the blocks hold
    // segment indices.
    bloeckeBilden(p);
    return p;
}

double cast(float f) { return static_cast<double>(f); }

// A value taken back from a pack, rounded to the single it was stored as.
double zurueck(long double wert) { return cast(static_cast<float>(wert)); }

// The model keeps a pointer to the profile, not a copy, so the profile must outlive it.
FlugModell modellBauen(const FlugZelle& zelle, const Annahmen& annahmen, const Profil& profil)
{
    const FlugAnnahmen& f = annahmen.flug;
    FlugModell m;
    m.s = zelle.s;
    m.p = zelle.p;
    m.rv = annahmen.verbindungMilliohm / 1000.0;
    m.r0 = flugR0Anteil * zelle.ri;
    m.r1 = flugR1Anteil * zelle.ri;
    // 1 mAh is 3.6 As, so 5000 mAh become 18000 As.
    m.ladung = zelle.kapazitaet * 3.6;
    // With infinity here ocvBei gets minus infinity or, at q = 0, NaN; its negated comparison
    // sends both to the curve's empty end.
    m.zehnProLadung = m.ladung > 0 ? 10.0 / m.ladung : unendlich;
    m.waerme = zelle.masse / 1000.0 * annahmen.waerme[zelle.chemie];
    if (!(m.waerme > 0) || !std::isfinite(m.waerme)) m.waerme = 0;
    const FlugKurve& kurve = flugKurven[zelle.chemie];
    const double faktor = kurve.nennspannung > 0 ? zelle.spannung / kurve.nennspannung : 0.0;
    for (std::size_t k = 0; k < m.ocv.size(); ++k) {
        m.ocv[k] = kurve.nennspannung > 0 ? kurve.punkte[k] * faktor : zelle.spannung;
    }
    for (std::size_t k = 0; k < m.steigung.size(); ++k) m.steigung[k] = m.ocv[k + 1] - m.ocv[k];
    // The cut-off scales with the curve and so stays at the same charge: at 1.26 V against a
    // nominal 1.2 V, 0.9 V becomes 0.945 V.
    m.abschaltung = f.abschaltung[zelle.chemie] * (kurve.nennspannung > 0 ? faktor : 1.0);
    m.tMax = f.tMax[zelle.chemie];
    m.idauer = zelle.idauer;
    m.ikurz = zelle.ikurz;
    m.kuehlung = f.kuehlung;
    m.tStart = f.startTemperatur;
    m.spitzenzeit = f.spitzenzeit;
    m.landung = std::min(f.landungMinuten * 60.0, flugHoechstdauer);
    m.profil = &profil;
    // 6S2P with 4 mOhm per cell and 1 mOhm per connection: 6 x 4 / 2 + 5 x 1 = 17 mOhm.
    m.r = m.s * m.r0 / m.p + (m.s - 1) * m.rv;
    m.proP = 1.0 / m.p;
    m.halbeProR = m.r > 0 ? 0.5 / m.r : 0.0;
    m.proWaerme = m.waerme > 0 ? 1.0 / m.waerme : 0.0;
    return m;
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
    // Undoes the series and parallel sum: 17 mOhm less 5 for the connections leaves 12, and 12 x 2
    // / 6 = 4 mOhm. With 0.0 as first argument, max also turns NaN and -0 into +0, which matters
    // because flugSchluessel compares bytes.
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
    // This local must live until fliegenModell returns, as the model points into it.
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
