/*
 * Recognises unit words, tells which units a field may take, and converts numbers to the unit the
 * cell file keeps. Words are first brought to one form by einheitForm and then looked up in the
 * tables, whose entries must therefore be in that form: lower case, without blanks or full stops,
 * with U+03A9 for ohm. The field's choice from einheitenFuer decides whether a known unit fits.
 * C-rates stand apart, because turning them into a current also needs the cell's capacity.
 */
#include "core/zellen/einheiten.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>


namespace {

// Lower case ASCII, blanks dropped; "Ω" and "ω" both stay as UTF-8.
std::string einheitForm(std::string_view text)
{
    std::string aus;
    for (const char zeichen : text) {
        const auto c = static_cast<unsigned char>(zeichen);
        if (c == ' ' || c == '\t' || c == '.') continue;
        // Only ASCII letters are changed, so the bytes of a UTF-8 character pass through whole.
        // "Amp." becomes "amp" and "m Ohm" becomes "mohm".
        aus += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : zeichen;
    }
    // "Ω" (U+03A9), "ω" (U+03C9) and the ohm sign (U+2126) are one unit.
    for (const std::string_view omega : {std::string_view("\xCF\x89"), std::string_view("\xE2\x84\xA6")}) {
        // The loop ends because the replacement contains neither of the two sequences searched
        // for.
        for (std::size_t p = aus.find(omega); p != std::string::npos; p = aus.find(omega))
            aus.replace(p, omega.size(), "\xCE\xA9");
    }
    return aus;
}

// A spelling and the unit it stands for.
using EinheitenWort = std::pair<std::string_view, FeldEinheit>;

// The spellings of the units a field can take.
constexpr std::array<EinheitenWort, 19> einheitenWoerter = {{
    {"g", FeldEinheit::gramm},
    {"gramm", FeldEinheit::gramm},
    {"gram", FeldEinheit::gramm},
    {"grams", FeldEinheit::gramm},
    {"kg", FeldEinheit::kilogramm},
    {"mah", FeldEinheit::mah},
    {"ah", FeldEinheit::ah},
    {"ohm", FeldEinheit::ohm},
    {"\xCE\xA9", FeldEinheit::ohm},
    {"mohm", FeldEinheit::milliohm},
    {"milliohm", FeldEinheit::milliohm},
    {"m\xCE\xA9", FeldEinheit::milliohm},
    {"a", FeldEinheit::ampere},
    {"amp", FeldEinheit::ampere},
    {"amps", FeldEinheit::ampere},
    {"ampere", FeldEinheit::ampere},
    {"c", FeldEinheit::cRate},
    {"crate", FeldEinheit::cRate},
    {"c-rate", FeldEinheit::cRate},
}};

// Units no field is converted from; a header naming one for a field names
// no field, so that no figure goes in a thousand times off.
constexpr std::array<std::string_view, 11> fremdeEinheiten = {
    "mg", "oz", "lb", "mv", "kv", "wh", "mwh", "kohm", "k\xCE\xA9", "ma", "ka"};

// The currency of the price (the cell file keeps whatever was typed).
constexpr std::array<std::string_view, 3> waehrungen = {"\xE2\x82\xAC", "eur", "euro"};

}  // namespace

const std::vector<FeldEinheit>& einheitenFuer(int feld)
{
    // The lists are static because references to them are returned. The first entry of each must
    // be the unit the cell file keeps, since grundeinheit takes it from there.
    static const std::vector<FeldEinheit> keine;
    static const std::vector<FeldEinheit> gewicht = {FeldEinheit::gramm, FeldEinheit::kilogramm};
    static const std::vector<FeldEinheit> kapazitaet = {FeldEinheit::mah, FeldEinheit::ah};
    static const std::vector<FeldEinheit> ri = {FeldEinheit::ohm, FeldEinheit::milliohm};
    static const std::vector<FeldEinheit> strom = {FeldEinheit::ampere, FeldEinheit::cRate};
    switch (feld) {
    case 1: return gewicht;
    case 3: return kapazitaet;
    case 4: return ri;
    case 5:
    case 6: return strom;
    default: return keine;
    }
}

FeldEinheit grundeinheit(int feld)
{
    const auto& wahl = einheitenFuer(feld);
    return wahl.empty() ? FeldEinheit::keine : wahl.front();
}

std::string_view einheitName(FeldEinheit einheit)
{
    switch (einheit) {
    case FeldEinheit::keine: return "";
    case FeldEinheit::gramm: return "g";
    case FeldEinheit::kilogramm: return "kg";
    case FeldEinheit::mah: return "mAh";
    case FeldEinheit::ah: return "Ah";
    case FeldEinheit::ohm: return "\xCE\xA9";
    case FeldEinheit::milliohm: return "m\xCE\xA9";
    case FeldEinheit::ampere: return "A";
    case FeldEinheit::cRate: return "C";
    }
    return "";
}

