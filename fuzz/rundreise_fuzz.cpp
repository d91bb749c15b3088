// Load and save: a file that was read and saved loads again, and saving it
// once more gives the same bytes (after one save the file is a fixed point).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fehler.h"
#include "pruefen.h"
#include "sortierung.h"
#include "zelldatei.h"

namespace {

// As the save command: sorted by name, point variant.
std::string speichern(const std::vector<zelle>& geladen)
{
    std::vector<zelle> zellen = geladen;
    zellenNachNameSortieren(zellen);
    return zelldateiSchreiben(zellen);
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
    PRUEFE(zweites.warnungen.empty(), zweites.warnungen.front(), gespeichert);
    PRUEFE(zweites.zellen.size() == erstes.zellen.size());
    const std::string nochmal = speichern(zweites.zellen);
    PRUEFE(nochmal == gespeichert, gespeichert, nochmal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view datei(reinterpret_cast<const char*>(daten), groesse);
    rundreise(datei, '.');
    rundreise(datei, ',');
    return 0;
}
