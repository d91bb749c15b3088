#pragma once
// The cell import and export as commands without a window of their own:
// the import asks with the preview and merges the chosen cells into a copy
// of the table; the caller puts the result into the document as one step.

#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/zellen/zellcsv.h"

class QWidget;
class ZellImportDialog;

struct ZellImportErgebnis {
    std::vector<zelle> zellen;  // the whole table afterwards
    QString status;             // "12 Zellen importiert, 2 Zeilen übersprungen."
    std::optional<Meldung> warnung;  // the rows the 100-cell limit left out
};

// Shows the preview for the split file or pasted text; nothing when the
// user cancels.
std::optional<ZellImportErgebnis> zellenImportieren(ZellCsv csv, std::span<const zelle> bestand, QWidget* owner);

// Test seam: runs instead of the preview's exec() and says whether the user
// imported. An empty function restores the dialog.
void importVorschauVorgeben(std::function<bool(ZellImportDialog&)> antwort);

// Rows skipped: failing rows, duplicates left out and cells beyond the limit.
QString importStatus(int importiert, int uebersprungen);

// The cells as CSV in the export dialect of the user's decimal separator,
// headers in the UI language, replacing the file atomically. False with the
// reason ("Die Datei … konnte nicht gespeichert werden: …") on failure.
bool zellenExportieren(const QString& pfad, std::span<const zelle> zellen, Meldung& meldung);
