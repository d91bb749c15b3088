/*
 * Calculates the pack quantities and hands them out by column number. packWert is the centre: it
 * looks flight columns up in the given Fluege and sends the other columns to the single functions.
 * packWertText formats what packWert returns, apart from Grenze, whose name it fetches itself. A
 * missing value travels as std::nullopt and ends as an empty text.
 */
#include "core/tabelle/packwerte.h"

#include <cmath>

#include "core/flug/fluege.h"
#include "core/flug/flug.h"
#include "core/flug/flugtexte.h"
#include "core/tabelle/flugwerte.h"
#include "core/text/zahlen.h"

namespace {

double strom(std::int32_t maxStrom) { return static_cast<double>(maxStrom); }

double ulast(const zelle& pack, std::int32_t maxStrom)
{
    // The voltage left under load: 14.8 V at 20 A through 0.05 ohm gives 14.8 - 1.0 = 13.8. Both
    // factors are widened first, so the product is formed in double.
    return static_cast<double>(pack.getSpannung()) - strom(maxStrom) * static_cast<double>(pack.getRi());
}

std::optional<double> endlich(double wert)
{
    // Catches infinity and NaN, which would otherwise reach sorting and comparison; a NaN there
    // breaks the ordering.
    if (!std::isfinite(wert)) return std::nullopt;
    return wert;
}

}  // namespace

double energie(const zelle& pack)
{
    // The division by 1000 turns mWh into Wh: 14.8 V x 5000 mAh gives 74 Wh.
    return static_cast<double>(pack.getSpannung()) * static_cast<double>(pack.getKapazitaet()) / 1000.0;
}

std::optional<double> energiedichte(const zelle& pack)
{
    const double gewicht = pack.getGewicht();
    if (gewicht == 0) return std::nullopt;
    // Weight is in grams, hence the factor 1000: 74 Wh at 400 g gives 185 Wh/kg.
    return energie(pack) / gewicht * 1000.0;
}

double leistung(const zelle& pack, std::int32_t maxStrom) { return ulast(pack, maxStrom) * strom(maxStrom); }

double verlust(const zelle& pack, std::int32_t maxStrom)
{
    const double i = strom(maxStrom);
    return i * i * static_cast<double>(pack.getRi());
}

std::optional<double> wirkungsgrad(const zelle& pack, std::int32_t maxStrom)
{
    const double u = pack.getSpannung();
    if (u == 0) return std::nullopt;
    return endlich(ulast(pack, maxStrom) / u * 100.0);
}

std::optional<double> erwaermung(const zelle& pack, std::int32_t maxStrom, const Annahmen& annahmen)
{
    double gramm = pack.getGewicht();
    double ri = pack.getRi();
    if (annahmen.packAnnahmen()) {
        // The circuit text is read just when an assumption is set, so an unreadable one costs the
        // value in that case alone.
        const auto sp = schaltungLesen(pack.schaltungRef());
        if (!sp) return std::nullopt;
        // The extra weight counts once per cell: 4s2p with 5 g each takes 8 x 5 = 40 g off.
        gramm -= static_cast<double>(sp->first) * static_cast<double>(sp->second) * annahmen.zusatzGewichtGramm;
        // The connections heat themselves, not the cells.
        ri -= static_cast<double>(sp->first - 1) * annahmen.verbindungMilliohm / 1000.0;
    }
    const double c = annahmen.waerme.fuer(pack.akkutypRef());
    const double nenner = gramm / 1000.0 * c;
    if (nenner == 0) return std::nullopt;
    return endlich(strom(maxStrom) * ri * static_cast<double>(pack.getKapazitaet()) * 3.6 / nenner);
}

std::optional<double> reserve(const zelle& pack, std::int32_t maxStrom)
{
    if (maxStrom == 0) return std::nullopt;
    // A pack good for 30 A at a required 20 A has 50 % in reserve; one below the required current
    // comes out negative.
    return endlich((static_cast<double>(pack.getMaxStromDauer()) / strom(maxStrom) - 1.0) * 100.0);
}

std::optional<double> packWert(const zelle& pack, int spalte, std::int32_t maxStrom, const Annahmen& annahmen,
                               const Fluege* fluege)
{
    if (istFlugSpalte(spalte)) {
        const FlugErgebnis* e = fluege ? fluege->fuer(pack) : nullptr;
        return e ? flugWert(*e, spalte) : std::nullopt;
    }
    switch (spalte) {
    case spalteEnergie: return energie(pack);
    case spalteEnergiedichte: return energiedichte(pack);
    case spalteLeistung: return endlich(leistung(pack, maxStrom));
    case spalteVerlust: return endlich(verlust(pack, maxStrom));
    case spalteWirkungsgrad: return wirkungsgrad(pack, maxStrom);
    case spalteErwaermung: return erwaermung(pack, maxStrom, annahmen);
    case spalteReserve: return reserve(pack, maxStrom);
    default: return std::nullopt;
    }
}

std::string packWertText(const zelle& pack, int spalte, std::int32_t maxStrom, const Annahmen& annahmen,
                         char dezimaltrenner, const Fluege* fluege, Sprache sprache)
{
    // Grenze is handled before packWert, which would return its place in the list and print as a
    // number.
    if (spalte == spalteGrenze) {
        const FlugErgebnis* e = fluege ? fluege->fuer(pack) : nullptr;
        return e ? grenzeText(*e, sprache) : std::string();
    }
    const auto wert = packWert(pack, spalte, maxStrom, annahmen, fluege);
    return wert ? packZahl(*wert, dezimaltrenner) : std::string();
}
