/*
 * Words a flight, flight-series or fit message in German or English, as a sentence, table heading
 * or axis title. One switch on the message's kind picks the wording, and two small accessors fetch
 * the numbers and texts by position, giving 0 or an empty string where an entry is absent. Kinds
 * outside the switch give nothing. No state changes between calls, and the results are UTF-8.
 */
#include "core/meldung_flug.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

const std::string auf = "\xE2\x80\x9E";
const std::string zu = "\xE2\x80\x9C";

// The result is a reference, so the fallback has to be a static string that outlives the call.
const std::string& text(const Meldung& m, std::size_t i)
{
    static const std::string leer;
    return i < m.texte.size() ? m.texte[i] : leer;
}
long long zahl(const Meldung& m, std::size_t i) { return i < m.zahlen.size() ? m.zahlen[i] : 0; }

}  // namespace

std::optional<std::string> flugMeldungsText(const Meldung& m, Sprache sprache)
{
    using A = MeldungsArt;
    const bool en = sprache == Sprache::englisch;
    // The two curve headings carry their column separator as a character code in number 0, so 59
    // puts ";" between the columns. Other kinds leave tr unused.
    const std::string tr(1, static_cast<char>(zahl(m, 0)));
    switch (m.art) {
    case A::lernSchaltung:
        return en ? "the circuit \"" + text(m, 0) + "\" does not read as NsMp"
                  : "die Schaltung " + auf + text(m, 0) + zu + " liest sich nicht als NsMp";
    case A::lernZuWenigZeilen:
        return en ? "only " + std::to_string(zahl(m, 0)) + " rows with current and voltage (at least " +
                        std::to_string(zahl(m, 1)) + ")"
                  : "nur " + std::to_string(zahl(m, 0)) + " Zeilen mit Strom und Spannung (mindestens " +
                        std::to_string(zahl(m, 1)) + ")";
    case A::lernOhneLast:
        // The German literal is split after the escape because the b that follows is a hex digit
        // and would be read as part of it.
        return en ? "the current per cell never exceeds 1 % of the cell's continuous current: the log tells nothing "
                    "about Ri"
                  : "der Strom je Zelle \xC3\xBC" "bersteigt nie 1 % des Dauerstroms der Zelle: das Protokoll sagt "
                    "nichts \xC3\xBC" "ber Ri";
    case A::lernKopf:
        return en ? "Name\tCircuit\tRi[Ohm]\tCapacity[mAh]\tStart[%]\tbefore[mV]\tafter[mV]\tRows\tCapacity determined"
                  : "Name\tSchaltung\tRi[Ohm]\tKapazit\xC3\xA4t[mAh]\tStart[%]\tvorher[mV]\tnachher[mV]\tZeilen\t"
                    "Kapazit\xC3\xA4t bestimmt";
    case A::lernVerlaufKopf:
        return en ? "t[s]" + tr + "U measured[V]" + tr + "U before[V]" + tr + "U after[V]" + tr + "I[A]"
                  : "t[s]" + tr + "U gemessen[V]" + tr + "U vorher[V]" + tr + "U nachher[V]" + tr + "I[A]";
    case A::lernJa: return en ? "yes" : "ja";
    case A::lernNein: return en ? "no" : "nein";
    case A::verlaufKopf:
        return "t[s]" + tr + "U[V]" + tr + "I[A]" + tr + "T[\xC2\xB0" "C]" + tr + (en ? "Left[%]" : "Rest[%]");
    case A::verlaufTitel: {
        static constexpr std::array<const char*, 5> deutsch{"Zeit[min]", "Spannung[V]", "Strom[A]",
                                                            "Temperatur[\xC2\xB0" "C]", "Rest[%]"};
        static constexpr std::array<const char*, 5> englisch{"Time[min]", "Voltage[V]", "Current[A]",
                                                             "Temperature[\xC2\xB0" "C]", "Left[%]"};
        // Clamping keeps the index inside both arrays: 7 gives the last title, -1 the first.
        const auto i = static_cast<std::size_t>(std::clamp<long long>(zahl(m, 0), 0, 4));
        return en ? englisch[i] : deutsch[i];
    }
    case A::grenzeNach: return text(m, 0) + (en ? " after " : " nach ") + text(m, 1) + " min";
    default: return std::nullopt;
    }
}
