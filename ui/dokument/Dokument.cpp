/*
 * Holds the cell table with its undo history, the file it belongs to and the calculated packs, and
 * announces changes by signals. Edits run through zellenAendern(), which records the table before
 * and after as one Schritt; undo and redo return through zellenSetzen(), which records nothing.
 * Whether the document is changed is read from the undo stack's clean state, so loading, saving
 * and restoring each set that state through dateiWechseln(). Packs, assumptions and conditions are
 * outside the history.
 */
#include "ui/dokument/Dokument.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>
#include <type_traits>
#include <utility>

#include "ui/gemeinsam/plattform.h"

// One change of the cell table: the whole table before and after. An index
// would not do, because a save sorts the table in place between the steps.
class Dokument::Schritt : public QUndoCommand {
public:
    Schritt(Dokument& dokument, const QString& text, std::vector<zelle> vorher, std::vector<zelle> nachher)
        : QUndoCommand(text), dokument_(dokument), vorher_(std::move(vorher)), nachher_(std::move(nachher))
    {
    }

    void undo() override { dokument_.zellenSetzen(vorher_); }
    void redo() override
    {
        // Pushed after the change was made: the first redo has nothing to do.
        if (std::exchange(erstesMal_, false)) return;
        dokument_.zellenSetzen(nachher_);
    }

private:

    Dokument& dokument_;
    std::vector<zelle> vorher_;
    std::vector<zelle> nachher_;
    bool erstesMal_ = true;
};

Dokument::Dokument(QObject* parent) : QObject(parent), schritte_(new QUndoStack(this))
{
    // Silent while dateiWechseln() runs, which sends its own signal afterwards.
    connect(schritte_, &QUndoStack::cleanChanged, this, [this] {
        if (!dateiWechsel_) emit dateiZustandGeaendert();
    });
}

// The history empties itself when it is destroyed and would announce that
// to windows that are already half gone.
Dokument::~Dokument() { schritte_->blockSignals(true); }

// Undoing back to the saved step makes the document unchanged again.
bool Dokument::geaendert() const { return !schritte_->isClean(); }

namespace {

std::vector<zelle> kopie(std::span<const zelle> zellen) { return {zellen.begin(), zellen.end()}; }

QString zellName(std::span<const zelle> zellen, std::int32_t index)
{
    // A bad index gives an empty name for the step's text. The negative case is tested first, as
    // the cast would turn it into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= zellen.size()) return {};
    return ausCp1252(zellen[static_cast<std::size_t>(index)].nameRef());
}

}  // namespace

// Runs one edit and returns its result, if it has one. The signal goes out even when the table
// stayed the same, but only a real difference becomes an undo step.
template <typename F>
auto Dokument::zellenAendern(const QString& text, Aenderung art, F&& aenderung)
{
    std::vector<zelle> vorher = kopie(bestand_.zellen());
    const auto melden = [&] {
        // Copied before the signal, so that whatever a listener does in response stays out of this
        // step.
        std::vector<zelle> nachher = kopie(bestand_.zellen());
        emit zellenGeaendert(art);
        if (nachher != vorher) schritte_->push(new Schritt(*this, text, std::move(vorher), std::move(nachher)));
    };
    // A void result cannot be held in a variable, so that case needs its own branch.
    if constexpr (std::is_void_v<decltype(aenderung())>) {
        aenderung();
        melden();
    } else {
        auto ergebnis = aenderung();
        melden();
        return ergebnis;
    }
}

void Dokument::zellenSetzen(const std::vector<zelle>& tabelle)
{
    bestand_.zellenUebernehmen(tabelle);
    emit zellenGeaendert(Aenderung::Schritt);
}

// Sets both file names, then lets the caller's function move the history. `speicherDatei` is empty
// when the next save has to ask for a name.
template <typename F>
void Dokument::dateiWechseln(const QString& datei, const QString& speicherDatei, F&& verlaufSetzen)
{
    const bool geaendertVorher = geaendert();
    const bool anders = datei != datei_ || speicherDatei != speicherDatei_;
    datei_ = datei;
    speicherDatei_ = speicherDatei;
    // One announcement for the file and the clean state together.
    dateiWechsel_ = true;
    verlaufSetzen();
    dateiWechsel_ = false;
    // Clean now equal to changed before means the state flipped. Saving changed cells gives true
    // and true, so it is announced; saving unchanged ones gives true and false, so only a new file
    // name is.
    if (anders || schritte_->isClean() == geaendertVorher) emit dateiZustandGeaendert();
}

void Dokument::zellenUebernehmen(std::span<const zelle> gelesen, const QString& datei, bool kommaVariante,
                                 const Dateistand& stand)
{
    stand_ = stand;
    bestand_.zellenUebernehmen(gelesen);
    // Listeners still see the old file name and history here; both change in the next step.
    emit zellenGeaendert(Aenderung::Geladen);
    // A loaded file starts a new history.
    dateiWechseln(datei, kommaVariante ? QString() : datei, [this] { schritte_->clear(); });
}

