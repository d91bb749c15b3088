#pragma once
// The main window's side of the conditions and assumptions: the remembered
// ones taken into the document at start, new ones taken into the document,
// the grid's model following the document's conditions, and the permanent
// status-bar labels that say what is active. The windows that change them
// are made elsewhere (ui/hauptfenster/Nebenfenster.h).

#include <QObject>
#include <vector>

#include "core/packs/annahmen.h"
#include "core/tabelle/bedingungen.h"

class Dokument;
class PackModell;
class QLabel;
class QMainWindow;

class Bedingungsanzeige : public QObject {
    Q_OBJECT

public:
    Bedingungsanzeige(PackModell& modell, Dokument& dokument, QMainWindow& fenster);

    // Conditions the user set: into the document, and the labels follow.
    void bedingungenUebernehmen(const std::vector<Bedingung>& bedingungen);
    // A model's conditions and assumptions: remembered and in the document.
    void modellUebernehmen(const std::vector<Bedingung>& bedingungen, const Annahmen& annahmen);

signals:
    // The user changed the conditions; the document and the model hold
    // them already.
    void geaendert();

private:
    void labelsSetzen();

    PackModell& modell_;
    Dokument& dokument_;
    QLabel* profilLabel_ = nullptr;
    QLabel* bedingungenLabel_ = nullptr;
    QLabel* annahmenLabel_ = nullptr;
    QLabel* flugLabel_ = nullptr;
};
