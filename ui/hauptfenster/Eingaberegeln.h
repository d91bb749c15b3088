#pragma once
// The rules of the main window's three inputs: whole numbers with a
// fallback, and voltage limits that keep the lower below the upper and the
// upper under 48 V. Each rule returns the status bar's message about what
// it changed, empty when there is nothing to tell.

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

class QLineEdit;
class QObject;

// Starts a field's typing history anew at its current text (a QLineEdit's
// setText clears it), keeping the cursor where it is.
void verlaufAbschliessen(QLineEdit* feld);

// Calls `wechsel` with the field whenever the focus enters or leaves one of
// `felder` as the user moves between the window's controls; the window being
// (de)activated or a menu opening is no such move. Lives as long as `eigner`.
void feldwechselFolgen(QObject& eigner, std::initializer_list<QLineEdit*> felder, std::function<void(QLineEdit*)> wechsel);

class Eingaberegeln {
    Q_DECLARE_TR_FUNCTIONS(Eingaberegeln)

public:
    // Fallbacks of the three inputs.
    static constexpr std::int32_t minSpannungVorgabe = 8;
    static constexpr std::int32_t maxSpannungVorgabe = 12;
    static constexpr std::int32_t maxStromVorgabe = 10;
    static constexpr std::int32_t hoechsteSpannung = 48;

    static std::int32_t zahlAus(const QLineEdit* feld);

    // Replaces the text of an input by its whole-number form, or by the
    // fallback. The cursor keeps its distance from the end, so typing on
    // after a vanished leading zero goes where the user expects. A fallback
    // is selected, so that the next digit replaces it.
    static QString ganzzahlErzwingen(QLineEdit* feld, std::int32_t vorgabe);
    // On leaving the lower limit: below the upper one.
    static QString untereGrenze(QLineEdit* min, const QLineEdit* max);
    // On leaving the upper limit: above the lower one, and at most 48.
    static QString obereGrenze(const QLineEdit* min, QLineEdit* max);
};
