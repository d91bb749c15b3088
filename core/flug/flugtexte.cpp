/*
 * Puts the limit that ended a flight into words, as a bare name or as a tooltip with threshold and
 * time. Both functions return an empty string when no limit is set; otherwise they pass the
 * limit's enum value as a number to the message table, and in1252 converts the finished text.
 */
#include "core/flug/flugtexte.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/text/meldung.h"
#include "core/text/text1252.h"
#include "core/text/zahlen.h"

namespace {

// Code page 1252, as the grid's texts are.
std::string in1252(const Meldung& m, Sprache sprache)
{
    std::string utf8 = meldungsText(m, sprache);
    // Text that does not convert goes out as UTF-8 rather than being lost.
    if (auto cp = utf8ZuCp1252(utf8)) return std::move(*cp);
    return utf8;
}

// A voltage per cell with two places (cut-offs differ by hundredths).
std::string zweiStellen(double wert, char dezimaltrenner)
{
    // Rounding to whole hundredths first lets the carry reach the volts: 2.999 gives n = 300 and
    // "3.00". The test n != 0 below keeps -0.001 from showing as "-0.00".
    const auto n = static_cast<long long>(std::llround(std::fabs(wert) * 100.0));
    std::string rest = std::to_string(n % 100);
    if (rest.size() < 2) rest.insert(rest.begin(), '0');
    return (wert < 0 && n != 0 ? "-" : "") + std::to_string(n / 100) + dezimaltrenner + rest;
}

}  // namespace

std::string grenzeText(const FlugErgebnis& e, Sprache sprache)
{
    if (!e.grenze) return {};
    return in1252({MeldungsArt::flugGrenze, {}, {static_cast<long long>(*e.grenze)}, {}}, sprache);
}

std::string grenzeTooltip(const FlugErgebnis& e, Sprache sprache, char dezimaltrenner)
{
    if (!e.grenze) return {};
    std::string schwelle;
    switch (*e.grenze) {
    case FlugGrenze::spannung: schwelle = zweiStellen(e.grenzWert, dezimaltrenner); break;
    // Capacity passes an empty threshold to the message.
    case FlugGrenze::kapazitaet: break;
    case FlugGrenze::temperatur:
    case FlugGrenze::strom: schwelle = packZahl(e.grenzWert, dezimaltrenner); break;
    }
    const std::string minuten = packZahl(e.grenzZeit / 60.0, dezimaltrenner);
    return in1252({MeldungsArt::flugGrenzeNach, {schwelle, minuten}, {static_cast<long long>(*e.grenze)}, {}}, sprache);
}
