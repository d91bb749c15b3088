/*
 * Words the messages about a flight log in German or English and supplies the number formats they
 * share. The message carries whole numbers, with currents and voltages in tenths and times in
 * seconds, and each kind gives every position its own meaning. The main switch builds most kinds
 * directly and hands skipped rows to a second switch on the reason. Absent entries read as 0 or
 * empty text, so a short message still renders.
 */
#include "core/meldung_protokoll.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace {

const std::string auf = "\xE2\x80\x9E";
const std::string zu = "\xE2\x80\x9C";
const std::string strich = "\xE2\x80\x93";
const std::string durchmesser = "\xC3\x98";

long long zahl(const Meldung& m, std::size_t i) { return i < m.zahlen.size() ? m.zahlen[i] : 0; }

std::string text(const Meldung& m, std::size_t i) { return i < m.texte.size() ? m.texte[i] : std::string(); }

// The German closing quote is the same character as the English opening one, so the two pairs must
// not be mixed.
std::string zitiert(const std::string& t, bool en) { return en ? "\xE2\x80\x9C" + t + "\xE2\x80\x9D" : auf + t + zu; }

// A decimal number written with a point, in the language's form.
std::string dezimal(std::string t, bool en)
{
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
    // A code outside 0 to 3 falls back to the first name, time, which keeps the index inside both
    // arrays.
    const auto i = static_cast<std::size_t>(g >= 0 && g < 4 ? g : 0);
    return std::string(en ? englisch[i] : deutsch[i]);
}

std::string uebersprungen(const Meldung& m, bool en)
{
    // Number 0 is the line, 1 the reason and 2 the quantity; text 0 is the offending value and
    // text 1 the median it was compared with.
    const std::string zeile = (en ? "Line " : "Zeile ") + std::to_string(zahl(m, 0)) + ": ";
    const std::string was = groesse(zahl(m, 2), en);
    switch (static_cast<ProtokollGrund>(zahl(m, 1))) {
    case ProtokollGrund::keineZahl:
        return zeile + was + " " + zitiert(text(m, 0), en) + (en ? " is not a number" : " ist keine Zahl");
    case ProtokollGrund::leer: return zeile + (en ? "no " + was : "kein Wert f\xC3\xBCr " + was);
    case ProtokollGrund::ohneSpannung: {
        std::string s = zeile + (en ? "no voltage between 0.5 and 1000 V" : "keine Spannung zwischen 0,5 und 1000 V");
        // The value is added in brackets just when the message has one.
        if (!text(m, 0).empty()) s += " (" + zitiert(text(m, 0), en) + ")";
        return s;
    }
    case ProtokollGrund::ueber1000:
        return zeile + was + " " + dezimal(text(m, 0), en) + (en ? " A above 1000 A" : " A \xC3\xBC" "ber 1000 A");
    case ProtokollGrund::ueberMedian:
        return zeile + was + " " + dezimal(text(m, 0), en) +
               (en ? " A above 20 times the flight's median (" : " A \xC3\xBC" "ber dem 20-Fachen des Medians des Flugs (") +
               dezimal(text(m, 1), en) + " A)";
    }
    // Reached when number 1 matches none of the reasons; the line prefix is then all that is left
    // to say.
    return zeile;
}

std::string uhrzeit(long long s)
{
    // The remainder keeps the sign of s, so a negative time needs a day added: -1 becomes 86399
    // and prints 23:59:59. A time past midnight wraps: 93784 becomes 7384 and prints 2:03:04.
    s %= 86400;
    if (s < 0) s += 86400;
    std::string aus = std::to_string(s / 3600) + ":";
    const long long m = s / 60 % 60;
    const long long r = s % 60;
    return aus + (m < 10 ? "0" : "") + std::to_string(m) + ":" + (r < 10 ? "0" : "") + std::to_string(r);
}

}  // namespace

std::string gruppiert(long long z, bool en)
{
    const bool minus = z < 0;
    std::string ziffern = std::to_string(minus ? -z : z);
    std::string aus;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        // A separator goes in wherever a multiple of three digits is still to come: for 1487 that
        // is before the 4, giving 1.487 or 1,487. The test on i keeps 100 from starting with one.
        if (i > 0 && (ziffern.size() - i) % 3 == 0) aus += en ? ',' : '.';
        aus += ziffern[i];
    }
    return (minus ? "-" : "") + aus;
}

std::string zehntel(long long z, bool en)
{
    const bool minus = z < 0;
    const long long b = minus ? -z : z;
    // The sign is written apart from the digits because -5 / 10 is 0 and would lose it; this way
    // -5 gives -0.5.
    return (minus ? "-" : "") + gruppiert(b / 10, en) + (en ? "." : ",") + std::to_string(b % 10);
}

std::string minutenSekunden(long long s)
{
    // Negative durations show as 0:00. Minutes do not roll over into hours: 3725 gives 62:05.
    if (s < 0) s = 0;
    const long long r = s % 60;
    return std::to_string(s / 60) + ":" + (r < 10 ? "0" : "") + std::to_string(r);
}

std::optional<std::string> protokollMeldungsText(const Meldung& m, bool en)
{
    using A = MeldungsArt;
    switch (m.art) {
    case A::protokollUebersprungen: return uebersprungen(m, en);
    case A::protokollKeinFlug:
        return en ? "the log has no flight " + std::to_string(zahl(m, 0)) + " (flights: " + std::to_string(zahl(m, 1)) + ")"
                  : "das Protokoll hat keinen Flug " + std::to_string(zahl(m, 0)) + " (Fl\xC3\xBCge: " +
                        std::to_string(zahl(m, 1)) + ")";
    case A::protokollFlug: {
        // The numbers are the flight, its start as time of day, its length in seconds, the mean
        // current in tenths of an ampere and a flag for the chosen flight.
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
        // A negative number 3 means there is no power to show; 0 is still printed as 0 W. In
        // English, 822, 65, 312, 72, 1487 reads 13:42 min, current avg 6.5 A (peak 31.2 A), power
        // avg 72 W, 1,487 mAh.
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
        // Number 1 holds the suspected factor, 10 or -10; with other values the message ends
        // without a guess.
        if (zahl(m, 1) == 10) s += " " + strich + (en ? " voltage 10 times too high?" : " Spannung 10-mal zu hoch?");
        if (zahl(m, 1) == -10) s += " " + strich + (en ? " voltage 10 times too low?" : " Spannung 10-mal zu niedrig?");
        return s;
    }
    default: return std::nullopt;
    }
}
