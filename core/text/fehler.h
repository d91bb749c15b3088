#pragma once
// The one error type of the core. It carries a message of the catalogue;
// what() is its German text in code page 1252 bytes, without the full stop
// that the error display adds.

#include <stdexcept>
#include <string>

#include "core/text/meldung.h"

class Fehler : public std::runtime_error {
public:
    explicit Fehler(Meldung meldung) : std::runtime_error(deutsch1252(meldung)), meldung_(std::move(meldung)) {}
    explicit Fehler(MeldungsArt art) : Fehler(Meldung::von(art)) {}

    const Meldung& meldung() const { return meldung_; }

private:
    Meldung meldung_;
};

// The German texts of some messages, for comparisons (code page 1252).
namespace meldung {
inline const std::string divisionDurchNullFloat = deutsch1252(Meldung::von(MeldungsArt::divisionDurchNullFloat));
inline const std::string ungueltigeOperation = deutsch1252(Meldung::von(MeldungsArt::ungueltigeOperation));
inline const std::string divisionDurchNullInt = deutsch1252(Meldung::von(MeldungsArt::divisionDurchNullInt));
inline const std::string ueberlauf = deutsch1252(Meldung::von(MeldungsArt::ueberlauf));
inline const std::string integerUeberlauf = deutsch1252(Meldung::von(MeldungsArt::integerUeberlauf));
inline const std::string packtabelleVoll = deutsch1252(Meldung::von(MeldungsArt::packtabelleVoll));
inline const std::string zuVieleZellen = deutsch1252(Meldung::von(MeldungsArt::zuVieleZellen));
inline const std::string unvollstaendig = deutsch1252(Meldung::von(MeldungsArt::unvollstaendig));
inline const std::string zelltabelleVoll = deutsch1252(Meldung::von(MeldungsArt::zelltabelleVoll));

inline std::string keinInteger(const std::string& text)
{
    return deutsch1252(Meldung::mit1252(MeldungsArt::keinInteger, text));
}
inline std::string keinGleitkomma(const std::string& text)
{
    return deutsch1252(Meldung::mit1252(MeldungsArt::keinGleitkomma, text));
}
}  // namespace meldung

// A floating-point division by a zero divisor: 0 / 0 is an invalid
// operation, anything else over 0 a division by zero.
[[noreturn]] inline void nullDivisor(long double dividend)
{
    throw Fehler(dividend == 0 ? MeldungsArt::ungueltigeOperation : MeldungsArt::divisionDurchNullFloat);
}
