/*
 * Carries cells between the document and CSV. A chosen file and a pasted text are each split into
 * a ZellCsv and then meet in uebernehmen(), which runs the preview, hands the outcome to the
 * document and then reports it. Where the preview yields nothing, the document stays untouched.
 * The export reads the cells after a path is chosen and ends in either an error or a confirmation.
 */
#include "ui/zellen/ZellCsvBefehle.h"

#include <QFileInfo>
#include <string>

#include "core/text/zeichensatz.h"
#include "core/zellen/zellcsv.h"
#include "datei/dateizugriff.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/dokument/Dokument.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/zellen/ZellImport.h"

ZellCsvBefehle::ZellCsvBefehle(Dokument& dokument, QWidget& fenster)
    : QObject(&fenster), dokument_(dokument), fenster_(fenster)
{
}

void ZellCsvBefehle::importieren()
{
    const auto datei = csvOeffnen(&fenster_, tr("Zellen importieren"));
    if (!datei) return;
    // An empty file or a picture would only fill the preview with garbage.
    const Textart art = textartVon(datei->inhalt);
    if (art != Textart::text) {
        const std::string name = QFileInfo(datei->pfad).fileName().toStdString();
        zeigeFehler(Meldung{art == Textart::leer ? MeldungsArt::dateiLeer : MeldungsArt::keineTextdatei, {name}, {}, {}});
        return;
    }
    uebernehmen(zellCsvZerlegen(datei->inhalt));
}

void ZellCsvBefehle::einfuegen(const QString& text) { uebernehmen(zellTextZerlegen(text.toStdString())); }

void ZellCsvBefehle::uebernehmen(const ZellCsv& csv)
{
    const auto ergebnis = zellenImportieren(csv, dokument_.bestand().zellen(), &fenster_);
    if (!ergebnis) return;
    // This is the full table after the merge, not just the new rows, so it takes the place of the
    // old one.
    dokument_.zellenImportieren(ergebnis->zellen);
    emit hinweis(ergebnis->status);
    if (ergebnis->warnung) zeigeHinweis(*ergebnis->warnung);
}

void ZellCsvBefehle::exportieren()
{
    DateiDialog dialog(&fenster_, DateiDialog::Art::Speichern, {tr("CSV-Dateien (*.csv)"), tr("Alle Dateien (*)")},
                       QStringLiteral("zellen.csv"), {}, tr("Zellen exportieren"));
    const QString pfad = dialog.waehlen();
    if (pfad.isEmpty()) return;
    const auto zellen = dokument_.bestand().zellen();
    Meldung meldung;
    if (!zellenExportieren(pfad, zellen, meldung)) {
        zeigeFehler(meldung);
        return;
    }
    // The count is filled in before the path: the path may itself contain "%1", which a later
    // arg() would take for a placeholder.
    emit hinweis(zellen.size() == 1 ? tr("1 Zelle nach „%1“ exportiert.").arg(pfad)
                                    : tr("%1 Zellen nach „%2“ exportiert.").arg(zellen.size()).arg(pfad));
}
