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
// Runs parallel to grenzenDeutsch: one index picks from either table, so an entry added or moved
// in one must be changed in the other.
constexpr std::array<const char*, 4> grenzenEnglisch = {"Voltage", "Capacity", "Temperature", "Current"};

// The German texts put this sign where the English ones say "avg"; it is stored as UTF-8 bytes.
const std::string durchmesser = "\xC3\x98";

// A number the message does not carry reads as 0, so a message built with too few values still
// gives a text instead of reading past the end.
long long zahl(const Meldung& m, std::size_t i) { return i < m.zahlen.size() ? m.zahlen[i] : 0; }

// The counterpart for texts: a missing one reads as empty, which uebersprungen uses to detect that
// there is nothing to quote.
std::string text(const Meldung& m, std::size_t i) { return i < m.texte.size() ? m.texte[i] : std::string(); }

// A decimal number written with a point, in the language's form.
std::string dezimal(std::string t, bool en)
{
    // English keeps the point as it is. German swaps the character and leaves the digits alone, so
    // no precision is lost by parsing: "35.25" becomes "35,25".
    if (!en) {
        for (char& c : t) {
            if (c == '.') c = ',';
        }
    }
    return t;
}

std::string groesse(long long g, bool en)
{
    static const std::array<std::string_view, 4> deutsch = {"Zeit", "Strom", "Spannung", "Datum"};
    static const std::array<std::string_view, 4> englisch = {"time", "current", "voltage", "date"};
    // A number outside 0 to 3 falls back to the first entry, so the tables are not read out of
    // bounds.
    const auto i = static_cast<std::size_t>(g >= 0 && g < 4 ? g : 0);
    return std::string(en ? englisch[i] : deutsch[i]);
}

// The message holds the line number, the reason and the quantity as numbers 0 to 2, and the
// offending value and the median as texts 0 and 1. Whoever builds such a message must keep these
// places.
std::string uebersprungen(const Meldung& m, bool en)
{
    std::string zeile = (en ? "Line " : "Zeile ") + std::to_string(zahl(m, 0)) + ": ";
    const std::string was = groesse(zahl(m, 2), en);
    // The number is cast unchecked and the switch has no default: a reason it does not list leaves
    // through the last return with the bare line prefix.
    switch (static_cast<ProtokollGrund>(zahl(m, 1))) {
    case ProtokollGrund::keineZahl:
        return zeile + was + " " + zitiert(text(m, 0), en) + (en ? " is not a number" : " ist keine Zahl");
    case ProtokollGrund::leer: return zeile + (en ? "no " + was : "kein Wert f\xC3\xBCr " + was);
    case ProtokollGrund::ohneSpannung: {
        std::string s = zeile + (en ? "no voltage between 0.5 and 1000 V" : "keine Spannung zwischen 0,5 und 1000 V");
        // The value found in the log is added in brackets if there is one.
        if (!text(m, 0).empty()) s += " (" + zitiert(text(m, 0), en) + ")";
        return s;
    }
    case ProtokollGrund::ueber1000:
        // The literal is split after \xBC on purpose: a hex escape takes all hex digits that
        // follow, and the "be" of "ber" would be swallowed into it. Other texts here are split for
        // the same reason.
        return zeile + was + " " + dezimal(text(m, 0), en) + (en ? " A above 1000 A" : " A \xC3\xBC" "ber 1000 A");
    case ProtokollGrund::ueberMedian:
        return zeile + was + " " + dezimal(text(m, 0), en) +
               (en ? " A above 20 times the flight's median (" : " A \xC3\xBC" "ber dem 20-Fachen des Medians des Flugs (") +
               dezimal(text(m, 1), en) + " A)";
    }
    return zeile;
}

std::string uhrzeit(long long s)
{
    // Reduces to one day, so a flight past midnight wraps: 90061 leaves 3661, shown as 1:01:01.
    s %= 86400;
    // The remainder keeps the sign of a negative dividend in C++; adding a day turns -60 into
    // 86340, shown as 23:59:00.
    if (s < 0) s += 86400;
    std::string aus = std::to_string(s / 3600) + ":";
    const long long m = s / 60 % 60;
    const long long r = s % 60;
    return aus + (m < 10 ? "0" : "") + std::to_string(m) + ":" + (r < 10 ? "0" : "") + std::to_string(r);
}