bool istEinheitenwort(std::string_view text)
{
    const std::string n = einheitForm(text);
    // Text of blanks and full stops alone is empty in this form and is no unit.
    if (n.empty()) return false;
    const bool bekannt = std::any_of(einheitenWoerter.begin(), einheitenWoerter.end(),
                                     [&](const EinheitenWort& w) { return w.first == n; });
    // Volt and the currencies are tested separately, because no FeldEinheit stands for them and
    // they are not in einheitenWoerter.
    return bekannt || n == "v" || std::find(fremdeEinheiten.begin(), fremdeEinheiten.end(), n) != fremdeEinheiten.end() ||
           std::find(waehrungen.begin(), waehrungen.end(), n) != waehrungen.end();
}

EinheitImKopf einheitAusText(std::string_view text, int feld)
{
    const std::string n = einheitForm(text);
    const auto wort = std::find_if(einheitenWoerter.begin(), einheitenWoerter.end(),
                                   [&](const EinheitenWort& w) { return w.first == n; });
    // A known unit is still refused if it belongs to another field: "mAh" fits field 3 but is
    // fremd for field 4.
    if (wort != einheitenWoerter.end()) {
        const auto& wahl = einheitenFuer(feld);
        if (std::find(wahl.begin(), wahl.end(), wort->second) != wahl.end()) return {KopfEinheit::passend, wort->second};
        return {KopfEinheit::fremd, FeldEinheit::keine};
    }
    // Here passend comes with FeldEinheit::keine: the unit fits, but the field has no choice of
    // units and nothing is converted. The price below works the same way.
    if (n == "v") return {feld == 2 ? KopfEinheit::passend : KopfEinheit::fremd, FeldEinheit::keine};
    if (std::find(waehrungen.begin(), waehrungen.end(), n) != waehrungen.end())
        return {feld == 7 ? KopfEinheit::passend : KopfEinheit::fremd, FeldEinheit::keine};
    if (std::find(fremdeEinheiten.begin(), fremdeEinheiten.end(), n) != fremdeEinheiten.end())
        return {KopfEinheit::fremd, FeldEinheit::keine};
    return {};
}

std::optional<std::string> cRateZahl(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty() || (text.back() != 'C' && text.back() != 'c')) return std::nullopt;
    text.remove_suffix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // Only the last character before the C is checked, so a word like "LiC" is refused, but the
    // caller must still parse the returned text as a number.
    if (text.empty() || text.back() < '0' || text.back() > '9') return std::nullopt;
    return std::string(text);
}

std::optional<float> stromAusCRate(double rate, std::int32_t kapazitaetMah)
{
    if (kapazitaetMah <= 0) return std::nullopt;
    // One rounding, from the exact product in long double to the single.
    const long double strom = static_cast<long double>(rate) * kapazitaetMah / 1000.0L;
    // 45 C at 2200 mAh gives 99 A. The range is tested before the cast, because converting a value
    // beyond the range of float is undefined behaviour.
    if (!std::isfinite(strom) || std::fabs(strom) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(static_cast<double>(strom));
}

double inGrundeinheit(double wert, FeldEinheit einheit)
{
    switch (einheit) {
    case FeldEinheit::kilogramm:
    // 2.2 Ah becomes 2200 mAh, and 0.15 kg becomes 150 g.
    case FeldEinheit::ah: return wert * 1000.0;
    // Dividing by 1000 rounds once; multiplying by 0.001, which has no exact binary form, would
    // bring in a second error.
    case FeldEinheit::milliohm: return wert / 1000.0;
    // A C-rate also comes back unchanged, so it must go through stromAusCRate to become amperes.
    default: return wert;
    }
}

bool einheitVerdaechtig(int feld, FeldEinheit einheit, double wert)
{
    // Both limits are exclusive: exactly 1 raises no suspicion in either field, nor does a weight
    // of 0.
    if (feld == 4 && einheit == FeldEinheit::ohm) return wert > 1.0;
    if (feld == 1 && einheit == FeldEinheit::gramm) return wert > 0.0 && wert < 1.0;
    return false;
}

std::string zahlKurz(double wert)
{
    // The shortest form of a double takes at most 24 characters, so the buffer is large enough.
    // to_chars ignores the locale and always writes a full stop.
    std::array<char, 32> puffer{};
    const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert);
    return fehler == std::errc() ? std::string(puffer.data(), ende) : std::string("0");
}
