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

struct Modell {
    std::string name;  // UTF-8
    // The three input fields and the assumptions with the profile.
    Generierung eingabe;
    // The type boxes: all four ticked unless the model says otherwise.
    TypFilter typen{{true, true, true, true}};
    std::vector<Bedingung> bedingungen;
    // Extra grid columns after the twelve (core/text/spalten.h), in this order.
    std::vector<int> weitereSpalten;

    bool operator==(const Modell& b) const;
};

// Which options a model file set: the command line replaces the repeated
// ones only where it gives one itself.
struct ModellOptionen {
    bool min = false, max = false, strom = false, typ = false, bedingung = false, waerme = false,
         abschaltung = false, tmax = false, spalten = false;
};

// The file's text: UTF-8, LF line ends, every input written.
std::string modellText(const Modell& modell);

// Reads a model file. On an error, nothing, and `fehler` names the line and
// the reason (UTF-8, in the given language). `gesetzt`, when given, gets the
// options the file set.
std::optional<Modell> modellLesen(std::string_view text, Sprache sprache, std::string& fehler,
                                  ModellOptionen* gesetzt = nullptr);
