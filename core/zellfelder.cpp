/*
 * Maps the headers of a cell table to field numbers by name and refuses a column whose bracketed
 * unit differs from the one the field is stored in. zellFeldZuKopf finds the name through kopfForm
 * and kopfNamen, then asks einheitPasst about the untouched header, because the normalised name no
 * longer carries the unit. No conversion takes place here. The tables are indexed by field number
 * and share the field order with fehlendeFelder and zellKoepfe.
 */
#include "core/zellfelder.h"

#include <algorithm>

#include "core/kopfform.h"

namespace {

// UTF-8 texts in field order. Each of them must pass zellFeldZuKopf with its own index, so that an
// exported table can be read back; a changed label needs its normalised form in kopfNamen.
const std::array<std::string, zellFelder> koepfeDeutsch = {
    "Name", "Gewicht [g]", "Leerlauf-Spannung [V]", "Kapazit\xC3\xA4t [mAh]", "Innenwiderstand [Ohm]",
    "Strom maximal [A]", "Spitzenstrom (kurzzeitig) [A]", "Preis [\xE2\x82\xAC]", "Anbieter", "Zellentyp"};
const std::array<std::string, zellFelder> koepfeEnglisch = {
    "Name", "Weight [g]", "Open-circuit voltage [V]", "Capacity [mAh]", "Internal resistance [Ohm]",
    "Maximum current [A]", "Peak current (short) [A]", "Price [\xE2\x82\xAC]", "Supplier", "Cell type"};
// Header names in their kopfForm, per field.
const std::array<std::vector<std::string_view>, zellFelder> kopfNamen = {{
    {"name", "bezeichnung", "cell", "zelle", "zellname", "cellname"},
    {"gewicht", "masse", "weight", "mass"},
    {"leerlaufspannung", "spannung", "u", "voltage", "nominalvoltage", "v", "opencircuitvoltage", "nennspannung"},
    {"kapazitaet", "capacity"},
    {"innenwiderstand", "ri", "internalresistance", "ir"},
    {"strommaximal", "dauerstrom", "idauer", "continuouscurrent", "maxcurrent", "maximumcurrent", "maxstrom",
     "strommax", "icont"},
    {"spitzenstromkurzzeitig", "spitzenstrom", "ikurz", "peakcurrent", "burstcurrent", "ipeak"},
    {"preis", "price"},
    {"anbieter", "haendler", "supplier", "vendor", "shop"},
    {"zellentyp", "typ", "type", "chemistry", "celltype", "akkutyp"},
}};

// Units a header may name in brackets, lower case without blanks; UTF-8.
constexpr std::array<std::string_view, 21> bekannteEinheiten = {
    "g",   "kg", "mg", "oz",   "lb", "v",  "mv",           "kv",          "mah",          "ah", "wh",
    "ohm", "mohm", "kohm", "\xCE\xA9", "m\xCE\xA9", "\xCF\x89", "m\xCF\x89", "a", "ma", "ka"};

// The units the cell file keeps each number field in.
const std::array<std::vector<std::string_view>, zellFelder> feldEinheiten = {{
    {},
    {"g"},
    {"v"},
    {"mah"},
    {"ohm", "\xCE\xA9", "\xCF\x89"},
    {"a"},
    {"a"},
    {},
    {},
    {},
}};

// Whether the header names no unit, or the one the field is kept in: a
// column "Ri [mOhm]" or "Gewicht (kg)" would otherwise go in a thousand
// times too large or too small without a word.
bool einheitPasst(std::string_view kopf, int feld)
{
    // Collects the content of the outermost bracket, without blanks and in lower case, so "[ mAh
    // ]" is compared as "mah".
    std::string inhalt;
    int klammer = 0;
    // An unknown text is a remark and passes, such as "kurzzeitig". A known unit has to be in the
    // list of the field: "kg" fails for field 1, which holds "g", and a field with an empty list
    // refuses each known unit.
    const auto pruefen = [&] {
        const bool bekannt =
            std::find(bekannteEinheiten.begin(), bekannteEinheiten.end(), inhalt) != bekannteEinheiten.end();
        const auto& passend = feldEinheiten[static_cast<std::size_t>(feld)];
        return !bekannt || std::find(passend.begin(), passend.end(), inhalt) != passend.end();
    };
    for (const char zeichen : kopf) {
        const auto c = static_cast<unsigned char>(zeichen);
        if (c == '[' || c == '(' || c == '{') {
            if (klammer++ == 0) inhalt.clear();
        } else if (c == ']' || c == ')' || c == '}') {
            // Each bracket is checked as it closes and one bad unit is enough to refuse. A bracket
            // that is never closed is not checked.
            if (klammer > 0 && --klammer == 0 && !pruefen()) return false;
        } else if (klammer > 0 && c != ' ' && c != '\t') {
            // ASCII capitals alone are folded. The bytes of other UTF-8 characters stay as they
            // are, so that they match the entries of the tables byte for byte.
            inhalt += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : zeichen;
        }
    }
    return true;
}

}  // namespace

const std::array<std::string, zellFelder>& zellKoepfe(Sprache sprache)
{
    return sprache == Sprache::deutsch ? koepfeDeutsch : koepfeEnglisch;
}

// Returns keinFeld for an empty name, an unknown name and a unit that does not fit; the caller
// cannot tell these apart.
int zellFeldZuKopf(std::string_view kopf)
{
    const std::string n = kopfForm(kopf, Einheit::weglassen);
    if (n.empty()) return keinFeld;
    for (int f = 0; f < zellFelder; ++f) {
        const auto& namen = kopfNamen[static_cast<std::size_t>(f)];
        // The first field with the name settles the result. If its unit does not fit, the search
        // does not go on to later fields.
        if (std::find(namen.begin(), namen.end(), n) != namen.end()) return einheitPasst(kopf, f) ? f : keinFeld;
    }
    return keinFeld;
}

// Works on a whole mapping, one entry per column. Columns with keinFeld and fields mapped twice
// have no influence, and the result is in ascending order.
std::vector<int> fehlendeFelder(const std::vector<int>& zuordnung)
{
    std::vector<int> aus;
    for (int f = 0; f < zellFelder; ++f) {
        if (std::find(zuordnung.begin(), zuordnung.end(), f) == zuordnung.end()) aus.push_back(f);
    }
    return aus;
}

