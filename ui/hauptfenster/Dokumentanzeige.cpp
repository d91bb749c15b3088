/*
 * Keeps two count labels and six menu items in step with the document and the pack model. The
 * constructor connects the signals and shows the cell side once; after that each slot reads the
 * current state afresh, so nothing is cached and the slots may run in whatever order the signals
 * arrive.
 */
#include "ui/hauptfenster/Dokumentanzeige.h"

#include <QAction>
#include <QLabel>
#include <QString>

#include "core/zellbestand.h"
#include "ui/packs/packmodell.h"
#include "ui_Hauptfenster.h"

Dokumentanzeige::Dokumentanzeige(Ui::THauptfenster& ui, const Dokument& dokument, const PackModell& modell,
                                 QObject* parent)
    : QObject(parent), ui_(ui), dokument_(dokument), modell_(modell)
{
    connect(&dokument_, &Dokument::zellenGeaendert, this, &Dokumentanzeige::zellenGeaendert);
    connect(&dokument_, &Dokument::packsGeaendert, this, &Dokumentanzeige::packsAnzeigen);
    connect(&modell_, &PackModell::aktualisiert, this, &Dokumentanzeige::menusSetzen);
    zellenAnzeigen();
}

void Dokumentanzeige::zellenGeaendert(Dokument::Aenderung art)
{
    // After a load the packs stay: the next click over the grid shows them again.
    if (art == Dokument::Aenderung::Geladen) ui_.AnzahlPacksLabel->setText(QStringLiteral("0"));
    zellenAnzeigen();
}

void Dokumentanzeige::zellenAnzeigen()
{
    ui_.verfuegbareZellenLabel->setText(QString::number(dokument_.bestand().anzahlZellen()));
    menusSetzen();
}

void Dokumentanzeige::packsAnzeigen()
{
    ui_.AnzahlPacksLabel->setText(QString::number(dokument_.bestand().anzahlPacks()));
}

void Dokumentanzeige::menusSetzen()
{
    // Counts cells of the document, whereas the export and print items below go by the rows the
    // model shows: a grid that shows no rows disables those two even if the document still holds
    // packs.
    const bool zellenDa = dokument_.bestand().anzahlZellen() > 0;
    for (QAction* a : {ui_.ZelleLoeschen, ui_.ZelleEditieren, ui_.speichern1, ui_.speichernunter1})
        a->setEnabled(zellenDa);
    const bool packsDa = modell_.ansicht().zeilen() > 0;
    for (QAction* a : {ui_.exportieren1, ui_.drucken1}) a->setEnabled(packsDa);
}
