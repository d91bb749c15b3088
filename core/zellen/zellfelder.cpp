/*
 * Turns the header line of a cell table into field numbers and units, and supplies the headers of
 * the export. einheitenImKopf first splits a header into its unit texts and the remaining name.
 * kopfErkennen then normalises that name with kopfForm, looks it up in kopfNamen and lets
 * einheitAusText judge each unit for the field found. kopfEinheit runs the same split for a field
 * that is already chosen. All tables are constant and indexed by field number, so their order must
 * stay that of the ten fields; fehlendeFelder tests a finished column mapping against the same
 * numbers.
 */
#include "core/zellen/zellfelder.h"

#include <algorithm>

#include "core/text/kopfform.h"

namespace {

// The position in the array is the field number, and the entry at the same index of kopfNamen has
// to accept the name. The bytes are UTF-8, unlike the code page 1252 of the dialog labels. A hex
// escape runs on over following hex digits, so a letter from a to f directly after one would need
// a split literal.
const std::array<std::string, zellFelder> koepfeDeutsch = {
    "Name", "Gewicht [g]", "Leerlauf-Spannung [V]", "Kapazit\xC3\xA4t [mAh]", "Innenwiderstand [Ohm]",
    "Strom maximal [A]", "Spitzenstrom (kurzzeitig) [A]", "Preis [\xE2\x82\xAC]", "Anbieter", "Zellentyp"};
const std::array<std::string, zellFelder> koepfeEnglisch = {
    "Name", "Weight [g]", "Open-circuit voltage [V]", "Capacity [mAh]", "Internal resistance [Ohm]",
    "Maximum current [A]", "Peak current (short) [A]", "Price [\xE2\x82\xAC]", "Supplier", "Cell type"};
// Header names in their kopfForm, per field: the export's own headers and the
// usual German and English spellings of builders' sheets. Units are checked
// apart (einheitAusText), so "Ri mOhm" and "Cont. current (A)" are "ri" and
// "contcurrent" here.
const std::array<std::vector<std::string_view>, zellFelder> kopfNamen = {{
    {"name", "bezeichnung", "cell", "zelle", "zellname", "cellname", "modell", "model", "typbezeichnung",
     "artikel", "zellbezeichnung"},
    {"gewicht", "masse", "weight", "mass", "zellgewicht", "cellweight", "gewichtprozelle", "weightpercell"},
    {"leerlaufspannung", "spannung", "u", "voltage", "nominalvoltage", "v", "opencircuitvoltage", "nennspannung",
     "zellspannung", "cellvoltage", "ruhespannung", "ocv", "nominalspannung"},
    {"kapazitaet", "capacity", "kap", "cap", "nennkapazitaet", "nominalcapacity", "ratedcapacity",
     "zellkapazitaet", "cellcapacity"},
    {"innenwiderstand", "ri", "internalresistance", "ir", "widerstand", "resistance", "dcir", "acir",
     "impedanz", "impedance", "innerresistance"},
    {"strommaximal", "dauerstrom", "idauer", "continuouscurrent", "maxcurrent", "maximumcurrent", "maxstrom",
     "strommax", "icont", "contcurrent", "cont", "continuous", "dauer", "maxdauerstrom", "dauerstrommax",
     "maxcontcurrent", "maxcontinuouscurrent", "continuousdischarge", "contdischarge",
     "continuousdischargecurrent", "contdischargecurrent", "maxcontinuousdischarge", "dauerentladestrom",
     "maxdauerentladestrom", "entladestrom", "maxentladestrom", "dischargecurrent", "maxdischargecurrent",
     "max", "imax", "maximalstrom", "crate", "contcrate", "continuouscrate", "dauercrate"},
    {"spitzenstromkurzzeitig", "spitzenstrom", "ikurz", "peakcurrent", "burstcurrent", "ipeak", "iburst", "peak",
     "burst", "spitze", "maxpeakcurrent", "maxburstcurrent", "peakdischarge", "burstdischarge",
     "peakdischargecurrent", "burstdischargecurrent", "spitzenentladestrom", "maxspitzenstrom",
     "spitzenstrommax", "impulsstrom", "pulsstrom", "kurzzeitstrom", "burstcrate", "peakcrate", "spitzencrate"},
    {"preis", "price", "kosten", "cost", "stueckpreis", "unitprice", "preisprozelle", "pricepercell"},
    {"anbieter", "haendler", "supplier", "vendor", "shop", "lieferant", "seller", "store", "bezugsquelle"},
    {"zellentyp", "typ", "type", "chemistry", "celltype", "akkutyp", "chemie", "zellchemie", "cellchemistry"},
}};

// The units a header names: the contents of each bracket, and a last word
// that is a unit ("Ri mOhm"). `rest` gets the header without that word.
std::vector<std::string> einheitenImKopf(std::string_view kopf, std::string& rest)
{
    // "Spitzenstrom (kurzzeitig) [A]" yields the two texts "kurzzeitig" and "A". Whether a text is
    // a unit at all is left to einheitAusText, so remarks in brackets are collected too.
    std::vector<std::string> aus;
    std::string inhalt;
    std::string draussen;
    // Nesting depth. The text is cleared at the outermost opening bracket and stored at its
    // closing one, so "(a(b))" gives the single text "ab". A closing bracket without an opening
    // one changes nothing, and a bracket left open yields no text.
    int klammer = 0;
    for (const char zeichen : kopf) {
        const auto c = static_cast<unsigned char>(zeichen);
        if (c == '[' || c == '(' || c == '{') {
            if (klammer++ == 0) inhalt.clear();
            draussen += zeichen;
        } else if (c == ']' || c == ')' || c == '}') {
            if (klammer > 0 && --klammer == 0) aus.push_back(inhalt);
            draussen += zeichen;
        } else if (klammer > 0) {
            inhalt += zeichen;
            draussen += zeichen;
        } else {
            draussen += zeichen;
        }
    }
    rest = draussen;
    // A last word outside brackets, after at least one other word.
    std::string_view t = draussen;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    // "Ri mOhm" splits at the blank into "mOhm" as unit and "Ri" as rest. A header of one word has
    // no blank and stays whole, which keeps "V" and "U" usable as names for the voltage. Headers
    // with brackets are left alone here, because their unit is expected inside the brackets.
    const std::size_t blank = t.find_last_of(" \t");
    if (klammer == 0 && blank != std::string_view::npos && t.find_first_of("([{") == std::string_view::npos) {
        const std::string_view wort = t.substr(blank + 1);
        if (istEinheitenwort(wort)) {
            aus.emplace_back(wort);
            rest = std::string(t.substr(0, blank));
        }
    }
    return aus;
}

}  // namespace

