#pragma once
// The document of a session: the cell table, the pack table and the inputs
// of the last generation, with every operation the windows call. The windows
// hold widgets and show what this answers; nothing here knows Qt.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/flug/fluege.h"
#include "core/packs/generierung.h"
#include "core/tabelle/ergebnis.h"
#include "core/tabelle/packansicht.h"
#include "core/text/fehler.h"
#include "core/text/meldung.h"
#include "core/zellen/zelle.h"

// A generation worked out apart from the tables, on another thread: the
// packs, their flights and how it ended. Zellbestand::uebernehmen makes it
// the document's.
struct PackErgebnis {
    Generierung eingabe;
    std::vector<zelle> packs;
    bool voll = false;
    std::shared_ptr<const Fluege> fluege;
    // A generation error; the packs made before it are kept and flown.
    std::optional<Meldung> fehler;
};

// Generates and flies as Zellbestand::generieren does, reporting the
// flights through `fortschritt`. Nothing when it was cancelled there.
std::optional<PackErgebnis> packsBerechnen(std::span<const zelle> zellen, const Generierung& eingabe,
                                           FlugFortschritt* fortschritt = nullptr);

class Zellbestand {
public:
    Zellbestand();
    ~Zellbestand();
    Zellbestand(const Zellbestand&) = delete;
    Zellbestand& operator=(const Zellbestand&) = delete;

    // --- Cells ---
    std::span<const zelle> zellen() const;
    std::int32_t anzahlZellen() const { return anzahlZellen_; }
    bool zellenVoll() const { return anzahlZellen_ >= maxZellen; }
    // Replaces the cell table by the cells of a completely read file (at most
    // maxZellen of them).
    void zellenUebernehmen(std::span<const zelle> gelesen);
    // Appends a cell; false when the table is full.
    bool zelleAnhaengen(const zelle& z);
    // Overwrites one cell with the values of another; the circuit text stays.
    void zelleErsetzen(std::int32_t index, const zelle& z);
    // Removes one cell and keeps the order of the others.
    void zelleLoeschen(std::int32_t index);
    // Sorts the cells by name and returns the point variant of the file.
    std::string zelldateiErstellen();
    // Whether a cell was added, edited or deleted since the table was last
    // taken over from a file or saved.
    bool geaendert() const { return geaendert_; }
    void gespeichert() { geaendert_ = false; }

    // --- Packs ---
    const Generierung& eingabe() const { return eingabe_; }
    std::span<const zelle> packs() const;
    std::int32_t anzahlPacks() const { return anzahlPacks_; }
    // Generates the packs of every cell for these inputs. Returns true when
    // the pack table became full. On an arithmetic error it throws Fehler;
    // the packs completed before stay and are counted.
    bool generieren(const Generierung& eingabe);
    // Replaces the pack table (at most maxPacks), keeping the inputs.
    void packsUebernehmen(std::span<const zelle> neu);
    // Takes a result of packsBerechnen as generieren would have left it.
    void uebernehmen(PackErgebnis ergebnis);
    // Sorts the packs by the key of a column; a column without a key leaves
    // them as they are.
    void sortieren(int spalte);
    // The flights of the packs (core/flug/flug.h).
    const Fluege& fluege() const;
    // What the grid shows for this filter, at most `hoechstens` rows.
    PackAnsicht ansicht(const TypFilter& filter, std::size_t hoechstens = maxPacks) const;

private:
    struct Tabellen {
        ZellTabelle zellen;
        PackTabelle packs;
    };
    std::unique_ptr<Tabellen> tabellen_;
    std::int32_t anzahlZellen_ = 0;
    std::int32_t anzahlPacks_ = 0;
    Generierung eingabe_;
    // The flights of the pack table, computed once per generation or
    // take-over; found by each pack's values, so a sort leaves them valid.
    std::shared_ptr<const Fluege> fluege_;
    bool geaendert_ = false;
};
