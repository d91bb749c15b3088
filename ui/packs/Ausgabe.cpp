/*
 * Sends the model's current view to a CSV file, the printer or the clipboard. The three commands
 * read the view, separator and conditions or language afresh on each call and share the column
 * list given at construction, and each returns at once when the view has no packs.
 */
#include "ui/packs/Ausgabe.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QPrinter>
#include <algorithm>
#include <set>

#include "core/tabelle/csv.h"
#include "datei/dateizugriff.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/diagramm/DiagrammAusgabe.h"
#include "ui/packs/PackDruck.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/packs/packmodell.h"
#include "ui/gemeinsam/plattform.h"

// An empty result covers three cases: no packs, a cancelled dialog and a failed write. Only the
// last one shows an error here.
QString Ausgabe::exportieren(QWidget* fenster) const
{
    const PackAnsicht& ansicht = modell_.ansicht();
    const int anzahl = ansicht.zeilen();
    if (anzahl == 0) return {};
    DateiDialog dialog(fenster, DateiDialog::Art::Speichern, {tr("CSV-Dateien (*.csv)"), tr("Alle Dateien (*)")},
                       QStringLiteral("packs.csv"));
    const QString pfad = dialog.waehlen();
    if (pfad.isEmpty()) return {};

    // Same atomic path as the cell file: a failed write keeps the old file.
    Meldung grund;
    if (!dateiSpeichern(pfad, packsAlsCsv(ansicht, spalten_, modell_.trenner(), oberflaechenSprache()), grund)) {
        zeigeFehler(meldungNichtGespeichert(pfad, grund));
        return {};
    }
    // The path is inserted last, so a percent sequence in a file name is not mistaken for a
    // placeholder.
    return anzahl == 1 ? tr("1 Pack nach „%1“ exportiert.").arg(pfad)
                       : tr("%1 Packs nach „%2“ exportiert.").arg(anzahl).arg(pfad);
}

void Ausgabe::drucken(QWidget* fenster, const Generierung& eingabe) const
{
    if (modell_.ansicht().zeilen() == 0) return;
    PackDruck druck(modell_.ansicht(), spalten_, modell_.trenner(), PackDruck::eingabenZeile(eingabe, modell_.filter(), modell_.bedingungen()),
                    QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    // The callback refers to the local druck object and must not be used after this method
    // returns.
    druckvorschau(fenster, [&druck](QPrinter& p) { druck.drucken(p); });
}

void Ausgabe::kopieren(std::vector<int> zeilen) const
{
    const PackAnsicht& ansicht = modell_.ansicht();
    const int anzahl = ansicht.zeilen();
    if (anzahl == 0) return;
    // Top to bottom, each once; a selection of empty rows only counts as none.
    const std::set<int> gewaehlt(zeilen.begin(), zeilen.end());
    zeilen.clear();
    // The set has already sorted the rows and removed duplicates. With 5 packs, a selection of 4,
    // 2, 4 and 900 becomes 2 and 4.
    std::copy_if(gewaehlt.begin(), gewaehlt.end(), std::back_inserter(zeilen), [anzahl](int z) { return z < anzahl; });
    if (zeilen.empty()) {
        // Reached for an empty request as well as for one with blank rows only; both copy rows 0
        // to anzahl - 1.
        zeilen.resize(static_cast<std::size_t>(anzahl));
        for (int z = 0; z < anzahl; ++z) zeilen[static_cast<std::size_t>(z)] = z;
    }
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(packsAlsText(ansicht, spalten_, zeilen, modell_.trenner(), oberflaechenSprache())));
}