bool Dokument::zelleAnhaengen(const zelle& z)
{
    return zellenAendern(tr("Zelle „%1“ hinzufügen").arg(ausCp1252(z.nameRef())), Aenderung::Hinzugefuegt,
                         [&] { return bestand_.zelleAnhaengen(z); });
}

void Dokument::zelleErsetzen(std::int32_t index, const zelle& z)
{
    // The name is read before the replacement, so a renamed cell appears in the history under its
    // old name.
    zellenAendern(tr("Zelle „%1“ ändern").arg(zellName(bestand_.zellen(), index)), Aenderung::Bearbeitet,
                  [&] { bestand_.zelleErsetzen(index, z); });
}

void Dokument::zelleGelernt(std::int32_t index, const zelle& z)
{
    // Differs from zelleErsetzen() only in the step's text; listeners get the same kind of change.
    zellenAendern(tr("Zelle „%1“ aus Flugprotokoll lernen").arg(zellName(bestand_.zellen(), index)),
                  Aenderung::Bearbeitet, [&] { bestand_.zelleErsetzen(index, z); });
}

void Dokument::zelleLoeschen(std::int32_t index)
{
    // The name has to be read before the deletion, while the index still means this cell.
    zellenAendern(tr("Zelle „%1“ löschen").arg(zellName(bestand_.zellen(), index)), Aenderung::Geloescht,
                  [&] { bestand_.zelleLoeschen(index); });
}

void Dokument::zellenImportieren(std::span<const zelle> tabelle)
{
    // The whole import is one undo step. With 5 cells and 7 imported, the first 5 are compared by
    // position and replaced where they differ, and 2 are appended; with 3 imported, the last 2
    // cells stay.
    zellenAendern(tr("Zellen importieren"), Aenderung::Importiert, [&] {
        const auto alt = bestand_.zellen();
        const std::size_t bleibend = std::min(alt.size(), tabelle.size());
        for (std::size_t i = 0; i < bleibend; ++i) {
            if (!(alt[i] == tabelle[i])) bestand_.zelleErsetzen(static_cast<std::int32_t>(i), tabelle[i]);
        }
        for (std::size_t i = bleibend; i < tabelle.size(); ++i) bestand_.zelleAnhaengen(tabelle[i]);
    });
}

std::string Dokument::zelldateiErstellen()
{
    // Sorting by name is no step of its own: the file holds the same cells.
    std::string text = bestand_.zelldateiErstellen();
    emit zellenGeaendert(Aenderung::Sortiert);
    return text;
}

void Dokument::gespeichert(const QString& datei, const Dateistand& stand)
{
    stand_ = stand;
    bestand_.gespeichert();
    // The saved file serves as both names, so a table loaded in the comma variant can afterwards
    // be saved without asking.
    dateiWechseln(datei, datei, [this] { schritte_->setClean(); });
}

void Dokument::wiederherstellen(std::span<const zelle> zellen, const QString& datei, bool speicherbar,
                                const Dateistand& stand)
{
    stand_ = stand;
    bestand_.zellenUebernehmen(zellen);
    emit zellenGeaendert(Aenderung::Wiederhergestellt);
    // No saved state matches these cells, so no undo reaches one.
    dateiWechseln(datei, speicherbar ? datei : QString(), [this] {
        // The order matters: clear() leaves the stack clean, and resetClean() then takes that
        // away, so the restored cells count as changed.
        schritte_->clear();
        schritte_->resetClean();
    });
}

// Changes nothing itself; cells and history stay as they are.
void Dokument::verwerfen() { emit verworfen(); }

void Dokument::ohneAenderung(Aenderung art) { emit zellenGeaendert(art); }

bool Dokument::generieren(const Generierung& eingabe)
{
    const bool voll = bestand_.generieren(eingabe);
    emit packsGeaendert();
    return voll;
}

void Dokument::packsUebernehmen(std::span<const zelle> neu)
{
    bestand_.packsUebernehmen(neu);
    emit packsGeaendert();
}

void Dokument::ergebnisUebernehmen(PackErgebnis ergebnis)
{
    // Read before the result is moved away. With an error the packs are still taken over, but
    // packsGeaendert() is not sent.
    const bool fehler = ergebnis.fehler.has_value();
    bestand_.uebernehmen(std::move(ergebnis));
    if (!fehler) emit packsGeaendert();
}

// Sends no signal, so the caller has to refresh its own view.
void Dokument::sortieren(int spalte) { bestand_.sortieren(spalte); }

void Dokument::annahmenSetzen(const Annahmen& annahmen)
{
    // Equal assumptions are not announced, unlike conditions, which are announced at each call.
    if (annahmen == annahmen_) return;
    annahmen_ = annahmen;
    emit annahmenGeaendert();
}

void Dokument::bedingungenSetzen(std::vector<Bedingung> bedingungen)
{
    bedingungen_ = std::move(bedingungen);
    emit bedingungenGeaendert();
}