// A whole number with the language's digit grouping: "1.487", "1,487".
std::string gruppiert(long long z, bool en)
{
    // The sign is split off first because the grouping counts characters: with it, -123 would have
    // four and get a separator right after the minus.
    const bool minus = z < 0;
    std::string ziffern = std::to_string(minus ? -z : z);
    std::string aus;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        // A separator goes in where the digits still to come are a multiple of three. In 1487 that
        // is before the 4, with three left; i > 0 keeps 123 from starting with one.
        if (i > 0 && (ziffern.size() - i) % 3 == 0) aus += en ? ',' : '.';
        aus += ziffern[i];
    }
    return (minus ? "-" : "") + aus;
}

// Tenths with one decimal: 65 -> "6,5", "6.5".
std::string zehntel(long long z, bool en)
{
    // The sign has to be kept separately, since -5 / 10 is 0 and would lose it; this way -5 reads
    // "-0,5". The whole part is grouped as well: 14875 reads "1.487,5" in German.
    const bool minus = z < 0;
    const long long b = minus ? -z : z;
    return (minus ? "-" : "") + gruppiert(b / 10, en) + (en ? "." : ",") + std::to_string(b % 10);
}

// Seconds as m:ss: 822 -> "13:42".
std::string minutenSekunden(long long s)
{
    // A negative duration shows as 0:00. Minutes are not carried over into hours, so 3700 s reads
    // "61:40".
    if (s < 0) s = 0;
    const long long r = s % 60;
    return std::to_string(s / 60) + ":" + (r < 10 ? "0" : "") + std::to_string(r);
}

}  // namespace

