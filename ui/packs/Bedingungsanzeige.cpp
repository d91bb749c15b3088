/*
 * Keeps the status bar and the grid's model in step with the conditions and assumptions held by
 * the document. At start the remembered values go into the document; later changes arrive through
 * bedingungenUebernehmen or modellUebernehmen, and the document's signal hands conditions on to
 * the model. labelsSetzen then derives all four labels afresh from the model and from the inputs
 * of the last generation, so no label carries state of its own.
 */
#include "ui/packs/Bedingungsanzeige.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "core/tabelle/csv.h"
#include "ui/dokument/Dokument.h"
#include "ui/dokument/Gemerkt.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/packs/Bedingungen.h"
#include "ui/packs/packmodell.h"
#include "ui/profil/Profilvorlagen.h"

Bedingungsanzeige::Bedingungsanzeige(PackModell& modell, Dokument& dokument, QMainWindow& fenster)
    : QObject(&fenster), modell_(modell), dokument_(dokument)
{
    // Permanent widgets: a passing hint does not hide them.
    bedingungenLabel_ = new QLabel(&fenster);
    bedingungenLabel_->setObjectName(QStringLiteral("bedingungenLabel"));
    annahmenLabel_ = new QLabel(&fenster);
    annahmenLabel_->setObjectName(QStringLiteral("annahmenLabel"));
    flugLabel_ = new QLabel(&fenster);
    flugLabel_->setObjectName(QStringLiteral("flugLabel"));
    profilLabel_ = new QLabel(&fenster);
    profilLabel_->setObjectName(QStringLiteral("flugprofilLabel"));
    // Permanent widgets line up from left to right in the order they are added, which leaves the
    // conditions at the far right.
    fenster.statusBar()->addPermanentWidget(profilLabel_);
    fenster.statusBar()->addPermanentWidget(flugLabel_);
    fenster.statusBar()->addPermanentWidget(annahmenLabel_);
    fenster.statusBar()->addPermanentWidget(bedingungenLabel_);
    // Connected before the remembered conditions are set below, so that a change signalled by that
    // call already reaches the model.
    connect(&dokument_, &Dokument::bedingungenGeaendert, this,
            [this] { modell_.bedingungenSetzen(dokument_.bedingungen()); });
    dokument_.bedingungenSetzen(gueltigeBedingungen(gemerkt::bedingungen()));
    dokument_.annahmenSetzen(gemerkt::annahmen());
    connect(&modell_, &PackModell::aktualisiert, this, &Bedingungsanzeige::labelsSetzen);
    connect(&dokument_, &Dokument::packsGeaendert, this, &Bedingungsanzeige::labelsSetzen);
    // Gives the labels their first state without waiting for a signal from the model or the
    // document.
    labelsSetzen();
}

// Does not write to the settings: TBedingungen has already remembered its rows, including the
// inactive ones this list lacks. The labels come last so that they see whatever directly connected
// listeners of geaendert have refreshed.
void Bedingungsanzeige::bedingungenUebernehmen(const std::vector<Bedingung>& bedingungen)
{
    dokument_.bedingungenSetzen(bedingungen);
    emit geaendert();
    labelsSetzen();
}

// Unlike bedingungenUebernehmen, this also stores the values, as they do not come from the user's
// typing. Conditions and assumptions are both in the document before geaendert goes out.
void Bedingungsanzeige::modellUebernehmen(const std::vector<Bedingung>& bedingungen, const Annahmen& annahmen)
{
    gemerkt::bedingungenMerken(bedingungen);
    gemerkt::annahmenMerken(annahmen);
    dokument_.bedingungenSetzen(bedingungen);
    dokument_.annahmenSetzen(annahmen);
    emit geaendert();
    labelsSetzen();
}

void Bedingungsanzeige::labelsSetzen()
{
    const bool bedingt = !modell_.bedingungen().empty();
    bedingungenLabel_->setVisible(bedingt);
    QString bedingungen =
        tr("%1 von %2 Packs erfüllen die Bedingungen.").arg(modell_.ansicht().zeilen()).arg(modell_.vorBedingungen());
    // None left: which condition to loosen first.
    const auto& wegfall = modell_.wegfall();
    const auto staerkste = staerksteBedingung(wegfall);
    // Added only when packs existed and the conditions removed them all: 0 of 120 gets the extra
    // sentence, while 5 of 120 or an empty grid does not. The index staerkste is used on both
    // lists, so conditions and counts have to be in the same order.
    if (modell_.ansicht().zeilen() == 0 && modell_.vorBedingungen() > 0 && staerkste)
        bedingungen += QLatin1Char(' ') +
                       meldungsText(wegfallMeldung(modell_.bedingungen()[*staerkste], wegfall[*staerkste], modell_.trenner())) +
                       QLatin1Char('.');
    bedingungenLabel_->setText(bedingungen);
    // What the shown packs were computed with: the last generation's inputs.
    const Annahmen& a = dokument_.bestand().eingabe().annahmen;
    annahmenLabel_->setVisible(a.packAnnahmen());
    annahmenLabel_->setText(tr("Mit Verbindungen %1 mΩ und %2 g je Zelle gerechnet.")
                                .arg(zahlImFormat(a.verbindungMilliohm), zahlImFormat(a.zusatzGewichtGramm)));
    // An empty text means every flight input is at its default, and the label disappears.
    const QString flug = flugAbweichungen(a.flug);
    flugLabel_->setVisible(!flug.isEmpty());
    flugLabel_->setText(tr("Flug: %1").arg(flug));
    const QString profil = profilStatus(a.flug);
    profilLabel_->setVisible(!profil.isEmpty());
    profilLabel_->setText(profil);
}
