#pragma once
// The "Zellen-Daten" group shared by the three cell dialogs: the field check,
// taking a cell from the fields and showing a cell in them.

#include <QString>
#include <QValidator>
#include <array>
#include <string>

#include "zelle.h"

class QLineEdit;
class QWidget;

// The ten fields in row order: name, weight, voltage, capacity, internal
// resistance, continuous current, peak current, price, supplier, type. The
// type is an editable combo box in the add and edit dialogs and a plain edit
// in the delete dialog.
struct ZellFelder {
    QLineEdit* name = nullptr;
    QLineEdit* gewicht = nullptr;
    QLineEdit* spannung = nullptr;
    QLineEdit* kapazitaet = nullptr;
    QLineEdit* ri = nullptr;
    QLineEdit* maxStromDauer = nullptr;
    QLineEdit* maxStromKurz = nullptr;
    QLineEdit* preis = nullptr;
    QLineEdit* anbieter = nullptr;
    QWidget* akkutyp = nullptr;

    template <typename Form>
    static ZellFelder aus(const Form& ui)
    {
        return {ui.et_name,       ui.et_gewicht,        ui.et_spannung, ui.et_kapazitaet, ui.et_ri,
                ui.et_maxStromDauer, ui.et_maxStromKurz, ui.et_preis,    ui.et_anbieter,   ui.et_akkutyp};
    }
};

using FeldTexte = std::array<std::string, 10>;

// Accepts only what code page 1252 can hold and what fits in one line of the
// cell file (254 bytes), so nothing typed is ever changed silently.
class Cp1252Validator : public QValidator {
public:
    static constexpr int maxLaenge = 254;
    using QValidator::QValidator;
    State validate(QString& eingabe, int& pos) const override;
};

// Shrinks the font of a label whose caption does not fit beside its field
// (the captions were laid out for a narrower font than most systems have).
void beschriftungenEinpassen(QWidget* gruppe);

// Validators on every field; the type list never grows from typed text.
void zellFelderEinrichten(const ZellFelder& felder);

// The texts of the ten fields in row order, as code page 1252 bytes.
FeldTexte feldTexte(const ZellFelder& felder);

// Complete when no text is empty; blanks count as content.
bool felderVollstaendig(const FeldTexte& texte);

// Converts every text before anything is stored: a rejected capacity, or a
// float beyond the single range, throws Fehler and yields no cell. Floats are
// read as strtod in the C locale, the capacity with StrToInt.
zelle zelleAusTexten(const FeldTexte& texte);

// Shows a cell: numbers with the locale's decimal separator, one place (four
// for the internal resistance).
void zelleAnzeigen(const ZellFelder& felder, const zelle& z);
