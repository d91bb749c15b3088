// The cell list window and the cell CSV commands of the main window:
// "Ansicht" / "Zellen", "Datei" / "Zellen importieren..." and
// "Zellen exportieren...", and pasting into the list.

#include <QAction>
#include <QStatusBar>
#include <string>

#include "core/zellcsv.h"
#include "datei/dateizugriff.h"
#include "ui/DateiDialog.h"
#include "ui/Dokument.h"
#include "ui/Hauptfenster.h"
#include "ui/plattform.h"
#include "ui/ZellBefehle.h"
#include "ui/ZellImport.h"
#include "ui/Zellenliste.h"
#include "ui_Hauptfenster.h"

namespace {

// The error display adds its own full stop.
void dateiFehler(QString meldung)
{
    if (meldung.endsWith(QLatin1Char('.'))) meldung.chop(1);
    zeigeFehler(meldung);
}

}  // namespace

void THauptfenster::zellCsvEinrichten()
{
    connect(ui->zellen1, &QAction::triggered, this, &THauptfenster::zellen1Click);
    connect(ui->importieren1, &QAction::triggered, this, &THauptfenster::importieren1Click);
    connect(ui->zellenExportieren1, &QAction::triggered, this, &THauptfenster::zellenExportieren1Click);
}

void THauptfenster::zellen1Click()
{
    geschuetzt([this] {
        if (zellenliste_ == nullptr) {
            zellenliste_ = new Zellenliste(this);
            const auto zeigen = [this] { zellenliste_->zellenZeigen(dokument_->bestand().zellen()); };
            connect(dokument_, &Dokument::zellenGeaendert, zellenliste_, zeigen);
            connect(zellenliste_, &Zellenliste::bearbeiten, this,
                    [this](int zelle) { geschuetzt([&] { zellBefehle_->editieren(zelle); }); });
            connect(zellenliste_, &Zellenliste::loeschen, this,
                    [this](int zelle) { geschuetzt([&] { zellBefehle_->loeschen(zelle); }); });
            connect(zellenliste_, &Zellenliste::einfuegen, this, [this](const QString& text) {
                geschuetzt([&] { importUebernehmen(zellTextZerlegen(text.toStdString())); });
            });
            tastenAnbieten(*zellenliste_);
            zeigen();
        }
        zellenliste_->show();
        zellenliste_->raise();
        zellenliste_->activateWindow();
    });
}

void THauptfenster::importieren1Click()
{
    geschuetzt([this] {
        DateiDialog dialog(this, DateiDialog::Art::Oeffnen,
                           {tr("CSV-Dateien (*.csv *.CSV *.txt *.TXT)"), tr("Alle Dateien (*)")}, QString(), {},
                           tr("Zellen importieren"));
        const QString pfad = dialog.waehlen();
        if (pfad.isEmpty()) return;
        std::string inhalt;
        QString grund;
        if (!dateiLesen(pfad, inhalt, grund)) {
            dateiFehler(meldungNichtGeoeffnet(pfad, grund));
            return;
        }
        importUebernehmen(zellCsvZerlegen(inhalt));
    });
}

void THauptfenster::importUebernehmen(const ZellCsv& csv)
{
    const auto ergebnis = zellenImportieren(csv, dokument_->bestand().zellen(), this);
    if (!ergebnis) return;
    dokument_->zellenImportieren(ergebnis->zellen);
    statusBar()->showMessage(ergebnis->status);
    if (!ergebnis->warnung.isEmpty()) zeigeHinweis(ergebnis->warnung);
}

void THauptfenster::zellenExportieren1Click()
{
    geschuetzt([this] {
        DateiDialog dialog(this, DateiDialog::Art::Speichern, {tr("CSV-Dateien (*.csv)"), tr("Alle Dateien (*)")},
                           QStringLiteral("zellen.csv"), {}, tr("Zellen exportieren"));
        const QString pfad = dialog.waehlen();
        if (pfad.isEmpty()) return;
        const auto zellen = dokument_->bestand().zellen();
        QString meldung;
        if (!zellenExportieren(pfad, zellen, meldung)) {
            dateiFehler(meldung);
            return;
        }
        statusBar()->showMessage(zellen.size() == 1
                                     ? tr("1 Zelle nach „%1“ exportiert.").arg(pfad)
                                     : tr("%1 Zellen nach „%2“ exportiert.").arg(zellen.size()).arg(pfad));
    });
}
