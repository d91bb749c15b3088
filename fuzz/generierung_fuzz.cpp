// What the program does with a cell file it read: generation, the grid
// texts of every pack, and the fast sort against the literal exchange sort.
// The pack table is bounded to a few dozen packs: the exchange sort is
// quadratic, and a full table would bring the target down to a few hundred
// runs a second. The reader alone has its own target (zelldatei_fuzz.cpp).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/tabelle/ergebnis.h"
#include "core/text/fehler.h"
#include "core/packs/generierung.h"
#include "core/tabelle/sortierung.h"
#include "core/zellen/zelldatei.h"
#include "fuzz/fuzzeingabe.h"
#include "fuzz/pruefen.h"

namespace {

// Enough packs for several cells' series counts and for the table to fill
// up (and generation to stop there) often.
constexpr std::size_t hoechstensPacks = 48;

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

void generieren(const FuzzEingabe& e, char trenner)
{
    Ladeergebnis l;
    try {
        l = zelldateiLesen(e.datei, trenner);
    } catch (const Fehler&) {
        return;
    }

    std::vector<zelle> packs(hoechstensPacks);
    std::int32_t anzahl = 0;
    try {
        const bool voll = packsGenerieren(l.zellen, e.eingabe, packs, anzahl);
        PRUEFE(!voll || anzahl == static_cast<std::int32_t>(packs.size()));
    } catch (const Fehler&) {
    }
    PRUEFE(anzahl >= 0 && anzahl <= static_cast<std::int32_t>(packs.size()));
    const std::span<const zelle> erzeugt(packs.data(), static_cast<std::size_t>(anzahl));
    packTexte(erzeugt, e.eingabe.maxStrom);
    sortierenVergleichen(erzeugt, e.spalte, e.eingabe.maxStrom);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const FuzzEingabe e = fuzzEingabe(daten, groesse);
    generieren(e, '.');
    // The point variant ignores the separator: the second read would only
    // repeat the first.
    if (istKommaFormat(e.datei)) generieren(e, ',');
    return 0;
}
