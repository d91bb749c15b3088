#include "ui/packs/Bedingungsanzeige.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "core/tabelle/csv.h"
#include "ui/packs/Bedingungen.h"
#include "ui/dokument/Dokument.h"
#include "ui/profil/Flugprofil.h"
#include "ui/profil/Profilvorlagen.h"
#include "ui/packs/packmodell.h"
#include "ui/gemeinsam/plattform.h"

Bedingungsanzeige::Bedingungsanzeige(PackModell& modell, Dokument& dokument, QMainWindow& fenster)
    : QObject(&fenster), modell_(modell), dokument_(dokument), hauptfenster_(fenster)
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
    fenster.statusBar()->addPermanentWidget(profilLabel_);
    fenster.statusBar()->addPermanentWidget(flugLabel_);
    fenster.statusBar()->addPermanentWidget(annahmenLabel_);
    fenster.statusBar()->addPermanentWidget(bedingungenLabel_);
    connect(&dokument_, &Dokument::bedingungenGeaendert, this,
            [this] { modell_.bedingungenSetzen(dokument_.bedingungen()); });
    dokument_.bedingungenSetzen(gueltigeBedingungen(gespeicherteZeilen()));
    dokument_.annahmenSetzen(gespeicherteAnnahmen());
    connect(&modell_, &PackModell::aktualisiert, this, &Bedingungsanzeige::labelsSetzen);
    connect(&dokument_, &Dokument::packsGeaendert, this, &Bedingungsanzeige::labelsSetzen);
    labelsSetzen();
}

TBedingungen& Bedingungsanzeige::fenster(const std::function<void(QWidget&)>& neu)
{
    if (fenster_ == nullptr) {
        fenster_ = new TBedingungen(&hauptfenster_);
        neu(*fenster_);
        connect(fenster_, &TBedingungen::bedingungenGeaendert, this, &Bedingungsanzeige::uebernehmen);
        fenster_->wegfallZeigen(modell_.bedingungen(), modell_.wegfall(), modell_.trenner());
        connect(fenster_, &TBedingungen::annahmenGeaendert, this, [this] {
            // The profile and the planned time stay the profile window's.
            Annahmen a = fenster_->annahmen();
            a.flug.profil = dokument_.annahmen().flug.profil;
            a.flug.landungMinuten = dokument_.annahmen().flug.landungMinuten;
            dokument_.annahmenSetzen(a);
        });
    }
    return *fenster_;
}

TFlugprofil& Bedingungsanzeige::profilfenster(const std::function<void(TFlugprofil&)>& neu)
{
    if (profilfenster_ == nullptr) {
        profilfenster_ = new TFlugprofil(dokument_.annahmen().flug, &hauptfenster_);
        neu(*profilfenster_);
        connect(profilfenster_, &TFlugprofil::geaendert, this, [this] {
            Annahmen a = dokument_.annahmen();
            a.flug.profil = profilfenster_->profil();
            a.flug.landungMinuten = profilfenster_->landungMinuten();
            dokument_.annahmenSetzen(a);
        });
    }
    return *profilfenster_;
}

Bedingungsanzeige::Offen Bedingungsanzeige::modellUebernehmen(const std::vector<Bedingung>& bedingungen,
                                                             const Annahmen& annahmen)
{
    bedingungenMerken(bedingungen);
    annahmenMerken(annahmen);
    dokument_.bedingungenSetzen(bedingungen);
    dokument_.annahmenSetzen(annahmen);
    // The windows read what they show when they are made.
    Offen offen;
    if (fenster_ != nullptr) {
        offen.bedingungen = fenster_->isVisible();
        delete fenster_;
        fenster_ = nullptr;
    }
    if (profilfenster_ != nullptr) {
        offen.profil = profilfenster_->isVisible();
        delete profilfenster_;
        profilfenster_ = nullptr;
    }
    emit geaendert();
    labelsSetzen();
    return offen;
}

void Bedingungsanzeige::uebernehmen()
{
    dokument_.bedingungenSetzen(fenster_->bedingungen());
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
    if (modell_.ansicht().zeilen() == 0 && modell_.vorBedingungen() > 0 && staerkste)
        bedingungen += QLatin1Char(' ') +
                       meldungsText(wegfallMeldung(modell_.bedingungen()[*staerkste], wegfall[*staerkste], modell_.trenner())) +
                       QLatin1Char('.');
    bedingungenLabel_->setText(bedingungen);
    if (fenster_ != nullptr) fenster_->wegfallZeigen(modell_.bedingungen(), wegfall, modell_.trenner());
    // What the shown packs were computed with: the last generation's inputs.
    const Annahmen& a = dokument_.bestand().eingabe().annahmen;
    annahmenLabel_->setVisible(a.packAnnahmen());
    annahmenLabel_->setText(tr("Mit Verbindungen %1 mΩ und %2 g je Zelle gerechnet.")
                                .arg(zahlImFormat(a.verbindungMilliohm), zahlImFormat(a.zusatzGewichtGramm)));
    const QString flug = flugAbweichungen(a.flug);
    flugLabel_->setVisible(!flug.isEmpty());
    flugLabel_->setText(tr("Flug: %1").arg(flug));
    const QString profil = profilStatus(a.flug);
    profilLabel_->setVisible(!profil.isEmpty());
    profilLabel_->setText(profil);
}
