#pragma once
// The window "Zellomat – Bedingungen": the user's conditions on the packs
// and the assumptions of the next generation. It only reports: the main
// window wires its signals to the grid's model and to "Berechne".
// Both are remembered in the settings; the command-line tool never reads
// them.

#include <QString>
#include <QWidget>
#include <vector>

#include "core/packs/annahmen.h"
#include "core/tabelle/bedingungen.h"
#include "ui/dokument/Gemerkt.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// A number with the user's decimal separator, shortest form.
QString zahlImFormat(double wert);
// The flight inputs that differ from their defaults, as the user reads
// them: "Abschaltung LiPo 3,30 V, Kühlung 0,50 W/K"; empty at the defaults.
QString flugAbweichungen(const FlugAnnahmen& flug);
// The conditions among rows whose number reads in the user's format.
std::vector<Bedingung> gueltigeBedingungen(const std::vector<BedingungsZeile>& zeilen);

class TBedingungen : public QWidget {
    Q_OBJECT

public:
    explicit TBedingungen(QWidget* parent = nullptr);

    // The active conditions: rows with a valid number.
    std::vector<Bedingung> bedingungen() const;
    // The assumptions for the next generation; the profile and the planned
    // flight time are the profile window's (ui/profil/Flugprofil.h), as remembered
    // when this window opened.
    const Annahmen& annahmen() const { return annahmen_; }
    // Says beside each active row how many packs it leaves out, when the
    // grid's last refresh applied exactly these conditions (`wegfall` as
    // PackModell::wegfall); otherwise says nothing there.
    void wegfallZeigen(const std::vector<Bedingung>& angewandt, const std::vector<int>& wegfall, char trenner);

signals:
    void bedingungenGeaendert();
    void annahmenGeaendert();

private:
    struct Zeile {
        QWidget* rahmen;
        QComboBox* groesse;
        QComboBox* vergleich;
        QLineEdit* wert;
        QLabel* grund;
    };
    void zeileHinzufuegen(const BedingungsZeile& z);
    void zeileEntfernen(QWidget* rahmen);
    void alleEntfernen();
    // Checks a row's number, marks it, remembers all rows and reports.
    void zeilePruefen(const Zeile& z);
    // The line under a row, shown only with a text.
    static void grundSetzen(const Zeile& z, const QString& text);
    void geaendert();
    void annahmeGeaendert();
    std::vector<BedingungsZeile> zeilenStand() const;

    QVBoxLayout* zeilenLayout_ = nullptr;
    std::vector<Zeile> zeilen_;
    QLineEdit* verbindung_ = nullptr;
    QLineEdit* zusatz_ = nullptr;
    QLineEdit* waerme_[4] = {};
    // The flight inputs, in the order of flugEingaben() in the source.
    std::vector<QLineEdit*> flug_;
    Annahmen annahmen_;
};
