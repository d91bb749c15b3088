#pragma once
// The session's document as the windows see it: the cell and pack tables,
// the file they belong to and whether the cells changed since then. Every
// change goes through here and is announced, so that labels, menus and the
// caption follow by themselves. The grid follows by its own rules, which read
// the kind of change each announcement carries.

#include <QObject>
#include <QString>
#include <span>
#include <string>
#include <vector>

#include "core/packs/annahmen.h"
#include "core/tabelle/bedingungen.h"
#include "core/zellen/dateistand.h"
#include "core/zellbestand.h"

class QUndoStack;

class Dokument : public QObject {
    Q_OBJECT

public:
    // What a change of the cell table was. The grid's rules follow the
    // command, not its result: a cancelled edit or delete is announced as
    // well, because the grid empties either way.
    enum class Aenderung { Geladen, Hinzugefuegt, Bearbeitet, Geloescht, Importiert, Sortiert, Schritt, Wiederhergestellt };
    Q_ENUM(Aenderung)

    explicit Dokument(QObject* parent = nullptr);
    ~Dokument() override;

    // The tables themselves. Changes made directly here announce nothing;
    // tests and benchmarks set tables up this way.
    Zellbestand& bestand() { return bestand_; }
    const Zellbestand& bestand() const { return bestand_; }

    // The file last loaded or saved, as the caption names it; empty when
    // there is none.
    const QString& datei() const { return datei_; }
    // The file "Speichern" writes to: the one last loaded or saved, but
    // never a file read in the older comma variant, which is only ever
    // converted to a name the user chose.
    const QString& speicherDatei() const { return speicherDatei_; }
    // Whether the cells differ from the state last loaded or saved; undoing
    // back to that state makes them unchanged again.
    bool geaendert() const;
    // The file named by datei() as it was loaded or last saved; unknown
    // without a file.
    const Dateistand& stand() const { return stand_; }

    // Every change of the cell table is one step here; loading clears it.
    QUndoStack& schritte() { return *schritte_; }

    // --- Cells ---
    // The cells of a completely read file replace the table; the packs stay.
    // A comma-variant file is named but is no file to save to.
    void zellenUebernehmen(std::span<const zelle> gelesen, const QString& datei, bool kommaVariante = false,
                           const Dateistand& stand = {});
    bool zelleAnhaengen(const zelle& z);
    void zelleErsetzen(std::int32_t index, const zelle& z);
    void zelleLoeschen(std::int32_t index);
    // A cell's values learnt from a flight log: one step of its own.
    void zelleGelernt(std::int32_t index, const zelle& z);
    // An import's result: the table as zellenUebernehmen (core/zellen/zellcsv.h)
    // leaves it, the old cells in place (some replaced), new ones appended.
    // One change, announced once, one step.
    void zellenImportieren(std::span<const zelle> tabelle);
    // Sorts the cells by name and returns the point variant of the file; once
    // it is on disk, gespeichert() makes that file the current one.
    std::string zelldateiErstellen();
    void gespeichert(const QString& datei, const Dateistand& stand = {});
    // Cells of a recovery copy: the table of `datei` as the crashed program
    // left it, changed against that file (`stand` as loaded or saved there);
    // `speicherbar` false for a comma-variant file. A new history.
    void wiederherstellen(std::span<const zelle> zellen, const QString& datei, bool speicherbar,
                          const Dateistand& stand);
    // The user gave up the changes (at close, or before a load): nothing
    // unsaved is worth keeping any more.
    void verwerfen();
    // A cell command that ended without a change (cancelled, or refused
    // before its dialog): announced as its kind, with the table as it was.
    void ohneAenderung(Aenderung art);

    // --- Packs ---
    // As Zellbestand::generieren; announced only when it completes.
    bool generieren(const Generierung& eingabe);
    void packsUebernehmen(std::span<const zelle> neu);
    // A result computed apart (packsBerechnen), complete: announced once.
    // One that ended in a generation error keeps the packs made before it
    // unannounced, as generieren leaves them.
    void ergebnisUebernehmen(PackErgebnis ergebnis);
    // The same packs in another order: nothing to announce, the grid shows
    // the order when the window refreshes it.
    void sortieren(int spalte);

    // --- Inputs beyond the three fields ---
    // The assumptions the next generation uses and the conditions the grid
    // applies. The settings only remember them between runs.
    const Annahmen& annahmen() const { return annahmen_; }
    void annahmenSetzen(const Annahmen& annahmen);
    const std::vector<Bedingung>& bedingungen() const { return bedingungen_; }
    void bedingungenSetzen(std::vector<Bedingung> bedingungen);

signals:
    // The assumptions for the next generation are different now.
    void annahmenGeaendert();
    // The conditions were set (also to the same ones).
    void bedingungenGeaendert();
    // The cell table changed, or a cell command ended (see Aenderung):
    // taken over, a cell added, replaced or removed, cells imported, the
    // table sorted, an undo or redo, a recovery copy restored.
    void zellenGeaendert(Dokument::Aenderung art);
    // The pack table changed: generated or taken over.
    void packsGeaendert();
    // The current file or the changed state is different now.
    void dateiZustandGeaendert();
    // The changes were given up (verwerfen).
    void verworfen();

private:
    class Schritt;

    // Runs a change of the cells as one step named `text` and announces
    // it; a change that leaves the table as it was is no step.
    template <typename F>
    auto zellenAendern(const QString& text, Aenderung art, F&& aenderung);
    void zellenSetzen(const std::vector<zelle>& tabelle);
    template <typename F>
    void dateiWechseln(const QString& datei, const QString& speicherDatei, F&& verlaufSetzen);

    Zellbestand bestand_;
    QString datei_;
    QString speicherDatei_;
    Dateistand stand_;
    QUndoStack* schritte_ = nullptr;
    bool dateiWechsel_ = false;
    Annahmen annahmen_;
    std::vector<Bedingung> bedingungen_;
};
