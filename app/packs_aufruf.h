#pragma once
// The command line of zellomat-packs: its options read into one struct. A
// wrong call ends the program with a message and exit status 2; --help and
// --version end it after their output.

#include <optional>
#include <string>
#include <vector>

#include "core/bedingungen.h"
#include "core/generierung.h"
#include "core/spalten.h"
#include "core/ergebnis.h"

inline constexpr int exitFehler = 1;
inline constexpr int exitAufruf = 2;

struct ParetoSpalten {
    int x = 0;
    int y = 0;
};

struct Aufruf {
    Generierung eingabe;
    // Every type unless --typ narrows it, as the window's type boxes start.
    TypFilter filter{true, true, true, true};
    bool alle = false;
    bool csv = false;
    bool energie = false;
    bool mehr = false;
    bool zellenCsv = false;
    std::vector<Bedingung> bedingungen;
    std::optional<ParetoSpalten> pareto;
    std::optional<int> sortierSpalte;
    std::optional<std::string> ziel;
    std::string datei;
};

// Messages about the call are in the given language.
Aufruf aufrufLesen(int argc, char** argv, Sprache sprache);
