// The main window's side of the conditions and assumptions: the window
// "Bedingungen..." reports, the grid's model filters, the status bar says
// what is active.

#include <QLabel>
#include <QStatusBar>

#include "core/csv.h"
#include "ui/Bedingungen.h"
#include "ui/Dokument.h"
#include "ui/Hauptfenster.h"
#include "ui/packmodell.h"
#include "ui/plattform.h"
#include "ui_Hauptfenster.h"

void THauptfenster::bedingungenEinrichten()
{
    // Permanent widgets: a passing hint does not hide them.
    bedingungenLabel_ = new QLabel(this);
    bedingungenLabel_->setObjectName(QStringLiteral("bedingungenLabel"));
    annahmenLabel_ = new QLabel(this);
    annahmenLabel_->setObjectName(QStringLiteral("annahmenLabel"));
    statusBar()->addPermanentWidget(annahmenLabel_);
    statusBar()->addPermanentWidget(bedingungenLabel_);
    modell->bedingungenSetzen(gueltigeBedingungen(gespeicherteZeilen()));
    connect(ui->bedingungen1, &QAction::triggered, this, &THauptfenster::bedingungen1Click);
    connect(modell, &PackModell::aktualisiert, this, &THauptfenster::statusLabelsSetzen);
    connect(dokument_, &Dokument::packsGeaendert, this, &THauptfenster::statusLabelsSetzen);
    statusLabelsSetzen();
}

void THauptfenster::bedingungen1Click()
{
    geschuetzt([this] {
        if (bedingungen_ == nullptr) {
            bedingungen_ = new TBedingungen(this);
            tastenAnbieten(*bedingungen_);
            connect(bedingungen_, &TBedingungen::bedingungenGeaendert, this, &THauptfenster::bedingungenUebernehmen);
        }
        bedingungen_->show();
        bedingungen_->raise();
        bedingungen_->activateWindow();
    });
}

void THauptfenster::bedingungenUebernehmen()
{
    geschuetzt([this] {
        modell->bedingungenSetzen(bedingungen_->bedingungen());
        // At once, like the column boxes: a grid that shows packs shows the
        // new selection; an emptied grid stays empty.
        if (modell->vorBedingungen() > 0)
            tabelleFuellen();
        else
            statusLabelsSetzen();
    });
}

void THauptfenster::statusLabelsSetzen()
{
    const bool bedingt = !modell->bedingungen().empty();
    bedingungenLabel_->setVisible(bedingt);
    bedingungenLabel_->setText(tr("%1 von %2 Packs erfüllen die Bedingungen.")
                                   .arg(gezeigteZeilen(modell->ansicht()))
                                   .arg(modell->vorBedingungen()));
    // What the shown packs were computed with: the last generation's inputs.
    const Annahmen& a = bestand().eingabe().annahmen;
    annahmenLabel_->setVisible(a.packAnnahmen());
    annahmenLabel_->setText(tr("Mit Verbindungen %1 mΩ und %2 g je Zelle gerechnet.")
                                .arg(zahlImFormat(a.verbindungMilliohm), zahlImFormat(a.zusatzGewichtGramm)));
}
