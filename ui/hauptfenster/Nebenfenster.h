#pragma once
// The main window's non-modal windows: the comparison, the conditions, the
// flight profile, the flight chart and the cell list. Each is made on first
// use (start-up does not pay for it), offers the main window's undo, redo
// and save keys, and comes to the front when its menu item is chosen again.

#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "core/packs/annahmen.h"
#include "core/tabelle/bedingungen.h"

class Bedingungsanzeige;
class Dokument;
class PackModell;
class QAction;
class QItemSelectionModel;
class QLineEdit;
class QWidget;
class TBedingungen;
class TFlugprofil;
class TFlugverlauf;
class TVergleich;
class ZellBefehle;
class ZellCsvBefehle;
class Zellenliste;

class Nebenfenster : public QObject {
    Q_OBJECT

public:
    // What the windows work on. `tasten` are undo, redo, save and save as;
    // `maxStrom` is the field whose current the profile window's % means.
    struct Umgebung {
        Dokument& dokument;
        PackModell& modell;
        Bedingungsanzeige& bedingungen;
        ZellBefehle& zellBefehle;
        ZellCsvBefehle& zellCsv;
        const QItemSelectionModel& auswahl;
        QLineEdit& maxStrom;
        QList<QAction*> tasten;
    };
    Nebenfenster(const Umgebung& umgebung, QWidget& hauptfenster);

    void vergleich();
    void bedingungen();
    void flugprofil();
    void flugverlauf();
    void zellen();

    // A chosen model's conditions and assumptions: the conditions and the
    // profile window read what they show when they are made, so they are
    // made anew, and shown again if they were open.
    void modellUebernehmen(const std::vector<Bedingung>& neue, const Annahmen& annahmen);

    TVergleich* vergleichsfenster() const { return vergleich_; }
    TFlugverlauf* flugverlaufsfenster() const { return flugverlauf_; }

signals:
    // A pack chosen in the comparison.
    void packGewaehlt(int zeile);
    // A message for the status bar.
    void hinweis(const QString& text);

private:
    void tastenAnbieten(QWidget& fenster) const;
    QString eingabenZeile() const;

    Umgebung u_;
    QWidget& hauptfenster_;
    TVergleich* vergleich_ = nullptr;
    TBedingungen* bedingungen_ = nullptr;
    TFlugprofil* flugprofil_ = nullptr;
    TFlugverlauf* flugverlauf_ = nullptr;
    Zellenliste* zellenliste_ = nullptr;
};
