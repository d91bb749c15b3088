#pragma once
// A model: one named setup of the inputs for one aircraft, and its file, a
// small text with one command-line option per line, so that builders can
// share it and zellomat-packs --modell reads it as defaults:
//
//   # Zellomat-Modell: Easy Glider
//   --min 8
//   --bedingung "Flugzeit >= 6"
//   --profil "10s@100%,120s@35%"
//
// Blank lines and lines starting with "#" are skipped; a value with blanks
// stands in double quotes (\" and \\ inside). The first "# Zellomat-Modell:"
// line names the model. Plain C++, no Qt.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tabelle/bedingungen.h"
#include "core/tabelle/ergebnis.h"
#include "core/packs/generierung.h"
#include "core/text/meldung.h"

struct Modell {
    std::string name;  // UTF-8
    // The three input fields and the assumptions with the profile.
    Generierung eingabe;
    // The type boxes: all four ticked unless the model says otherwise.
    TypFilter typen{{true, true, true, true}};
    std::vector<Bedingung> bedingungen;
    // Extra grid columns after the twelve (core/text/spalten.h), in this order.
    // --energie, --mehr and --flug add theirs here too, so that the window
    // ticks them.
    std::vector<int> weitereSpalten;
    // The command line's other options a model may hold.
    bool alle = false;
    bool energie = false;
    bool mehr = false;
    bool flug = false;
    bool zellenCsv = false;
    std::optional<int> sortierSpalte;
    std::optional<std::string> profilDatei;  // as written: relative to the model file
    // --protokoll with its options; the log is read by whoever uses the model.
    std::optional<std::string> protokoll;
    std::optional<std::string> protokollLast;    // "strom" or "leistung"
    std::optional<int> protokollFlug;
    std::optional<std::string> protokollSpalten;
    bool wieGeloggt = false;

    bool operator==(const Modell& b) const;
};

// Which options a model file set: the command line replaces the repeated
// ones only where it gives one itself.
struct ModellOptionen {
    bool min = false, max = false, strom = false, typ = false, bedingung = false, waerme = false,
         abschaltung = false, tmax = false, spalten = false, landung = false;
};

// The file's text: UTF-8, LF line ends, every input written.
std::string modellText(const Modell& modell);

// Reads a model file: every option of zellomat-packs in German or English
// except --verlauf, --modell, --speichern, --csv, --pareto and
// --profil-zeigen. On an error, nothing, and `fehler` names the line and
// the reason; conditions are read in the given language. `gesetzt`, when
// given, gets the options the file set.
std::optional<Modell> modellLesen(std::string_view text, Sprache sprache, Meldung& fehler,
                                  ModellOptionen* gesetzt = nullptr);
