/*
 * Formats the result of a fit for output, as a one-row table and as a CSV series. Both go through
 * lernZahl, which rounds before it prints, and lernRi picks the number of places that gives four
 * significant digits. The table has fixed tabs and decimal points, while the series follows the
 * decimal mark it is given.
 */
#include "core/flug/lernausgabe.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/text/csvfeld.h"
#include "core/text/meldung.h"
#include "core/text/text1252.h"

std::string lernZahl(double wert, int stellen, char dezimaltrenner)
{
    const double faktor = std::pow(10.0, stellen);
    double gerundet = std::round(wert * faktor) / faktor;  // std::round: half away from zero
    gerundet += 0.0;                                          // never "-0.0": -0 + 0 is +0
    char puffer[64];
    // to_chars writes a point whatever the locale, so the replacement below is the one place that
    // sets the decimal mark.
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, gerundet, std::chars_format::fixed, stellen);
    std::string text(puffer, r.ptr);
    std::replace(text.begin(), text.end(), '.', dezimaltrenner);
    return text;
}

std::string lernRi(double ohm, char dezimaltrenner)
{
    // The negated test also catches NaN; log10 below needs a positive value.
    if (!(ohm > 0)) return lernZahl(0, 3, dezimaltrenner);
    // 0.016 has a floored logarithm of -2, so it gets 5 places: 0.01600. 12.5 has 1 and gets 2:
    // 12.50.
    int stellen = 3 - static_cast<int>(std::floor(std::log10(ohm)));
    // Rounding may carry into one more digit (0.099996 -> 0.1000).
    if (std::round(ohm * std::pow(10.0, stellen)) >= 10000) --stellen;
    // From 10000 ohms up the count would be negative, so the value is printed whole.
    return lernZahl(ohm, std::max(0, stellen), dezimaltrenner);
}

std::string lernTabelle(const LernErgebnis& e, const std::string& name1252, const std::string& schaltung,
                        Sprache sprache)
{
    const std::string t = "\t";
    return meldungsText(Meldung::von(MeldungsArt::lernKopf), sprache) + "\n" + cp1252ZuUtf8(name1252) + t +
           schaltung + t + lernRi(e.werte.ri, '.') + t + lernZahl(e.werte.kapazitaet, 0, '.') + t +
           lernZahl(e.werte.start, 1, '.') + t + lernZahl(e.fehlerVorher, 1, '.') + t +
           lernZahl(e.fehlerNachher, 1, '.') + t + std::to_string(e.zeilen) + t +
           meldungsText(Meldung::von(e.kapazitaetBestimmt ? MeldungsArt::lernJa : MeldungsArt::lernNein), sprache) +
           "\n";
}

std::string lernVerlaufCsv(const std::vector<LernPunkt>& punkte, char dezimaltrenner, Sprache sprache)
{
    const char tr = csvFeldtrenner(dezimaltrenner);
    // The separator travels among the message's numbers, as its character code.
    std::string aus = "\xEF\xBB\xBF" + meldungsText({MeldungsArt::lernVerlaufKopf, {}, {tr}, {}}, sprache) + "\r\n";
    for (const LernPunkt& p : punkte) {
        aus += lernZahl(p.t, 3, dezimaltrenner) + tr + lernZahl(p.gemessen, 3, dezimaltrenner) + tr +
               lernZahl(p.vorher, 3, dezimaltrenner) + tr + lernZahl(p.nachher, 3, dezimaltrenner) + tr +
               lernZahl(p.strom, 2, dezimaltrenner) + "\r\n";
    }
    return aus;
}
