#include "ui/packs/Berechnung.h"

#include <QMainWindow>
#include <utility>

#include "core/packs/generierung.h"
#include "core/text/meldung.h"
#include "ui/dokument/Berechnungslauf.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/packs/PackRaster.h"
#include "ui/packs/packmodell.h"

Berechnung::Berechnung(Dokument& dokument, PackModell& modell, PackRaster& raster, std::function<TypFilter()> filter,
                       QMainWindow* fenster)
    : QObject(fenster), dokument_(dokument), modell_(modell), raster_(raster), filter_(std::move(filter))
{
    lauf_ = new Berechnungslauf(dokument_, *fenster);
    connect(lauf_, &Berechnungslauf::fertig, this, &Berechnung::berechnet);
    connect(&dokument_, &Dokument::zellenGeaendert, this, &Berechnung::zellenGeaendert);
}

void Berechnung::berechnen(const Generierung& eingabe) { lauf_->starten(eingabe); }

void Berechnung::berechnet(bool voll)
{
    // New results start at the top, wherever the user had scrolled.
    raster_.nachOben();
    fuellen();
    if (voll) zeigeHinweis(Meldung::von(MeldungsArt::packtabelleVoll));
}

void Berechnung::leeren() { modell_.leeren(); }

void Berechnung::fuellen()
{
    raster_.fuellen(dokument_.bestand(), filter_());
    // A field left empty for a zero divisor says which cell caused it.
    if (const auto& leer = modell_.ansicht().leer) emit hinweis(meldungsText(*leer));
}

void Berechnung::bedingungenGeaendert()
{
    geschuetzt([this] {
        if (modell_.vorBedingungen() > 0) fuellen();
    });
}

void Berechnung::zellenGeaendert(Dokument::Aenderung art)
{
    using enum Dokument::Aenderung;
    switch (art) {
    case Geladen:
    case Bearbeitet:
    case Geloescht: leeren(); break;
    case Schritt:
        // An undo or redo while the grid shows packs runs the last
        // "Berechne" again on the cells it left, so that packs, counts and
        // views match them (a running one starts again with its inputs);
        // an emptied grid stays empty.
        geschuetzt([this] {
            if (modell_.gefuellt() || lauf_->laeuft()) berechnen(lauf_->eingabe());
        });
        break;
    case Hinzugefuegt:
    case Importiert:
    case Sortiert:
    case Wiederhergestellt: break;
    }
}
