// The cell list window and the cell CSV commands of the main window:
// "Ansicht" / "Zellen", "Datei" / "Zellen importieren..." and
// "Zellen exportieren...", and pasting into the list.

#include <QAction>
#include <QStatusBar>

#include "ui/Dokument.h"
#include "ui/Hauptfenster.h"
#include "ui/plattform.h"
#include "ui/ZellBefehle.h"
#include "ui/ZellCsvBefehle.h"
#include "ui/Zellenliste.h"
#include "ui_Hauptfenster.h"

// Connects the cell list and CSV menu actions to their handlers. dokument_ must exist before this
// call, as it is dereferenced here.
void THauptfenster::zellCsvEinrichten()
{
    zellCsv_ = new ZellCsvBefehle(*dokument_, *this);
    connect(zellCsv_, &ZellCsvBefehle::hinweis, this, [this](const QString& text) { statusBar()->showMessage(text); });
    connect(ui->zellen1, &QAction::triggered, this, &THauptfenster::zellen1Click);
    connect(ui->importieren1, &QAction::triggered, this, &THauptfenster::importieren1Click);
    connect(ui->zellenExportieren1, &QAction::triggered, this, &THauptfenster::zellenExportieren1Click);
}

// Opens the cell list, built on first use and then kept. The list only asks for changes through
// its signals; zellBefehle_ and zellCsv_ carry them out, and zellenGeaendert makes the list refill
// itself from the document.
void THauptfenster::zellen1Click()
{
    geschuetzt([this] {
        if (zellenliste_ == nullptr) {
            zellenliste_ = new Zellenliste(this);
            // Reads the cells from the document at each call instead of keeping a copy, so the
            // list follows what the document holds at that time.
            const auto zeigen = [this] { zellenliste_->zellenZeigen(dokument_->bestand().zellen()); };
            connect(dokument_, &Dokument::zellenGeaendert, zellenliste_, zeigen);
            // The handlers run from later events, when the outer geschuetzt has long returned, so
            // each needs a geschuetzt call of its own.
            connect(zellenliste_, &Zellenliste::bearbeiten, this,
                    [this](int zelle) { geschuetzt([&] { zellBefehle_->editieren(zelle); }); });
            connect(zellenliste_, &Zellenliste::loeschen, this,
                    [this](int zelle) { geschuetzt([&] { zellBefehle_->loeschen(zelle); }); });
            connect(zellenliste_, &Zellenliste::einfuegen, this,
                    [this](const QString& text) { geschuetzt([&] { zellCsv_->einfuegen(text); }); });
            tastenAnbieten(*zellenliste_);
            // The signal covers only later changes; this call fills the new list with the cells
            // already there.
            zeigen();
        }
        zellenliste_->show();
        zellenliste_->raise();
        zellenliste_->activateWindow();
    });
}

void THauptfenster::importieren1Click()
{
    // The same zellCsv_ object serves import, export and pasting, so its hinweis messages reach
    // the status bar from all three.
    geschuetzt([this] { zellCsv_->importieren(); });
}

void THauptfenster::zellenExportieren1Click()
{
    geschuetzt([this] { zellCsv_->exportieren(); });
}
