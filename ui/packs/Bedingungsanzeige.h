#pragma once
// The main window's side of the conditions and assumptions: the remembered
// ones taken into the document at start, the window "Bedingungen..." that
// changes them there, the grid's model following the document's conditions,
// and the permanent status-bar labels that say what is active.

#include <QObject>
#include <functional>
#include <vector>

#include "core/packs/annahmen.h"
#include "core/tabelle/bedingungen.h"

class Dokument;
class PackModell;
class QLabel;
class QMainWindow;
class TBedingungen;
class TFlugprofil;

class Bedingungsanzeige : public QObject {
    Q_OBJECT

public:
    Bedingungsanzeige(PackModell& modell, Dokument& dokument, QMainWindow& fenster);

    // The conditions window, made on first use; neu runs once on a new one.
    TBedingungen& fenster(const std::function<void(QWidget&)>& neu);
    // The profile window, the same way.
    TFlugprofil& profilfenster(const std::function<void(TFlugprofil&)>& neu);

    // A model's conditions and assumptions: remembered, in the document, and
    // in the two windows, which are made anew; true for each of them that
    // was open, so that the caller shows it again.
    struct Offen {
        bool bedingungen = false;
        bool profil = false;
    };
    Offen modellUebernehmen(const std::vector<Bedingung>& bedingungen, const Annahmen& annahmen);

signals:
    // The user changed the conditions; the document and the model hold
    // them already.
    void geaendert();

private:
    void uebernehmen();
    void labelsSetzen();

    PackModell& modell_;
    Dokument& dokument_;
    QMainWindow& hauptfenster_;
    TBedingungen* fenster_ = nullptr;
    TFlugprofil* profilfenster_ = nullptr;
    QLabel* profilLabel_ = nullptr;
    QLabel* bedingungenLabel_ = nullptr;
    QLabel* annahmenLabel_ = nullptr;
    QLabel* flugLabel_ = nullptr;
};
