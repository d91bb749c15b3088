/*
 * Builds the main window's side windows on demand and wires them to the document, model and
 * command objects collected in u_. The opening methods share one pattern: a null member pointer
 * means the window does not exist yet, so it is created and connected once, and each call then
 * ends by bringing it to the front. Edits made in the windows come back through signals, handled
 * here by lambdas or passed on to the main window. modellUebernehmen resets the pattern for two
 * windows by deleting them and nulling their pointers.
 */
#include "ui/hauptfenster/Nebenfenster.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QWidget>

#include "ui/dokument/Dokument.h"
#include "ui/flug/Flugverlauf.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/packs/Bedingungen.h"
#include "ui/packs/Bedingungsanzeige.h"
#include "ui/packs/PackDruck.h"
#include "ui/packs/Vergleich.h"
#include "ui/packs/packmodell.h"
#include "ui/profil/Flugprofil.h"
#include "ui/zellen/ZellBefehle.h"
#include "ui/zellen/ZellCsvBefehle.h"
#include "ui/zellen/Zellenliste.h"

// Copying umgebung copies references, apart from the tasten list, so the objects behind them must
// outlive this one.
Nebenfenster::Nebenfenster(const Umgebung& umgebung, QWidget& hauptfenster)
    : QObject(&hauptfenster), u_(umgebung), hauptfenster_(hauptfenster)
{
}

void Nebenfenster::tastenAnbieten(QWidget& fenster) const { fenster.addActions(u_.tasten); }

QString Nebenfenster::eingabenZeile() const
{
    return PackDruck::eingabenZeile(u_.dokument.bestand().eingabe(), u_.modell.filter(), u_.modell.bedingungen());
}

void Nebenfenster::vergleich()
{
    if (vergleich_ == nullptr) {
        vergleich_ = new TVergleich(u_.modell, &hauptfenster_);
        tastenAnbieten(*vergleich_);
        connect(vergleich_, &TVergleich::packGewaehlt, this, &Nebenfenster::packGewaehlt);
        // Handing over a function instead of a finished string means the line reflects the inputs,
        // filter and conditions at the moment it is called.
        vergleich_->eingabenQuelle([this] { return eingabenZeile(); });
        vergleich_->auswahlFolgen(u_.auswahl);
    }
    nachVorn(*vergleich_);
}

void Nebenfenster::bedingungen()
{
    if (bedingungen_ == nullptr) {
        bedingungen_ = new TBedingungen(&hauptfenster_);
        tastenAnbieten(*bedingungen_);
        connect(bedingungen_, &TBedingungen::bedingungenGeaendert, this,
                [this] { u_.bedingungen.bedingungenUebernehmen(bedingungen_->bedingungen()); });
        connect(bedingungen_, &TBedingungen::annahmenGeaendert, this, [this] {
            // The profile and the planned time stay the profile window's.
            Annahmen a = bedingungen_->annahmen();
            a.flug.profil = u_.dokument.annahmen().flug.profil;
            a.flug.landungMinuten = u_.dokument.annahmen().flug.landungMinuten;
            u_.dokument.annahmenSetzen(a);
        });
        // Beside each active row, how many packs it leaves out.
        const auto wegfall = [this] {
            // Reads the bedingungen_ member on each call, so it must not run while that pointer is
            // null. The connections below use the window as context object, so Qt drops them when
            // modellUebernehmen deletes it.
            bedingungen_->wegfallZeigen(u_.modell.bedingungen(), u_.modell.wegfall(), u_.modell.trenner());
        };
        connect(&u_.modell, &PackModell::aktualisiert, bedingungen_, wegfall);
        connect(&u_.dokument, &Dokument::packsGeaendert, bedingungen_, wegfall);
        // The signals report later changes only; this call fills in the counts for the state at
        // creation.
        wegfall();
    }
    nachVorn(*bedingungen_);
}

void Nebenfenster::flugprofil()
{
    if (flugprofil_ == nullptr) {
        flugprofil_ = new TFlugprofil(u_.dokument, &hauptfenster_);
        // Its own undo and redo; saving stays the cells'.
        flugprofil_->addActions(u_.tasten.mid(2));
        // toInt yields 0 for an empty or non-integer text, so while the field reads "12,5" the
        // window is given 0.
        const auto strom = [this] { flugprofil_->maxStromSetzen(u_.maxStrom.text().trimmed().toInt()); };
        connect(&u_.maxStrom, &QLineEdit::textChanged, flugprofil_, strom);
        strom();
    }
    nachVorn(*flugprofil_);
}

void Nebenfenster::flugverlauf()
{
    if (flugverlauf_ == nullptr) {
        flugverlauf_ = new TFlugverlauf(u_.modell, u_.dokument, &hauptfenster_);
        tastenAnbieten(*flugverlauf_);
        connect(flugverlauf_, &TFlugverlauf::hinweis, this, &Nebenfenster::hinweis);
        flugverlauf_->eingabenQuelle([this] { return eingabenZeile(); });
        flugverlauf_->auswahlFolgen(u_.auswahl);
    }
    nachVorn(*flugverlauf_);
}

void Nebenfenster::zellen()
{
    if (zellenliste_ == nullptr) {
        zellenliste_ = new Zellenliste(&hauptfenster_);
        const auto zeigen = [this] { zellenliste_->zellenZeigen(u_.dokument.bestand().zellen()); };
        connect(&u_.dokument, &Dokument::zellenGeaendert, zellenliste_, zeigen);
        connect(zellenliste_, &Zellenliste::bearbeiten, this,
                [this](int zelle) { geschuetzt([&] { u_.zellBefehle.editieren(zelle); }); });
        connect(zellenliste_, &Zellenliste::loeschen, this,
                [this](int zelle) { geschuetzt([&] { u_.zellBefehle.loeschen(zelle); }); });
        connect(zellenliste_, &Zellenliste::einfuegen, this,
                [this](const QString& text) { geschuetzt([&] { u_.zellCsv.einfuegen(text); }); });
        tastenAnbieten(*zellenliste_);
        zeigen();
    }
    nachVorn(*zellenliste_);
}

void Nebenfenster::modellUebernehmen(const std::vector<Bedingung>& neue, const Annahmen& annahmen)
{
    u_.bedingungen.modellUebernehmen(neue, annahmen);
    // Visibility has to be read before the deletes. A window that was closed is not rebuilt here;
    // its null pointer makes the next menu choice build it.
    const bool bedingungenOffen = bedingungen_ != nullptr && bedingungen_->isVisible();
    const bool profilOffen = flugprofil_ != nullptr && flugprofil_->isVisible();
    delete bedingungen_;
    bedingungen_ = nullptr;
    delete flugprofil_;
    flugprofil_ = nullptr;
    if (bedingungenOffen) bedingungen();
    if (profilOffen) flugprofil();
}
