#include "core/flug/flugprotokoll.h"

#include <cmath>
#include <string>

std::optional<ProtokollErgebnis> protokollLesen(const ProtokollDatei& datei, const std::vector<ProtokollFeld>& zuordnung,
                                                const ProtokollOptionen& optionen, Meldung& fehler)
{
    const auto a = protokollAuswerten(datei, zuordnung, optionen, fehler);
    if (!a) return std::nullopt;
    ProtokollErgebnis e;
    e.uebernommen = a->gelesen;
    e.uebersprungen = static_cast<int>(a->uebersprungen.size());
    e.zeilen = a->uebersprungen;
    e.flug = a->gewaehlt;
    for (std::size_t i = 0; i < a->fluege.size(); ++i) {
        const ProtokollFlug& f = a->fluege[i];
        e.fluege.push_back({MeldungsArt::protokollFlug,
                            {},
                            {static_cast<long long>(i + 1), std::llround(f.start()), std::llround(f.dauer()),
                             std::llround(f.stromMittel() * 10), i == a->gewaehlt ? 1 : 0},
                            {}});
    }
    const std::vector<ProtokollZeile> zeilen = protokollGeflogen(*a, optionen.bodenBehalten);
    if (!optionen.bodenBehalten) e.boden = a->fluege[a->gewaehlt].boden();
    e.profil = protokollAbschnitte(zeilen, optionen.last, optionen.wieGeloggt);
    if (e.profil.empty()) {
        fehler = Meldung::von(MeldungsArt::profilOhneDauer);
        return std::nullopt;
    }
    e.dauer = zeilen.back().t - zeilen.front().t;
    e.kennzahlen = protokollKennzahlen(zeilen);
    e.zusammenfassung = kennzahlenMeldung(e.kennzahlen, a->spannung);
    if (const auto zweifel = protokollSpannungZweifel(datei.csv, zuordnung))
        e.hinweise.push_back({MeldungsArt::protokollSpannungAus, {*zweifel}, {}, {}});
    if (auto zweifel = spannungsZweifel(e.kennzahlen)) e.hinweise.push_back(std::move(*zweifel));
    return e;
}