// Builds the text of one message by a switch over its kind, in German unless the language is
// English. The values are addressed by position, so each case fixes the order in which its message
// must be filled. Some cases read through Teile, others through zahl and text above, which supply
// 0 and an empty text for missing values.
std::string flugMeldungsText(const Meldung& m, Sprache sprache)
{
    using A = MeldungsArt;
    const bool en = sprache == Sprache::englisch;
    const Teile t(m);
    // Prepared ahead of the switch for the kinds that begin with a line number; the others ignore
    // it.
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
    // The inner message is requested in the same language, so that the line prefix and the reason
    // match.
    case A::profilZeile: return zeile + ": " + t.innen(sprache);
    case A::protokollSpalte: {
        static const std::array<const char*, 3> deutsch = {"die Zeit", "den Strom", "die Spannung"};
        static const std::array<const char*, 3> englisch = {"the time", "the current", "the voltage"};
        // The German words carry their article in the form needed after "für", so groesse cannot
        // supply them. The clamp keeps the index within the three entries: a 3 would read as the
        // voltage.
        const auto g = static_cast<std::size_t>(std::clamp<long long>(t.zahl(1), 0, 2));
        return zeile + (en ? ": no column for " + std::string(englisch[g])
                           : ": keine Spalte f\xC3\xBCr " + std::string(deutsch[g]));
    }
    case A::protokollUebersprungen: return uebersprungen(m, en);
    case A::protokollKeinFlug:
        return en ? "the log has no flight " + std::to_string(zahl(m, 0)) + " (flights: " + std::to_string(zahl(m, 1)) + ")"
                  : "das Protokoll hat keinen Flug " + std::to_string(zahl(m, 0)) + " (Fl\xC3\xBCge: " +
                        std::to_string(zahl(m, 1)) + ")";
    case A::protokollFlug: {
        // Takes the numbers in this order: flight, start in seconds, duration in seconds, mean
        // current in tenths of an ampere, and a mark that is non-zero for the chosen flight. A
        // duration of 822 and a current of 65 read "13:42 min" and "6,5 A".
        std::string s = (en ? "Flight " : "Flug ") + std::to_string(zahl(m, 0)) + (en ? ": from " : ": ab ") +
                        uhrzeit(zahl(m, 1)) + ", " + minutenSekunden(zahl(m, 2)) + " min, " +
                        (en ? "current avg " : "Strom " + durchmesser + " ") + zehntel(zahl(m, 3), en) + " A";
        if (zahl(m, 4) != 0) s += en ? " (chosen)" : " (gew\xC3\xA4hlt)";
        return s;
    }
    case A::protokollBoden:
        return minutenSekunden(zahl(m, 0)) + (en ? " min on the ground cut off" : " min am Boden abgeschnitten");
    case A::protokollKennzahlen: {
        std::string s = minutenSekunden(zahl(m, 0)) + " min, " + (en ? "current avg " : "Strom " + durchmesser + " ") +
                        zehntel(zahl(m, 1), en) + " A (" + (en ? "peak " : "Spitze ") + zehntel(zahl(m, 2), en) + " A)";
        // A negative power stands for "not known" and drops the whole part; a power of 0 is still
        // shown.
        if (zahl(m, 3) >= 0) s += ", " + (en ? "power avg " : "Leistung " + durchmesser + " ") + gruppiert(zahl(m, 3), en) + " W";
        return s + ", " + gruppiert(zahl(m, 4), en) + " mAh";
    }
    case A::protokollSpannungAus:
        return en ? "Voltage from " + text(m, 0) + " " + strich + " please check"
                  : "Spannung aus " + text(m, 0) + " " + strich + " bitte pr\xC3\xBC" "fen";
    case A::protokollSpannungZweifel: {
        std::string s = en ? "Mean voltage " + zehntel(zahl(m, 0), en) + " V fits no pack of 1 to 24 cells"
                           : "Spannung " + durchmesser + " " + zehntel(zahl(m, 0), en) +
                                 " V passt zu keinem Pack aus 1 bis 24 Zellen";
        // The second number carries the suspected factor: 10 and -10 each add their question, any
        // other value leaves the plain statement.
        if (zahl(m, 1) == 10) s += " " + strich + (en ? " voltage 10 times too high?" : " Spannung 10-mal zu hoch?");
        if (zahl(m, 1) == -10) s += " " + strich + (en ? " voltage 10 times too low?" : " Spannung 10-mal zu niedrig?");
        return s;
    }
    case A::flugGrenze:
    case A::flugGrenzeNach: {
        // The same index selects the name here and the unit in the switch below; clamping keeps
        // both within the four limits.
        const auto g = static_cast<std::size_t>(std::clamp<long long>(t.zahl(0), 0, 3));
        std::string s = en ? grenzenEnglisch[g] : grenzenDeutsch[g];
        // flugGrenze wants the bare name; from here on the text belongs to flugGrenzeNach alone.
        if (m.art == A::flugGrenze) return s;
        // The chart's marker: "Spannung nach 5,2 min".
        if (t.zahl(1) == 1) return s + (en ? " after " : " nach ") + t.text(1) + " min";
        s += ": ";
        // Text 0 is the level reached and text 1 the minutes: "3,2" and "5,2" give "Spannung: 3,2
        // V je Zelle nach 5,2 min". An empty pack has no level to show, so case 1 leaves text 0
        // unused.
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
        // Both languages must keep the same nine columns in the same order, separated by tabs; the
        // two history headers further down take their separator from the message instead.
        return en ? "Name\tCircuit\tRi[Ohm]\tCapacity[mAh]\tStart[%]\tbefore[mV]\tafter[mV]\tRows\tCapacity determined"
                  : "Name\tSchaltung\tRi[Ohm]\tKapazit\xC3\xA4t[mAh]\tStart[%]\tvorher[mV]\tnachher[mV]\tZeilen\t"
                    "Kapazit\xC3\xA4t bestimmt";
    case A::lernVerlaufKopf: {
        // The number is the character code of the separator, 59 for a semicolon. It is made a
        // string because adding a plain char to a literal would move the pointer instead of
        // joining texts.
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
        // Selects one title per call; a number outside 0 to 4 gets the nearest end of the list.
        const auto i = static_cast<std::size_t>(std::clamp<long long>(t.zahl(0), 0, 4));
        return en ? englisch[i] : deutsch[i];
    }
    // A kind that is not handled here gives an empty text rather than an error.
    default: return {};
    }
}
