#pragma once
// The command line of zellomat-packs: its options read into one struct. A
// wrong call ends the program with a message and exit status 2; --help and
// --version end it after their output.

#include <optional>
#include <string>
#include <vector>

#include "core/tabelle/bedingungen.h"
#include "core/packs/generierung.h"
#include "core/text/spalten.h"
#include "core/tabelle/ergebnis.h"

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
    bool flug = false;
    // --profil-datei: read when the call is complete (its errors are the
    // file's or the profile's).
    std::optional<std::string> profilDatei;
    // --verlauf "NAME SxP": the name (code page 1252) and the circuit "SsPp".
    std::optional<std::pair<std::string, std::string>> verlauf;
    std::string verlaufText;  // as given, for messages
    bool zellenCsv = false;
    std::vector<Bedingung> bedingungen;
    // --modell: the model's extra columns, printed after the others.
    std::vector<int> spalten;
    std::optional<ParetoSpalten> pareto;
    std::optional<int> sortierSpalte;
    std::optional<std::string> ziel;
    std::string datei;
};

// Messages about the call are in the given language.
Aufruf aufrufLesen(int argc, char** argv, Sprache sprache);

// A wrong call found after reading it (a profile file's content, an unknown
// pack for --verlauf): the message (UTF-8), the usage line, exit status 2.
[[noreturn]] void aufrufAbbrechen(const std::string& grund);
