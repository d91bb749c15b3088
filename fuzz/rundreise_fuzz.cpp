// Load and save: a file that was read and saved loads again with the same
// stored numbers, bit for bit, and saving it once more gives the same bytes
// (after one save the file is a fixed point; one exception, names with a
// comma, is explained below).

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/fehler.h"
#include "core/tabelle/sortierung.h"
#include "core/zellen/zelldatei.h"
#include "fuzz/pruefen.h"

namespace {

// The records of a written file (twelve lines each), in byte order.
std::vector<std::string> datensaetze(const std::string& datei)
{
    std::vector<std::string> aus;
    std::size_t pos = 0;
    while (pos < datei.size()) {
        std::size_t ende = pos;
        for (int zeile = 0; zeile < 12 && ende != std::string::npos; ++zeile) {
            ende = datei.find('\n', ende);
            if (ende != std::string::npos) ++ende;
        }
        if (ende == std::string::npos) ende = datei.size();
        aus.push_back(datei.substr(pos, ende - pos));
        pos = ende;
    }
    std::sort(aus.begin(), aus.end());
    return aus;
}

std::vector<zelle> nachNamen(std::vector<zelle> zellen)
{
    zellenNachNameSortieren(zellen);
    return zellen;
}

// A warning about one cell's values (no type, a negative value), not about
// the file's form.
bool istZellzweifel(const Meldung& warnung)
{
    return warnung.art == MeldungsArt::ohneZellentyp || warnung.art == MeldungsArt::negativerWert;
}

// As the save command: sorted by name, point variant.
std::string speichern(const std::vector<zelle>& geladen) { return zelldateiSchreiben(nachNamen(geladen)); }

// The stored numbers of a cell as bits, so that -0 and 0 differ.
std::vector<std::uint32_t> zahlen(const zelle& z)
{
    return {std::bit_cast<std::uint32_t>(z.getGewicht()),       std::bit_cast<std::uint32_t>(z.getSpannung()),
            static_cast<std::uint32_t>(z.getKapazitaet()),      std::bit_cast<std::uint32_t>(z.getRi()),
            std::bit_cast<std::uint32_t>(z.getMaxStromDauer()), std::bit_cast<std::uint32_t>(z.getMaxStromKurz()),
            std::bit_cast<std::uint32_t>(z.getPreis())};
}

void rundreise(std::string_view datei, char trenner)
{
    Ladeergebnis erstes;
    try {
        erstes = zelldateiLesen(datei, trenner);
    } catch (const Fehler&) {
        return;
    }
    const std::string gespeichert = speichern(erstes.zellen);
    PRUEFE(!istKommaFormat(gespeichert), gespeichert);
    Ladeergebnis zweites;
    try {
        zweites = zelldateiLesen(gespeichert, '.');
    } catch (const Fehler& f) {
        verletzt("eine gespeicherte Datei laesst sich nicht laden", {f.what(), gespeichert});
    }
    // A saved file holds only whole numbers and whole records; what may still
    // be reported is a cell's own doubt (no type, a negative value), which
    // saving keeps as it is.
    for (const Meldung& w : zweites.warnungen) PRUEFE(istZellzweifel(w), deutsch1252(w), gespeichert);
    PRUEFE(zweites.zellen.size() == erstes.zellen.size());
    // Saving loses no number: the file holds each one exactly.
    const std::vector<zelle> sortiert = nachNamen(erstes.zellen);
    for (std::size_t i = 0; i < sortiert.size(); ++i)
        PRUEFE(zahlen(zweites.zellen[i]) == zahlen(sortiert[i]), gespeichert);
    const std::string nochmal = speichern(zweites.zellen);
    if (nochmal == gespeichert) return;
    // Save sorts by the name in memory, comma and all, and only the written
    // line has a full stop for it: "A,z" sorts before "A.b", but "A.z" after
    // it. Such a file gets its final order at the second save. Anything
    // else is a fault: same records, and the second save is a fixed point.
    const bool kommaImNamen = std::any_of(erstes.zellen.begin(), erstes.zellen.end(),
                                          [](const zelle& z) { return z.nameRef().find(',') != std::string::npos; });
    PRUEFE(kommaImNamen, gespeichert, nochmal);
    PRUEFE(datensaetze(nochmal) == datensaetze(gespeichert), gespeichert, nochmal);
    const std::string dritte = speichern(zelldateiLesen(nochmal, '.').zellen);
    PRUEFE(dritte == nochmal, nochmal, dritte);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view datei(reinterpret_cast<const char*>(daten), groesse);
    rundreise(datei, '.');
    rundreise(datei, ',');
    return 0;
}