// The first field whose list holds the normalised name decides, so a name entered for two fields
// would reach just the lower one. "Ri [mOhm]" is looked up as "ri", gives field 4 and then takes
// its unit from the bracket.
KopfErkennung kopfErkennen(std::string_view kopf)
{
    std::string rest;
    const std::vector<std::string> einheiten = einheitenImKopf(kopf, rest);
    const std::string n = kopfForm(rest, Einheit::weglassen);
    if (n.empty()) return {};
    for (int f = 0; f < zellFelder; ++f) {
        const auto& namen = kopfNamen[static_cast<std::size_t>(f)];
        if (std::find(namen.begin(), namen.end(), n) == namen.end()) continue;
        KopfErkennung k{f, grundeinheit(f)};
        // A header that is itself a C-rate ("C-Rate") takes rates.
        if (n.size() >= 5 && n.compare(n.size() - 5, 5, "crate") == 0) k.einheit = FeldEinheit::cRate;
        for (const std::string& e : einheiten) {
            const EinheitImKopf ik = einheitAusText(e, f);
            // A unit that is foreign to the field discards the whole match instead of falling back
            // to the stored unit, since the numbers would otherwise be taken in at the wrong
            // scale.
            if (ik.art == KopfEinheit::fremd) return {};
            // Texts that name no unit leave the value as it is. With several fitting units the
            // last one wins, and it also overrides the C-rate taken from the name.
            if (ik.art == KopfEinheit::passend && ik.einheit != FeldEinheit::keine) k.einheit = ik.einheit;
        }
        return k;
    }
    return {};
}


const std::array<std::string, zellFelder>& zellKoepfe(Sprache sprache)
{
    return sprache == Sprache::deutsch ? koepfeDeutsch : koepfeEnglisch;
}

int zellFeldZuKopf(std::string_view kopf) { return kopfErkennen(kopf).feld; }

// The field is given here, so a unit that does not fit is passed over and does not reject the
// column as in kopfErkennen. The split-off name in rest is not needed.
FeldEinheit kopfEinheit(std::string_view kopf, int feld)
{
    std::string rest;
    FeldEinheit aus = grundeinheit(feld);
    for (const std::string& e : einheitenImKopf(kopf, rest)) {
        const EinheitImKopf ik = einheitAusText(e, feld);
        if (ik.art == KopfEinheit::passend && ik.einheit != FeldEinheit::keine) aus = ik.einheit;
    }
    return aus;
}

// Entries such as keinFeld and repeated fields do no harm, as the search asks just whether each
// number occurs. A mapping of 0 to 8 returns {9}, an empty one returns all ten fields.
std::vector<int> fehlendeFelder(const std::vector<int>& zuordnung)
{
    std::vector<int> aus;
    for (int f = 0; f < zellFelder; ++f) {
        if (std::find(zuordnung.begin(), zuordnung.end(), f) == zuordnung.end()) aus.push_back(f);
    }
    return aus;
}

