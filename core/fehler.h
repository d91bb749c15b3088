#pragma once
// The one error type of the core. Its message is the system's own text in
// code page 1252 bytes, without the full stop that the error display adds.

#include <stdexcept>
#include <string>

class Fehler : public std::runtime_error {
public:
    explicit Fehler(const std::string& meldung) : std::runtime_error(meldung) {}
};

namespace meldung {
// "ü" is 0xFC in code page 1252.
inline const std::string divisionDurchNullFloat = "Gleitkommadivision durch Null";
inline const std::string ungueltigeOperation = "Ung\xFCltige Gleitkommaoperation";
inline const std::string divisionDurchNullInt = "Division durch Null";
inline const std::string ueberlauf = "Gleitkomma\xFC" "berlauf";
inline const std::string integerUeberlauf = "Integer\xFC" "berlauf";

inline std::string keinInteger(const std::string& text)
{
    return "'" + text + "' ist kein g\xFCltiger Integerwert";
}
inline std::string keinGleitkomma(const std::string& text)
{
    return "'" + text + "' ist kein g\xFCltiger Gleitkommawert";
}

// Warnings where the program tells the user that it stopped short.
inline const std::string packtabelleVoll =
    "Die Packtabelle ist voll: nur die ersten 1000 Packs wurden erzeugt.";
inline const std::string zuVieleZellen =
    "Die Datei enth\xE4lt mehr als 100 Zellen; nur die ersten 100 wurden geladen.";
inline const std::string unvollstaendig =
    "Der letzte Datensatz ist unvollst\xE4ndig und wurde nicht geladen.";
inline const std::string zelltabelleVoll = "Die Zellentabelle ist voll (100 Zellen).";
}  // namespace meldung

// A floating-point division by a zero divisor: 0 / 0 is an invalid
// operation, anything else over 0 a division by zero.
[[noreturn]] inline void nullDivisor(long double dividend)
{
    throw Fehler(dividend == 0 ? meldung::ungueltigeOperation : meldung::divisionDurchNullFloat);
}
