#pragma once
// One pack's flight as a series over time, as "--verlauf" prints it and the
// flight chart draws it: one function finds and flies the pack, one writes
// the series as CSV, so that both show the same numbers.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/packs/annahmen.h"
#include "core/flug/flug.h"
#include "core/text/spalten.h"
#include "core/zellen/zelle.h"

// The chart's titles of time and the four quantities, German and English
// (code page 1252), in this order: time, voltage, current, temperature,
// charge left.
inline constexpr std::array<SpaltenTitel, 5> verlaufTitel = {{
    {"Zeit[min]", "Time[min]", Besser::keins},
    {"Spannung[V]", "Voltage[V]", Besser::keins},
    {"Strom[A]", "Current[A]", Besser::keins},
    {"Temperatur[\xB0" "C]", "Temperature[\xB0" "C]", Besser::keins},
    {"Rest[%]", "Left[%]", Besser::keins},
}};

struct PackVerlauf {
    FlugErgebnis ergebnis;
    std::vector<FlugPunkt> punkte;
    // The cut-off of the whole pack in V (per-cell cut-off x s); 0: none.
    double abschaltung = 0.0;
};

// The pack's flight with its series; nothing when its circuit does not read.
std::optional<PackVerlauf> packVerlauf(const zelle& pack, std::int32_t maxStrom, const Annahmen& annahmen);
// The first pack of the table with that name (code page 1252) and circuit
// ("8s1p"); nothing when there is none.
std::optional<PackVerlauf> packVerlauf(std::span<const zelle> packs, const std::string& name,
                                       const std::string& schaltung, std::int32_t maxStrom, const Annahmen& annahmen);

// The series in the CSV dialect of the pack export: UTF-8 with a byte-order
// mark, the separator that goes with the decimal mark, CR LF, the header
// "t[s];U[V];I[A];T[°C];Rest[%]" ("Left[%]" in English).
std::string verlaufCsv(const std::vector<FlugPunkt>& punkte, char dezimaltrenner, Sprache sprache);
// Several packs' series in one file: the same dialect with a first column
// "Pack" holding "NAME SxP" (UTF-8), the packs one after the other.
struct BenannterVerlauf {
    std::string name;  // "NAME SxP", UTF-8
    const std::vector<FlugPunkt>* punkte = nullptr;
};
std::string verlaeufeCsv(std::span<const BenannterVerlauf> verlaeufe, char dezimaltrenner, Sprache sprache);

// Where the limit bound, for the chart's marker: "Spannung nach 5,2 min",
// "Voltage after 5.2 min"; code page 1252; empty without a limit.
std::string grenzMarke(const FlugErgebnis& e, Sprache sprache, char dezimaltrenner);
