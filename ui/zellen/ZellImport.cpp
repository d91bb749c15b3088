/*
 * Turns split CSV data into a new cell table with the user's consent, and writes a table out as
 * CSV. The dialog supplies the column choice, the checked rows and the handling of duplicates;
 * zellenUebernehmen() merges them with the cells given, and its counts become the status text.
 * Whether the user agreed comes from the dialog or from the function kept in vorschauAntwort().
 */
#include "ui/zellen/ZellImport.h"

#include <QCoreApplication>

#include "datei/dateizugriff.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/zellen/ZellImportDialog.h"
#include "ui/gemeinsam/plattform.h"

namespace {

std::function<bool(ZellImportDialog&)>& vorschauAntwort()
{
    // Made at the first call, so it exists however early a function is set.
    static std::function<bool(ZellImportDialog&)> antwort;
    return antwort;
}

}  // namespace

void importVorschauVorgeben(std::function<bool(ZellImportDialog&)> antwort) { vorschauAntwort() = std::move(antwort); }

std::optional<ZellImportErgebnis> zellenImportieren(ZellCsv csv, std::span<const zelle> bestand, QWidget* owner)
{
    ZellImportDialog dialog(std::move(csv), std::vector<zelle>(bestand.begin(), bestand.end()), owner);
    const bool angenommen =
        vorschauAntwort() ? vorschauAntwort()(dialog) : dialog.exec() == QDialog::Accepted;
    // The columns are checked even after a yes, since a function set in place of the dialog may
    // accept an incomplete choice.
    if (!angenommen || !fehlendeFelder(dialog.zuordnung()).empty()) return std::nullopt;
    const ZellPruefung& p = dialog.pruefung();
    const ZellUebernahme u = zellenUebernehmen(bestand, p.zellen, dialog.doppelte());
    ZellImportErgebnis e;
    e.zellen = u.zellen;
    // Replaced cells count as imported: 10 added, 2 replaced, 1 failing row, 1 duplicate and 3
    // beyond the limit give 12 and 5.
    e.status = importStatus(u.hinzugefuegt + u.ersetzt,
                            static_cast<int>(p.fehler.size()) + u.uebersprungen + u.ueberGrenze);
    e.warnung = grenzHinweis(p, u);
    return e;
}

QString importStatus(int importiert, int uebersprungen)
{
    // Only exactly 1 takes the singular; 0 reads "0 Zellen importiert".
    const QString zellen = importiert == 1
                               ? QCoreApplication::translate("ZellImport", "1 Zelle importiert")
                               : QCoreApplication::translate("ZellImport", "%1 Zellen importiert").arg(importiert);
    const QString zeilen =
        uebersprungen == 1
            ? QCoreApplication::translate("ZellImport", "1 Zeile übersprungen")
            : QCoreApplication::translate("ZellImport", "%1 Zeilen übersprungen").arg(uebersprungen);
    return QCoreApplication::translate("ZellImport", "%1, %2.").arg(zellen, zeilen);
}

bool zellenExportieren(const QString& pfad, std::span<const zelle> zellen, Meldung& meldung)
{
    const Sprache sprache = oberflaechenSprache();
    Meldung grund;
    // `meldung` is written only on failure.
    if (dateiSpeichern(pfad, zellenAlsCsv(zellen, dezimaltrenner(), sprache), grund)) return true;
    meldung = meldungNichtGespeichert(pfad, grund);
    return false;
}
