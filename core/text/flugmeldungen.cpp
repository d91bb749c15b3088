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
        // The chart's marker: "Spannung nach 5,2 min".
        if (t.zahl(1) == 1) return s + (en ? " after " : " nach ") + t.text(1) + " min";
        s += ": ";
        switch (g) {
        case 0: s += t.text(0) + (en ? " V per cell" : " V je Zelle"); break;
        case 1: s += en ? "empty" : "leer"; break;
        case 2: s += t.text(0) + " \xC2\xB0" "C"; break;
        default: s += t.text(0) + (en ? " A per cell" : " A je Zelle"); break;
        }
        return s + (en ? " after " : " nach ") + t.text(1) + " min";
    }
    case A::lernSchaltung:
        return en ? "the circuit \"" + t.text(0) + "\" does not read as NsMp"
                  : "die Schaltung " + auf + t.text(0) + zu + " liest sich nicht als NsMp";
    case A::lernZuWenigZeilen:
        return en ? "only " + t.nummer(0) + " rows with current and voltage (at least " + t.nummer(1) + ")"
                  : "nur " + t.nummer(0) + " Zeilen mit Strom und Spannung (mindestens " + t.nummer(1) + ")";
    case A::lernOhneLast:
        return en ? "the current per cell never exceeds 1 % of the cell's continuous current: the log tells nothing "
                    "about Ri"
                  : "der Strom je Zelle \xC3\xBC" "bersteigt nie 1 % des Dauerstroms der Zelle: das Protokoll sagt "
                    "nichts \xC3\xBC" "ber Ri";
    case A::lernKopf:
        return en ? "Name\tCircuit\tRi[Ohm]\tCapacity[mAh]\tStart[%]\tbefore[mV]\tafter[mV]\tRows\tCapacity determined"
                  : "Name\tSchaltung\tRi[Ohm]\tKapazit\xC3\xA4t[mAh]\tStart[%]\tvorher[mV]\tnachher[mV]\tZeilen\t"
                    "Kapazit\xC3\xA4t bestimmt";
    case A::lernVerlaufKopf: {
        const std::string tr(1, static_cast<char>(t.zahl(0)));
        return en ? "t[s]" + tr + "U measured[V]" + tr + "U before[V]" + tr + "U after[V]" + tr + "I[A]"
                  : "t[s]" + tr + "U gemessen[V]" + tr + "U vorher[V]" + tr + "U nachher[V]" + tr + "I[A]";
    }
    case A::lernJa: return en ? "yes" : "ja";
    case A::lernNein: return en ? "no" : "nein";
    case A::verlaufKopf: {
        const std::string tr(1, static_cast<char>(t.zahl(0)));
        return "t[s]" + tr + "U[V]" + tr + "I[A]" + tr + "T[\xC2\xB0" "C]" + tr + (en ? "Left[%]" : "Rest[%]");
    }
    case A::verlaufTitel: {
        static constexpr std::array<const char*, 5> deutsch{"Zeit[min]", "Spannung[V]", "Strom[A]",
                                                            "Temperatur[\xC2\xB0" "C]", "Rest[%]"};
        static constexpr std::array<const char*, 5> englisch{"Time[min]", "Voltage[V]", "Current[A]",
                                                             "Temperature[\xC2\xB0" "C]", "Left[%]"};
        const auto i = static_cast<std::size_t>(std::clamp<long long>(t.zahl(0), 0, 4));
        return en ? englisch[i] : deutsch[i];
    }
    default: return {};
    }
}
