#pragma once
// The session's document as the windows see it: the cell and pack tables,
// the file they belong to and whether the cells changed since then. Every
// change goes through here and is announced, so that labels, menus and the
// caption follow by themselves. The grid does not follow: it refreshes when
// the window asks, by its own rules.

#include <QObject>
#include <QString>
#include <span>
#include <string>

#include "core/zellbestand.h"

class Dokument : public QObject {
    Q_OBJECT

public:
    explicit Dokument(QObject* parent = nullptr);

    // The tables themselves. Changes made directly here announce nothing;
    // tests and benchmarks set tables up this way.
    Zellbestand& bestand() { return bestand_; }
    const Zellbestand& bestand() const { return bestand_; }

    // The file last loaded or saved; empty when there is none.
    const QString& datei() const { return datei_; }
    // Whether a cell was added, edited or deleted since then.
    bool geaendert() const { return bestand_.geaendert(); }

    // --- Cells ---
    // The cells of a completely read file replace the table; the packs stay.
    void zellenUebernehmen(std::span<const zelle> gelesen, const QString& datei);
    bool zelleAnhaengen(const zelle& z);
    void zelleErsetzen(std::int32_t index, const zelle& z);
    void zelleLoeschen(std::int32_t index);
    // An import's result: the table as zellenUebernehmen (core/zellcsv.h)
    // leaves it, the old cells in place (some replaced), new ones appended.
    // One change, announced once; the cells count as changed.
    void zellenImportieren(std::span<const zelle> tabelle);
    // Sorts the cells by name and returns the point variant of the file; once
    // it is on disk, gespeichert() makes that file the current one.
    std::string zelldateiErstellen();
    void gespeichert(const QString& datei);

    // --- Packs ---
    // As Zellbestand::generieren; announced only when it completes.
    bool generieren(const Generierung& eingabe);
    void packsUebernehmen(std::span<const zelle> neu);
    // The same packs in another order: nothing to announce, the grid shows
    // the order when the window refreshes it.
    void sortieren(int spalte);

signals:
    // The cell table changed: taken over, a cell added, replaced or removed,
    // or the table sorted.
    void zellenGeaendert();
    // The pack table changed: generated or taken over.
    void packsGeaendert();
    // The current file or the changed state is different now.
    void dateiZustandGeaendert();

private:
    // Runs a change of the cells and announces it, and the file state if
    // that moved too.
    template <typename F>
    auto zellenAendern(F&& aenderung);

    Zellbestand bestand_;
    QString datei_;
};
