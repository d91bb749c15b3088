/*
 * Derives a pack's energy and, from it, its energy density, and formats both; header and cell
 * texts are forwarded.
 */
#include "core/energie.h"

#include "core/ergebnis.h"
#include "core/zahlen.h"

const std::string energieKopf(spaltenTitel[spalteEnergie].deutsch);
const std::string energiedichteKopf(spaltenTitel[spalteEnergiedichte].deutsch);

double energie(const zelle& pack)
{
    // Volts times mAh give mWh, hence the 1000: 11.1 V and 5000 mAh make 55.5 Wh.
    return static_cast<double>(pack.getSpannung()) * static_cast<double>(pack.getKapazitaet()) / 1000.0;
}

std::optional<double> energiedichte(const zelle& pack)
{
    const double gewicht = pack.getGewicht();
    if (gewicht == 0) return std::nullopt;
    // Weight is in grams, so 1000 turns Wh/g into Wh/kg: 55.5 Wh at 400 g give 138.75.
    return energie(pack) / gewicht * 1000.0;
}

std::string energieText(const zelle& pack, char dezimaltrenner)
{
    return FloatToStrF(energie(pack), 1, dezimaltrenner);
}

std::string energiedichteText(const zelle& pack, char dezimaltrenner)
{
    const auto wert = energiedichte(pack);
    // Tests for presence, not value: a density of 0 still prints as a number.
    return wert ? FloatToStrF(*wert, 1, dezimaltrenner) : std::string();
}

const std::string& kopfText(int spalte) { return spaltenKopf(spalte, Sprache::deutsch); }

std::string vergleichsText(const PackAnsicht& ansicht, int zeile, int spalte, char dezimaltrenner)
{
    return ansicht.text(zeile, spalte, dezimaltrenner);
}
