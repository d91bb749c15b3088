// The commands that take the packs out of the program, always as the grid
// shows them: export to a CSV file, printing (and PDF) through a preview, and
// copying to the clipboard.

#include <QClipboard>
#include <QDate>
#include <QFileDialog>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <set>

#include "core/csv.h"
#include "datei/dateizugriff.h"
#include "ui/Hauptfenster.h"
#include "ui/PackDruck.h"
#include "ui/packmodell.h"
#include "ui/plattform.h"
#include "ui_Hauptfenster.h"

void THauptfenster::ausgabeMenuSetzen()
{
    const bool packsDa = gezeigteZeilen(modell->ansicht()) > 0;
    ui->exportieren1->setEnabled(packsDa);
    ui->drucken1->setEnabled(packsDa);
}

void THauptfenster::exportieren1Click()
{
    geschuetzt([this] {
        const PackAnsicht& ansicht = modell->ansicht();
        const int anzahl = gezeigteZeilen(ansicht);
        if (anzahl == 0) return;
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // Like saving cells: a chosen file is replaced without a question.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters({tr("CSV-Dateien (*.csv)"), tr("Alle Dateien (*)")});
        dialog.selectFile(QStringLiteral("packs.csv"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        const QString pfad = dialog.selectedFiles().constFirst();

        // Same atomic path as the cell file: a failed write keeps the old file.
        QString grund;
        if (!dateiSpeichern(pfad, packsAlsCsv(ansicht, sichtbareSpalten(), modell->trenner()), grund)) {
            QString meldung = meldungNichtGespeichert(pfad, grund);
            // The error display adds its own full stop.
            if (meldung.endsWith(QLatin1Char('.'))) meldung.chop(1);
            zeigeFehler(meldung);
            return;
        }
        statusBar()->showMessage(anzahl == 1 ? tr("1 Pack nach „%1“ exportiert.").arg(pfad)
                                             : tr("%1 Packs nach „%2“ exportiert.").arg(anzahl).arg(pfad));
    });
}

void THauptfenster::drucken1Click()
{
    geschuetzt([this] {
        if (gezeigteZeilen(modell->ansicht()) == 0) return;
        PackDruck druck(modell->ansicht(), sichtbareSpalten(), modell->trenner(),
                        PackDruck::eingabenZeile(bestand_.eingabe(), modell->filter()),
                        QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setPageOrientation(QPageLayout::Landscape);
        QPrintPreviewDialog vorschau(&drucker, this);
        vorschau.setObjectName(QStringLiteral("Druckvorschau"));
        vorschau.setWindowTitle(tr("Druckvorschau"));
        connect(&vorschau, &QPrintPreviewDialog::paintRequested, this,
                [&druck](QPrinter* p) { geschuetzt([&] { druck.drucken(*p); }); });
        vorschau.exec();
    });
}

void THauptfenster::kopierenClick()
{
    geschuetzt([this] { kopieren(false); });
}

void THauptfenster::allesKopierenClick()
{
    geschuetzt([this] { kopieren(true); });
}

void THauptfenster::kopieren(bool alles)
{
    const PackAnsicht& ansicht = modell->ansicht();
    const int anzahl = gezeigteZeilen(ansicht);
    if (anzahl == 0) return;
    // Rows of the selected cells that show a pack, top to bottom; a selection
    // of empty rows only counts as none.
    std::set<int> gewaehlt;
    if (!alles) {
        for (const QModelIndex& i : ui->Tabelle->selectionModel()->selectedIndexes())
            if (i.row() < anzahl) gewaehlt.insert(i.row());
    }
    std::vector<int> zeilen(gewaehlt.begin(), gewaehlt.end());
    if (zeilen.empty()) {
        zeilen.resize(static_cast<std::size_t>(anzahl));
        for (int z = 0; z < anzahl; ++z) zeilen[static_cast<std::size_t>(z)] = z;
    }
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(packsAlsText(ansicht, sichtbareSpalten(), zeilen, modell->trenner())));
}

void THauptfenster::kontextMenuZeigen(const QPoint& global)
{
    const bool packsDa = gezeigteZeilen(modell->ansicht()) > 0;
    for (QAction* a : kontextMenu->actions()) a->setEnabled(packsDa);
    kontextMenu->popup(global);
}
