#pragma once
// The window "Zellomat – Flugprofil": the load profile of the flight as a
// table of segments, the presets, the planned flight time, a picture of
// one pass, the profile's own undo history, and the profile to and from a
// file or a flight log. It only reports: the main window puts the profile
// into the assumptions of the next "Berechne". The profile and the planned
// time are remembered in the settings.

#include <QWidget>
#include <memory>
#include <vector>

#include "core/packs/flugannahmen.h"
#include "ui/profil/ProfilModell.h"

class Fensterplatz;
class ProfilBild;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class Dokument;
class QUndoStack;

class TFlugprofil : public QWidget {
    Q_OBJECT

public:
    // Shows this profile and planned time (the assumptions in force).
    explicit TFlugprofil(const FlugAnnahmen& start, QWidget* parent = nullptr);
    // Starts from the document's profile and planned time, and puts every
    // change of them into the document.
    TFlugprofil(Dokument& dokument, QWidget* parent);
    ~TFlugprofil() override;

    // The profile in force: the valid rows of the last table that lasted
    // longer than 0 s; "Konstant" is the empty profile.
    const std::vector<FlugAbschnitt>& profil() const { return profil_; }
    double landungMinuten() const { return landung_; }

    // Today's "max. Strom", at which the picture draws A and %.
    void maxStromSetzen(double ampere);

    const ProfilModell& modell() const { return *modell_; }
    QUndoStack& schritte() { return *schritte_; }

signals:
    // The profile or the planned time in force changed.
    void geaendert();

private:
    class Schritt;

    // Each command makes the new rows and hands them to schritt(), which
    // makes them one step of the history.
    void einfuegen();
    void entfernen();
    void verschieben(int richtung);
    void vorlageWaehlen(int vorlage);
    void laden();
    void speichern();
    void ausProtokoll();
    void schritt(const QString& text, std::vector<ProfilZeile> neu, int aktuelleZeile);

    // Shows these rows (from a step or its undo) and puts them into force
    // when they last longer than 0 s.
    void zeilenSetzen(const std::vector<ProfilZeile>& zeilen, int aktuelleZeile);
    void landungGeaendert();
    void merken() const;
    int aktuelleZeile() const;

    ProfilModell* modell_ = nullptr;
    QTableView* tabelle_ = nullptr;
    QComboBox* vorlage_ = nullptr;
    QLineEdit* landungFeld_ = nullptr;
    ProfilBild* bild_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QLabel* status_ = nullptr;
    QUndoStack* schritte_ = nullptr;
    std::unique_ptr<Fensterplatz> platz_;
    std::vector<FlugAbschnitt> profil_;
    double landung_ = 0;
    double maxStrom_ = 0;
};
