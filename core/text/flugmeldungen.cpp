// The catalogue's messages of flights, profiles and logs.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "core/text/meldung.h"
#include "core/text/meldungsteile.h"

using namespace meldungsteile;

namespace {

// The limits in the order of FlugGrenze.
constexpr std::array<const char*, 4> grenzenDeutsch = {"Spannung", "Kapazit\xC3\xA4t", "Temperatur", "Strom"};
constexpr std::array<const char*, 4> grenzenEnglisch = {"Voltage", "Capacity", "Temperature", "Current"};

}  // namespace

std::string flugMeldungsText(const Meldung& m, Sprache sprache)
{
    using A = MeldungsArt;
    const bool en = sprache == Sprache::englisch;
    const Teile t(m);
    const std::string zeile = (en ? "Line " : "Zeile ") + t.nummer(0);
    switch (m.art) {
    case A::profilAbschnitt:
        return en ? "profile segment \"" + t.text(0) +
                        "\" is invalid (expected duration in s, @, load with A, W or %, as in 10s@35A)"
                  : "Profilabschnitt " + auf + t.text(0) + zu +
                        " ist ung\xC3\xBCltig (erwartet: Dauer in s, @, Last mit A, W oder %, etwa 10s@35A)";
    case A::profilNegativ:
        return en ? "profile segment \"" + t.text(0) + "\" has a negative value"
                  : "Profilabschnitt " + auf + t.text(0) + zu + " hat einen negativen Wert";
    case A::profilOhneDauer: return en ? "the profile lasts 0 s" : "das Profil dauert 0 s";
    case A::profilSpalten:
        return en ? "the profile table needs the columns \"Duration[s]\" and \"Load\""
                  : "die Profiltabelle braucht die Spalten " + auf + "Dauer[s]" + zu + " und " + auf + "Last" + zu;
    case A::profilZeile: return zeile + ": " + t.innen(sprache);
    case A::protokollSpalte: {
        static const std::array<const char*, 3> deutsch = {"die Zeit", "den Strom", "die Spannung"};
        static const std::array<const char*, 3> englisch = {"the time", "the current", "the voltage"};
        const auto g = static_cast<std::size_t>(std::clamp<long long>(t.zahl(1), 0, 2));
        return zeile + (en ? ": no column for " + std::string(englisch[g])
                           : ": keine Spalte f\xC3\xBCr " + std::string(deutsch[g]));
    }
    case A::protokollRueckwaerts:
        return zeile + (en ? ": the time runs backwards (" + t.text(0) + " after " + t.text(1) + ")"
                           : ": die Zeit l\xC3\xA4uft r\xC3\xBC" "ckw\xC3\xA4rts (" + t.text(0) + " nach " + t.text(1) + ")");
    case A::flugGrenze:
    case A::flugGrenzeNach: {
        const auto g = static_cast<std::size_t>(std::clamp<long long>(t.zahl(0), 0, 3));
        std::string s = en ? grenzenEnglisch[g] : grenzenDeutsch[g];
        if (m.art == A::flugGrenze) return s;
        s += ": ";
        switch (g) {
        case 0: s += t.text(0) + (en ? " V per cell" : " V je Zelle"); break;
        case 1: s += en ? "empty" : "leer"; break;
        case 2: s += t.text(0) + " \xC2\xB0" "C"; break;
        default: s += t.text(0) + (en ? " A per cell" : " A je Zelle"); break;
        }
        return s + (en ? " after " : " nach ") + t.text(1) + " min";
    }
    default: return {};
    }
}
