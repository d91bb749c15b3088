// The cell-file reader on arbitrary bytes, both variants, and what the tool
// does with a file it read: generation, every cell text, sorting.

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/ergebnis.h"
#include "core/fehler.h"
#include "core/generierung.h"
#include "fuzz/pruefen.h"
#include "core/sortierung.h"
#include "core/zelldatei.h"

namespace {

std::string packTexte(std::span<const zelle> packs, std::int32_t strom)
{
    std::string aus;
    for (const zelle& p : packs) {
        for (int s = 0; s < spaltenAnzahl; ++s) {
            try {
                aus += zellText(p, s, strom, '.');
            } catch (const Fehler& f) {
                aus += f.what();
            }
            aus += '\t';
        }
    }
    return aus;
}

// The fast sort must leave exactly the order (and on an error the state)
// of the literal exchange sort.
void sortierenVergleichen(std::span<const zelle> packs, int spalte, std::int32_t strom)
{
    std::vector<zelle> a(packs.begin(), packs.end());
    std::vector<zelle> b = a;
    std::string fehlerA, fehlerB;
    try {
        packsSortieren(a, spalte, strom);
    } catch (const Fehler& f) {
        fehlerA = f.what();
    }
    try {
        packsTauschSortieren(b, spalte, strom);
    } catch (const Fehler& f) {
        fehlerB = f.what();
    }
    PRUEFE(fehlerA == fehlerB, fehlerA, fehlerB);
    // cppcheck does not see the sorts change a and b through their spans.
    // cppcheck-suppress knownConditionTrueFalse
    PRUEFE(a == b);
}

void lesen(std::string_view datei, char trenner, std::int32_t minV, std::int32_t maxV, std::int32_t strom, int spalte)
{
    Ladeergebnis l;
    try {
        l = zelldateiLesen(datei, trenner);
    } catch (const Fehler&) {
        return;
    }
    PRUEFE(l.zellen.size() <= static_cast<std::size_t>(maxZellen));
    PRUEFE(l.kommaFormat == istKommaFormat(datei));

    auto packs = std::make_unique<PackTabelle>();
    std::int32_t anzahl = 0;
    const Generierung g{minV, maxV, strom};
    try {
        const bool voll = packsGenerieren(l.zellen, g, *packs, anzahl);
        PRUEFE(!voll || anzahl == maxPacks);
    } catch (const Fehler&) {
    }
    PRUEFE(anzahl >= 0 && anzahl <= maxPacks);
    const std::span<const zelle> erzeugt(packs->data(), static_cast<std::size_t>(anzahl));
    // Texts of the first packs and the last one; generation repeats itself,
    // and the whole table would slow every run down tenfold.
    packTexte(erzeugt.first(std::min<std::size_t>(erzeugt.size(), 40)), strom);
    if (!erzeugt.empty()) packTexte(erzeugt.last(1), strom);
    // The exchange sort is quadratic: compare on small tables only.
    if (anzahl <= 120) sortierenVergleichen(erzeugt, spalte, strom);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    // A leading NUL byte means: the next four choose the bounds, the
    // current and the sort column. Otherwise the defaults of the window.
    std::int32_t minV = 8, maxV = 12, strom = 10;
    int spalte = static_cast<int>(groesse % spaltenAnzahl);
    if (groesse >= 5 && daten[0] == 0) {
        minV = static_cast<std::int32_t>(daten[1]) - 128;
        maxV = static_cast<std::int32_t>(daten[2]) - 128;
        strom = static_cast<std::int32_t>(daten[3]) - 128;
        spalte = daten[4] % spaltenAnzahl;
        daten += 5;
        groesse -= 5;
    }
    const std::string_view datei(reinterpret_cast<const char*>(daten), groesse);
    lesen(datei, '.', minV, maxV, strom, spalte);
    lesen(datei, ',', minV, maxV, strom, spalte);
    return 0;
}
