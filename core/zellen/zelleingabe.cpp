/*
 * Turns the texts of an input form into one zelle, field by field, and stops at the first that is
 * empty, does not convert or is negative. The order matters: a current may be given as a C-rate,
 * which needs the capacity read before it. The converters replace the errors of the number helpers
 * with messages that quote the text as typed, and feldPruefen wraps those with the name of the
 * field.
 */
#include "core/zellen/zelleingabe.h"

#include <array>

#include "core/zellen/einheiten.h"
#include "core/text/fehler.h"
#include "core/text/text1252.h"
#include "core/zellen/zelldatei.h"
#include "core/text/zahlen_lesen.h"

float gleitkommaFeld(const std::string& text)
{
    const std::string punkt = kommaZuPunkt(text);
    // Tested first because strtodSingle also takes a text that merely starts with a number:
    // "12abc" would pass as 12. The error quotes the text before the comma was replaced.
    if (!istGanzeZahl(punkt)) throw Fehler(Meldung::mit1252(MeldungsArt::keinGleitkomma, text));
    try {
        return strtodSingle(punkt);
    } catch (const Fehler&) {
        throw Fehler(Meldung::mit1252(MeldungsArt::keinGleitkomma, text));
    }
}

// Takes amperes or a C-rate, which is a multiple of the capacity: a rate of 2 at 3000 mAh means 6
// A. Without a C-rate the text is read like any other decimal field and the capacity plays no
// part.
float stromFeld(const std::string& text, std::int32_t kapazitaetMah)
{
    const std::optional<std::string> rate = cRateZahl(kommaZuPunkt(text));
    if (!rate) return gleitkommaFeld(text);
    if (!istGanzeZahl(*rate)) throw Fehler(Meldung::mit1252(MeldungsArt::keinGleitkomma, text));
    const double wert = strtodC(*rate);
    // Returning before the conversion makes a negative rate count as negative even when the
    // capacity is 0, instead of being reported as a rate without capacity.
    if (wert < 0) return static_cast<float>(wert);  // refused as negative by the caller
    const std::optional<float> strom = stromAusCRate(wert, kapazitaetMah);
    if (!strom) {
        // With a usable capacity the rate itself is to blame. A capacity of 0 does get this far,
        // as feldPruefen refuses only values below 0, and then the other message applies.
        if (kapazitaetMah > 0) throw Fehler(Meldung::mit1252(MeldungsArt::keinGleitkomma, text));
        throw Fehler(Meldung::mit1252(MeldungsArt::cRateOhneKapazitaet, text));
    }
    return *strom;
}

namespace {

std::int32_t ganzzahlFeld(const std::string& text)
{
    try {
        return StrToInt(kommaZuPunkt(text));
    } catch (const Fehler&) {
        throw Fehler(Meldung::mit1252(MeldungsArt::keinInteger, text));
    }
}

}  // namespace

const std::string& feldName(int feld)
{
    // Code page 1252 bytes, written as escapes so that the encoding of the source does not matter.
    // An escape runs on over hex digits, so a letter from a to f right after one would be
    // swallowed.
    static const std::array<std::string, 10> namen = {"Name",
                                                      "Gewicht [g]",
                                                      "Leerlauf-Spannung [V]",
                                                      "Kapazit\xE4t [mAh]",
                                                      "Innenwiderstand [Ohm]",
                                                      "Strom maximal [A]",
                                                      "Spitzenstrom (kurzzeitig) [A]",
                                                      "Preis [\x80]",
                                                      "Anbieter",
                                                      "Zellentyp"};
    static const std::string keiner;
    if (feld < 0 || feld >= static_cast<int>(namen.size())) return keiner;
    return namen[static_cast<std::size_t>(feld)];
}

FeldPruefung feldPruefen(const FeldTexte& t)
{
    FeldPruefung p;
    zelle z;
    for (int feld = 0; feld < static_cast<int>(t.size()); ++feld) {
        const std::string& text = t[static_cast<std::size_t>(feld)];
        if (text.empty()) {
            // An empty field is told apart by what stays unset: feld names it, but there is no
            // message.
            p.feld = feld;
            return p;
        }
        // The number the field holds, once converted; negative ones are refused.
        double zahl = 0;
        try {
            switch (feld) {
            case 0: z.setName(zelltextAus1252(text).text); break;
            case 1: z.setGewicht(gleitkommaFeld(text)); zahl = z.getGewicht(); break;
            case 2: z.setSpannung(gleitkommaFeld(text)); zahl = z.getSpannung(); break;
            case 3: z.setKapazitaet(ganzzahlFeld(text)); zahl = z.getKapazitaet(); break;
            case 4: z.setRi(gleitkommaFeld(text)); zahl = z.getRi(); break;
            // Field 3 has already been stored by now, so getKapazitaet gives the entered capacity
            // and not the default 0.
            case 5: z.setMaxStromDauer(stromFeld(text, z.getKapazitaet())); zahl = z.getMaxStromDauer(); break;
            case 6: z.setMaxStromKurz(stromFeld(text, z.getKapazitaet())); zahl = z.getMaxStromKurz(); break;
            case 7: z.setPreis(gleitkommaFeld(text)); zahl = z.getPreis(); break;
            case 8: z.setAnbieter(zelltextAus1252(text).text); break;
            default: z.setAkkutyp(zelltextAus1252(text).text); break;
            }
        } catch (const Fehler& f) {
            p.feld = feld;
            p.plattform = f.meldung();
            p.meldung = deutsch1252({MeldungsArt::feldUngueltig, {cp1252ZuUtf8(feldName(feld))}, {}, {f.meldung()}});
            return p;
        }
        if (zahl < 0) {
            p.feld = feld;
            p.negativ = true;
            p.meldung = deutsch1252(Meldung::mit1252(MeldungsArt::feldNegativ, feldName(feld)));
            return p;
        }
    }
    p.ergebnis = std::move(z);
    return p;
}
