// The cell CSV reader on arbitrary bytes, read as a file and as pasted
// text. The header mapping gives each field at most one column; the cells
// that pass the row checks, written again (CSV in the dialect and language
// the input's size picks, and the clipboard text) and read back, are the
// same cells, bit for bit, without a row error.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/zellen/zellcsv.h"
#include "fuzz/pruefen.h"

namespace {

// Floats are compared by their bit pattern, since == would take -0 and 0 as equal and a NaN as
// different from itself. The capacity is an integer and the texts are strings, so plain == is
// exact for them.
bool bitgleich(const zelle& a, const zelle& b)
{
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    return a.nameRef() == b.nameRef() && bits(a.getGewicht()) == bits(b.getGewicht()) &&
           bits(a.getSpannung()) == bits(b.getSpannung()) && a.getKapazitaet() == b.getKapazitaet() &&
           bits(a.getRi()) == bits(b.getRi()) && bits(a.getMaxStromDauer()) == bits(b.getMaxStromDauer()) &&
           bits(a.getMaxStromKurz()) == bits(b.getMaxStromKurz()) && bits(a.getPreis()) == bits(b.getPreis()) &&
           a.anbieterRef() == b.anbieterRef() && a.akkutypRef() == b.akkutypRef() &&
           a.schaltungRef() == b.schaltungRef();
}

// z.spalten holds one entry per column: a field number or keinFeld.
void zuordnungPruefen(const ZellCsv& csv, const Zuordnung& z)
{
    PRUEFE(z.spalten.size() == static_cast<std::size_t>(csv.spalten), "Zuordnung hat nicht jede Spalte");
    std::vector<int> vergeben;
    for (const int f : z.spalten) {
        if (f == keinFeld) continue;
        PRUEFE(f >= 0 && f < zellFelder, "Feld ausserhalb");
        PRUEFE(std::find(vergeben.begin(), vergeben.end(), f) == vergeben.end(), "Feld zweimal zugeordnet");
        vergeben.push_back(f);
    }
    // A column reported as a duplicate must not feed a field as well; at() throws if the reported
    // index is no column.
    for (const int s : z.doppelt) PRUEFE(z.spalten.at(static_cast<std::size_t>(s)) == keinFeld, "doppelte Spalte");
    // The sum only works because the loop above has ruled out a field counted twice.
    PRUEFE(fehlendeFelder(z.spalten).size() + vergeben.size() == static_cast<std::size_t>(zellFelder),
           "fehlende Felder falsch gezaehlt");
}

// With fehlerfrei false, rows may be rejected and only the good cells come back; true is for text
// written by rundreise, where every field and row must be accepted.
std::vector<zelle> lesen(const ZellCsv& csv, char vorgabe, bool fehlerfrei)
{
    const Zuordnung z = zuordnungNachKopf(csv);
    zuordnungPruefen(csv, z);
    const ZellPruefung p = zellenPruefen(csv, z.spalten, dezimaltrennerErkennen(csv, z.spalten, vorgabe));
    PRUEFE(p.zellen.size() == p.zeilen.size(), "Zeilen und Zellen");
    if (fehlerfrei) {
        PRUEFE(fehlendeFelder(z.spalten).empty(), "eigene Kopfzeile nicht erkannt");
        // front() is safe on an empty list here because PRUEFE evaluates its texts only after the
        // condition has failed.
        PRUEFE(p.fehler.empty(), meldungsText(p.fehler.front().meldung, Sprache::deutsch));
    }
    return p.zellen;
}

void gleich(const std::vector<zelle>& soll, const std::vector<zelle>& ist, const std::string& text)
{
    // The sizes must match before the loop, which indexes ist by the length of soll.
    PRUEFE(soll.size() == ist.size(), "Anzahl der Zellen", text);
    for (std::size_t i = 0; i < soll.size(); ++i) PRUEFE(bitgleich(soll[i], ist[i]), "Zelle anders", text);
}

void rundreise(const std::vector<zelle>& zellen, std::size_t wahl)
{
    if (zellen.empty()) return;
    // The low bits of wahl pick the variant: 6 (binary 110) gives '.', English and Doppelte value
    // 1.
    const char dezimal = (wahl & 1) != 0 ? ',' : '.';
    const Sprache sprache = (wahl & 2) != 0 ? Sprache::englisch : Sprache::deutsch;

    const std::string datei = zellenAlsCsv(zellen, dezimal, sprache);
    // The default stays '.' even for a file written with ',', so the separator has to be
    // recognised from the file itself.
    gleich(zellen, lesen(zellCsvZerlegen(datei), '.', true), datei);

    const std::string text = zellenAlsText(zellen, dezimal, sprache);
    const ZellCsv eingefuegt = zellTextZerlegen(text);
    PRUEFE(eingefuegt.kopfzeile, "eigene Kopfzeile beim Einfuegen nicht erkannt", text);
    gleich(zellen, lesen(eingefuegt, dezimal, true), text);

    // Taking over a list into itself makes every name a duplicate; % 3 keeps the cast within 0 to
    // 2.
    const ZellUebernahme u = zellenUebernehmen(zellen, zellen, static_cast<Doppelte>((wahl >> 2) % 3));
    PRUEFE(u.zellen.size() <= static_cast<std::size_t>(maxZellen), "mehr als 100 Zellen");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
    rundreise(lesen(zellCsvZerlegen(eingabe), '.', false), groesse);
    // The + 1 flips the lowest bit, so the two calls write with different decimal separators.
    rundreise(lesen(zellTextZerlegen(eingabe), ',', false), groesse + 1);
    return 0;
}
