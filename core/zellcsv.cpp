/*
 * Writes cells as CSV or as tab-separated text and reads such tables back into cells.
 * zellCsvZerlegen or zellTextZerlegen makes records of UTF-8 fields, zuordnungNachKopf gives the
 * columns their field numbers, dezimaltrennerErkennen picks the decimal mark, and zellenPruefen
 * turns each record into a cell or a line error once every field has a column. zellenUebernehmen
 * merges the cells into a stock; zellCsvLaden runs the whole chain for a file. The field number,
 * from 0 for the name to 9 for the cell type, ties the tables and steps together.
 */
#include "core/zellcsv.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/csv.h"
#include "core/fehler.h"
#include "core/text1252.h"
#include "core/zahlen.h"
#include "core/zelleingabe.h"

namespace {

// The longest text the cell file writes on one line.
constexpr std::size_t textGrenze = 254;

// The arrays of zellFelder entries are indexed by field number, so a field has to stand at the
// same place in each of them. Every heading here also normalises to an entry of kopfNamen, which
// lets an exported table be read back: "Spitzenstrom (kurzzeitig) [A]" becomes "spitzenstrom". A
// changed heading needs its new form added there.
const std::array<std::string, zellFelder> koepfeDeutsch = {
    "Name", "Gewicht [g]", "Leerlauf-Spannung [V]", "Kapazit\xC3\xA4t [mAh]", "Innenwiderstand [Ohm]",
    "Strom maximal [A]", "Spitzenstrom (kurzzeitig) [A]", "Preis [\xE2\x82\xAC]", "Anbieter", "Zellentyp"};
const std::array<std::string, zellFelder> koepfeEnglisch = {
    "Name", "Weight [g]", "Open-circuit voltage [V]", "Capacity [mAh]", "Internal resistance [Ohm]",
    "Maximum current [A]", "Peak current (short) [A]", "Price [\xE2\x82\xAC]", "Supplier", "Cell type"};
const std::array<std::string, zellFelder> bezeichnungen = {
    "Name", "Gewicht", "Leerlauf-Spannung", "Kapazit\xC3\xA4t", "Innenwiderstand",
    "Strom maximal", "Spitzenstrom (kurzzeitig)", "Preis", "Anbieter", "Zellentyp"};
const std::array<std::string, zellFelder> bezeichnungenEnglisch = {
    "Name", "Weight", "Open-circuit voltage", "Capacity", "Internal resistance",
    "Maximum current", "Peak current (short)", "Price", "Supplier", "Cell type"};

// Header names after normalisieren(), per field.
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

// Name, supplier and cell type. A field listed here is checked by textPruefen and casts no vote on
// the decimal mark; the others go through zahlPruefen.
bool istTextFeld(int feld) { return feld == 0 || feld == 8 || feld == 9; }

// Four places for the internal resistance, one for the other numbers. This does not lose digits:
// 45.25 with one place would be "45.3", which does not read back, so zellZahl writes "45.25".
int stellen(int feld) { return feld == 4 ? 4 : 1; }

// The field of a cell as the export writes it, in UTF-8.
std::string feldText(const zelle& z, int feld, char dezimal)
{
    switch (feld) {
    case 0: return cp1252ZuUtf8(z.nameRef());
    case 1: return zellZahl(z.getGewicht(), stellen(feld), dezimal);
    case 2: return zellZahl(z.getSpannung(), stellen(feld), dezimal);
    case 3: return IntToStr(z.getKapazitaet());
    case 4: return zellZahl(z.getRi(), stellen(feld), dezimal);
    case 5: return zellZahl(z.getMaxStromDauer(), stellen(feld), dezimal);
    case 6: return zellZahl(z.getMaxStromKurz(), stellen(feld), dezimal);
    case 7: return zellZahl(z.getPreis(), stellen(feld), dezimal);
    case 8: return cp1252ZuUtf8(z.anbieterRef());
    default: return cp1252ZuUtf8(z.akkutypRef());
    }
}

// Tells zellCsvZerlegen whether a file without a byte-order mark is UTF-8 or code page 1252. The
// first byte gives the length, and each further byte adds six bits: C3 A4 gives (3 << 6) | 0x24 =
// 0xE4.
bool gueltigesUtf8(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size()) {
        const auto b = static_cast<unsigned char>(t[i]);
        int folge = 0;
        std::uint32_t cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF) {
            folge = 1;
            cp = b & 0x1FU;
        } else if ((b & 0xF0) == 0xE0) {
            folge = 2;
            cp = b & 0x0FU;
        } else if (b >= 0xF0 && b <= 0xF4) {
            folge = 3;
            cp = b & 0x07U;
        } else {
            return false;
        }
        // Has to come before the loop, which would otherwise read past the end of a text that
        // breaks off inside a character.
        if (i + static_cast<std::size_t>(folge) >= t.size()) return false;
        for (int k = 1; k <= folge; ++k) {
            const auto f = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (f & 0x3FU);
        }
        // Overlong forms and surrogates pass the byte checks above and fail only here: ED A0 80
        // gives 0xD800.
        if ((folge == 2 && cp < 0x800) || (folge == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(folge) + 1;
    }
    return true;
}

// UTF-16 (after its byte-order mark) as UTF-8; a lone surrogate becomes
// U+FFFD, which no cell text can hold.
std::string utf16ZuUtf8(std::string_view t, bool kleinEndian)
{
    std::string aus;
    aus.reserve(t.size());
    // Joins two bytes into one 16-bit unit: AC 20 read little-endian is 0x20AC. The index i + 1
    // has to lie inside the text.
    const auto einheit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(t[i]);
        const auto b = static_cast<unsigned char>(t[i + 1]);
        return static_cast<std::uint32_t>(kleinEndian ? a | (b << 8) : (a << 8) | b);
    };
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
        std::uint32_t cp = einheit(i);
        // i + 3 is the last byte of the following unit, so a high surrogate at the very end of the
        // text is no pair and becomes U+FFFD.
        const bool paar = cp >= 0xD800 && cp <= 0xDBFF && i + 3 < t.size() && einheit(i + 2) >= 0xDC00 &&
                          einheit(i + 2) <= 0xDFFF;
        if (paar) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (einheit(i + 2) - 0xDC00);
            i += 2;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            aus += static_cast<char>(cp);
        } else if (cp < 0x800) {
            aus += static_cast<char>(0xC0 | (cp >> 6));
            aus += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            aus += static_cast<char>(0xE0 | (cp >> 12));
            aus += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            aus += static_cast<char>(0xF0 | (cp >> 18));
            aus += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            aus += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return aus;
}

// Splits UTF-8 text into records. A quote opens a quoted field only at the
// start of a field; a doubled quote inside is one quote; text after the
// closing quote is kept as it stands. A file that ends inside quotes ends
// the field there.
std::vector<CsvSatz> saetzeLesen(std::string_view t, char trenner)
{
    std::vector<CsvSatz> aus;
    std::size_t i = 0;
    int zeile = 1;
    // Consumes a line end at i, if there is one.
    const auto zeilenende = [&]() {
        // CR LF, CR alone and LF alone each count as one line.
        if (i < t.size() && t[i] == '\r') {
            ++i;
            if (i < t.size() && t[i] == '\n') ++i;
            ++zeile;
            return true;
        }
        if (i < t.size() && t[i] == '\n') {
            ++i;
            ++zeile;
            return true;
        }
        return false;
    };
    while (i < t.size()) {
        CsvSatz satz;
        // The line the record starts on; with line breaks inside quotes the record can span
        // several.
        satz.zeile = zeile;
        while (true) {
            std::string feld;
            if (i < t.size() && t[i] == '"') {
                ++i;
                while (i < t.size()) {
                    if (t[i] == '"') {
                        if (i + 1 < t.size() && t[i + 1] == '"') {
                            feld += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Inside quotes a CR LF is counted at its LF and a lone CR by itself, so no
                    // break counts twice. The break stays part of the field.
                    if (t[i] == '\n' || (t[i] == '\r' && (i + 1 >= t.size() || t[i + 1] != '\n'))) ++zeile;
                    feld += t[i++];
                }
            }
            while (i < t.size() && t[i] != trenner && t[i] != '\r' && t[i] != '\n') feld += t[i++];
            satz.felder.push_back(std::move(feld));
            // After a separator another field follows, even at the end of the text: "a;" gives two
            // fields, the second empty.
            if (i < t.size() && t[i] == trenner) {
                ++i;
                continue;
            }
            zeilenende();
            break;
        }
        // A blank line arrives here as a record with one empty field; the callers remove it with
        // leererSatz, after its line has been counted.
        aus.push_back(std::move(satz));
    }
    return aus;
}

bool leerzeichen(char c) { return c == ' ' || c == '\t'; }

// Blanks (and no-break spaces) around the text removed.
std::string_view getrimmt(std::string_view t)
{
    while (true) {
        if (!t.empty() && leerzeichen(t.front())) {
            t.remove_prefix(1);
        } else if (t.substr(0, 2) == "\xC2\xA0") {
            t.remove_prefix(2);
        } else {
            break;
        }
    }
    while (true) {
        if (!t.empty() && leerzeichen(t.back())) {
            t.remove_suffix(1);
        } else if (t.size() >= 2 && t.substr(t.size() - 2) == "\xC2\xA0") {
            t.remove_suffix(2);
        } else {
            break;
        }
    }
    return t;
}

// True when no field holds more than blanks, so a line such as ";;;" is dropped like an empty one.
bool leererSatz(const CsvSatz& s)
{
    return std::all_of(s.felder.begin(), s.felder.end(), [](const std::string& f) { return getrimmt(f).empty(); });
}

// Reduces a heading to the form listed in kopfNamen: brackets go with their content, blanks and
// marks such as '-' and '_' go, umlauts are spelt out and ASCII letters become lower case.
// "Kapazität [mAh]" becomes "kapazitaet".
std::string normalisieren(std::string_view kopf)
{
    std::string aus;
    int klammer = 0;
    for (std::size_t i = 0; i < kopf.size(); ++i) {
        const auto c = static_cast<unsigned char>(kopf[i]);
        if (c == '[' || c == '(' || c == '{') {
            ++klammer;
            continue;
        }
        if (c == ']' || c == ')' || c == '}') {
            // The depth must not fall below 0: after a stray closing bracket the next opening one
            // would only bring it back to 0, and the content of that bracket would be kept.
            if (klammer > 0) --klammer;
            continue;
        }
        if (klammer > 0) continue;
        if (c == ' ' || c == '\t' || c == '-' || c == '_' || c == '.' || c == ':' || c == '/' || c == '*') continue;
        if (c == 0xC2 && i + 1 < kopf.size() && static_cast<unsigned char>(kopf[i + 1]) == 0xA0) {
            ++i;  // no-break space
            continue;
        }
        // C3 is the first byte of the umlauts and of ß. Both cases get the same spelling: C3 84
        // and C3 A4 give "ae". Other letters after C3 are copied as they are.
        if (c == 0xC3 && i + 1 < kopf.size()) {
            const auto n = static_cast<unsigned char>(kopf[i + 1]);
            const char* ersatz = nullptr;
            switch (n) {
            case 0x84: case 0xA4: ersatz = "ae"; break;
            case 0x96: case 0xB6: ersatz = "oe"; break;
            case 0x9C: case 0xBC: ersatz = "ue"; break;
            case 0x9F: ersatz = "ss"; break;
            default: break;
            }
            if (ersatz != nullptr) {
                aus += ersatz;
                ++i;
                continue;
            }
        }
        aus += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    }
    return aus;
}

// Digit grouping: 1 to 3 digits (not starting with 0), then groups of the
// mark and three digits.
bool koennteGruppierungSein(std::string_view t, char marke)
{
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    std::size_t i = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    // "1.234" and "-12,345" can be grouped numbers; "0.125" fails at its leading zero and "1234.5"
    // at its four digits.
    if (i == 0 || i > 3 || t[0] == '0') return false;
    bool gruppe = false;
    while (i < t.size()) {
        // i + 4 is the end of the mark and its three digits, so this test also keeps the reads
        // below inside the text.
        if (t[i] != marke || i + 4 > t.size()) return false;
        for (std::size_t k = 1; k <= 3; ++k) {
            if (t[i + k] < '0' || t[i + k] > '9') return false;
        }
        i += 4;
        gruppe = true;
    }
    return gruppe;
}

std::string gezeigt(std::string_view text)
{
    // Long texts are shortened in messages, at a character boundary.
    constexpr std::size_t grenze = 60;
    if (text.size() <= grenze) return std::string(text);
    // text[n] is the first byte left out. If it is a continuation byte, the cut would split a
    // character, so n moves back to that character's first byte: a two-byte character at 59 and 60
    // is left out whole.
    std::size_t n = grenze;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n)) + "\xE2\x80\xA6";
}

// Why a field or a row fails; the message is made in the caller's language.
enum class Grund {
    // Has to stay the first entry: a successful check returns {} as its reason, which is the value
    // 0.
    keiner,
    fehlt,
    steuerzeichen,
    nichtIn1252,
    zuLang,
    keineGanzeZahl,
    keineZahl,
    keineZahlMitKomma,
    keineZahlMitPunkt,
    negativ,
    zuGross,
    ungueltig,
};

std::string zitiert(std::string_view text, Sprache sprache)
{
    // „…“ in German, “…” in English.
    if (sprache == Sprache::englisch) return "\xE2\x80\x9C" + gezeigt(text) + "\xE2\x80\x9D";
    return "\xE2\x80\x9E" + gezeigt(text) + "\xE2\x80\x9C";
}

std::string grundText(Grund grund, std::string_view text, Sprache sprache)
{
    const bool en = sprache == Sprache::englisch;
    const std::string z = zitiert(text, sprache);
    switch (grund) {
    case Grund::keiner: return {};
    case Grund::fehlt: return en ? "missing" : "fehlt";
    case Grund::steuerzeichen:
        return z + (en ? " contains a control character" : " enth\xC3\xA4lt ein Steuerzeichen");
    case Grund::nichtIn1252:
        return z + (en ? " contains a character that the cell file cannot store"
                       : " enth\xC3\xA4lt ein Zeichen, das die Zellendatei nicht speichern kann");
    case Grund::zuLang: return z + (en ? " is longer than 254 characters" : " ist l\xC3\xA4nger als 254 Zeichen");
    case Grund::keineGanzeZahl: return z + (en ? " is not a whole number" : " ist keine ganze Zahl");
    case Grund::keineZahl: return z + (en ? " is not a number" : " ist keine Zahl");
    case Grund::keineZahlMitKomma:
        return z + (en ? " is not a number with a decimal comma" : " ist keine Zahl mit Dezimalkomma");
    case Grund::keineZahlMitPunkt:
        return z + (en ? " is not a number with a decimal point" : " ist keine Zahl mit Dezimalpunkt");
    case Grund::negativ: return z + (en ? " is negative" : " ist negativ");
    case Grund::zuGross: return z + (en ? " is too large" : " ist zu gro\xC3\x9F");
    case Grund::ungueltig: return z + (en ? " is not valid" : " ist ung\xC3\xBCltig");
    }
    return {};
}

// Builds messages of the form "Zeile 3, Preis: fehlt."; keinFeld leaves out the field name, for
// errors that concern the whole record. The final full stop is added here, so `was` comes without
// one.
CsvZeilenfehler fehler(int zeile, int feld, std::string_view text, const std::string& was, Sprache sprache)
{
    CsvZeilenfehler f;
    f.zeile = zeile;
    f.feld = feld;
    f.text = std::string(text);
    f.meldung = (sprache == Sprache::englisch ? "Line " : "Zeile ") + std::to_string(zeile);
    if (feld != keinFeld) f.meldung += ", " + feldBezeichnung(feld, sprache);
    f.meldung += ": " + was + ".";
    return f;
}

// One field of a row: its cp1252 value (texts) or the number text in C
// notation, or the reason it fails.
struct FeldErgebnis {
    // Filled only on success; both checks leave it empty when they give a reason.
    std::string wert;
    Grund grund = Grund::keiner;
};

// The length is measured after the conversion, where one character is one byte, so 254 umlauts
// pass although they take 508 bytes in UTF-8. Unlike a number, the text is not trimmed here.
FeldErgebnis textPruefen(const std::string& t)
{
    if (t.empty()) return {{}, Grund::fehlt};
    if (std::any_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return {{}, Grund::steuerzeichen};
    const std::optional<std::string> cp = utf8ZuCp1252(t);
    if (!cp) return {{}, Grund::nichtIn1252};
    if (cp->size() > textGrenze) return {{}, Grund::zuLang};
    return {kommaZuPunkt(*cp), {}};
}

// Reads a number with the one decimal mark chosen for the whole table. The other mark is refused,
// not skipped as digit grouping: with a decimal comma, "1.234,5" fails because of its point. Only
// the capacity, field 3, has to be a whole number.
FeldErgebnis zahlPruefen(int feld, const std::string& t, char dezimal)
{
    const std::string_view s = getrimmt(t);
    if (s.empty()) return {{}, Grund::fehlt};
    const char andere = dezimal == ',' ? '.' : ',';
    const bool ganz = feld == 3;
    const Grund keineZahl = ganz ? Grund::keineGanzeZahl : Grund::keineZahl;
    if (s.find(andere) != std::string_view::npos) {
        if (ganz) return {{}, keineZahl};
        return {{}, dezimal == ',' ? Grund::keineZahlMitKomma : Grund::keineZahlMitPunkt};
    }
    std::string c(s);
    std::replace(c.begin(), c.end(), dezimal, '.');
    if (ganz) {
        std::int32_t wert = 0;
        try {
            // The conversion serves only as a test: the text itself is passed on, and feldPruefen
            // makes the cell from the texts.
            wert = StrToInt(c);
        } catch (const Fehler&) {
            return {{}, keineZahl};
        }
        if (wert < 0) return {{}, Grund::negativ};
        return {c, {}};
    }
    if (!istGanzeZahl(c)) return {{}, keineZahl};
    float wert = 0;
    try {
        wert = gleitkommaFeld(c);
    } catch (const Fehler&) {
        return {{}, Grund::zuGross};
    }
    // "-0" is not less than 0 and passes; zellenPruefen removes its sign from the finished cell.
    if (wert < 0) return {{}, Grund::negativ};
    return {c, {}};
}

// -0 is 0 to the user; keeping its sign would not survive the file.
float ohneVorzeichenNull(float v) { return v == 0 ? 0.0F : v; }

}  // namespace

const std::array<std::string, zellFelder>& zellKoepfe(Sprache sprache)
{
    return sprache == Sprache::deutsch ? koepfeDeutsch : koepfeEnglisch;
}

const std::string& feldBezeichnung(int feld, Sprache sprache)
{
    // at() throws std::out_of_range for a number outside 0 to 9, which is why fehler() sorts out
    // keinFeld before it asks for a name.
    return (sprache == Sprache::englisch ? bezeichnungenEnglisch : bezeichnungen).at(static_cast<std::size_t>(feld));
}

std::string zellenAlsCsv(std::span<const zelle> zellen, char dezimaltrenner, Sprache sprache)
{
    const char trenner = csvFeldtrenner(dezimaltrenner);
    std::string aus = "\xEF\xBB\xBF";
    aus.reserve(zellen.size() * 80 + 200);
    // The same lambda writes the headings and the cells, so both have the same columns in the same
    // order.
    const auto zeile = [&](auto feld) {
        for (int f = 0; f < zellFelder; ++f) {
            if (f > 0) aus += trenner;
            aus += csvFeld(feld(f), trenner);
        }
        aus += "\r\n";
    };
    zeile([&](int f) { return zellKoepfe(sprache)[static_cast<std::size_t>(f)]; });
    for (const zelle& z : zellen) zeile([&](int f) { return feldText(z, f, dezimaltrenner); });
    return aus;
}

std::string zellenAlsText(std::span<const zelle> zellen, char dezimaltrenner, Sprache sprache)
{
    std::string aus;
    // Tabs and line breaks inside a field become blanks, so that a cell stays on one line and in
    // its columns: "a", CR LF, "b" gives "a b".
    const auto zeile = [&](auto feld) {
        for (int f = 0; f < zellFelder; ++f) {
            if (f > 0) aus += '\t';
            const std::string t = feld(f);
            std::string eben;
            for (std::size_t i = 0; i < t.size(); ++i) {
                const char c = t[i];
                if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;  // CR LF is one break
                eben += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
            }
            // A leading quote would open a quoted field for the reader.
            aus += !eben.empty() && eben.front() == '"' ? csvFeld(eben, '\t') : eben;
        }
        aus += '\n';
    };
    zeile([&](int f) { return zellKoepfe(sprache)[static_cast<std::size_t>(f)]; });
    for (const zelle& z : zellen) zeile([&](int f) { return feldText(z, f, dezimaltrenner); });
    return aus;
}

// A byte-order mark decides first. Without one, valid UTF-8 is taken as such, plain ASCII
// included. Code page 1252 is the last choice and the only one that clears csv.utf8.
ZellCsv zellCsvZerlegen(std::string_view datei)
{
    ZellCsv csv;
    std::string text;
    if (datei.substr(0, 3) == "\xEF\xBB\xBF") {
        text = datei.substr(3);
    } else if (datei.substr(0, 2) == "\xFF\xFE" || datei.substr(0, 2) == "\xFE\xFF") {
        // "Unicode text" of some spreadsheets.
        text = utf16ZuUtf8(datei.substr(2), datei[0] == '\xFF');
    } else if (gueltigesUtf8(datei)) {
        text = datei;
    } else {
        csv.utf8 = false;
        text = cp1252ZuUtf8(datei);
    }

    // The separator from the header line, outside quotes.
    int komma = 0;
    int semikolon = 0;
    int tab = 0;
    bool inQuotes = false;
    bool inhalt = false;
    // Counts in the first line with content and stops at its end. A comma inside quotes, as in
    // "Preis, netto", does not count; a doubled quote toggles twice and leaves the state as it
    // was.
    for (const char c : text) {
        if (c == '"') inQuotes = !inQuotes;
        if (inQuotes) continue;
        if (c == '\r' || c == '\n') {
            if (inhalt) break;
            continue;  // blank lines before the header
        }
        inhalt = true;
        komma += c == ',';
        semikolon += c == ';';
        tab += c == '\t';
    }
    // A tie goes to the tab, then to the semicolon. Two semicolons and one comma give ';'. A
    // header with none of the three also gives ';' and makes a single column.
    csv.feldtrenner = tab >= semikolon && tab >= komma && tab > 0 ? '\t' : semikolon >= komma ? ';' : ',';

    csv.saetze = saetzeLesen(text, csv.feldtrenner);
    csv.kopfzeile = true;
    // The header is the first line that is not blank.
    const auto kopf = std::find_if_not(csv.saetze.begin(), csv.saetze.end(), leererSatz);
    if (kopf != csv.saetze.end()) {
        csv.kopf = std::move(kopf->felder);
        // Removes the header together with any blank records before it. The iterator `kopf` is
        // invalid afterwards.
        csv.saetze.erase(csv.saetze.begin(), kopf + 1);
    }
    csv.spalten = static_cast<int>(csv.kopf.size());
    std::erase_if(csv.saetze, leererSatz);
    return csv;
}

// Here the separator is fixed, but the header may be absent, so the first record itself has to
// show whether it is one. The result has the same form as that of zellCsvZerlegen.
ZellCsv zellTextZerlegen(std::string_view text)
{
    ZellCsv csv;
    csv.feldtrenner = '\t';
    csv.utf8 = true;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    csv.saetze = saetzeLesen(text, '\t');
    std::erase_if(csv.saetze, leererSatz);
    if (!csv.saetze.empty()) {
        // Works on a copy, since the record stays data if it is no header. Empty fields at its end
        // are ignored; at least one field remains, as blank records are already gone.
        std::vector<std::string> erste = csv.saetze.front().felder;
        while (!erste.empty() && getrimmt(erste.back()).empty()) erste.pop_back();
        // One field that is no known heading is enough to make the record data. The columns are
        // then mapped by position.
        const bool kopf = std::all_of(erste.begin(), erste.end(),
                                      [](const std::string& f) { return zellFeldZuKopf(f) != keinFeld; });
        if (kopf) {
            csv.kopf = std::move(csv.saetze.front().felder);
            csv.saetze.erase(csv.saetze.begin());
        }
        csv.kopfzeile = kopf;
    } else {
        csv.kopfzeile = false;
    }
    if (csv.kopfzeile) {
        csv.spalten = static_cast<int>(csv.kopf.size());
    } else {
        for (const CsvSatz& s : csv.saetze) csv.spalten = std::max(csv.spalten, static_cast<int>(s.felder.size()));
    }
    return csv;
}

namespace {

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
    std::string inhalt;
    int klammer = 0;
    // Content that is no known unit passes. In "Spitzenstrom (kurzzeitig) [A]" the first bracket
    // names no unit and the second fits; "Ri [mOhm]" fails. A field without units of its own, such
    // as the price, refuses every known unit.
    const auto pruefen = [&] {
        const bool bekannt =
            std::find(bekannteEinheiten.begin(), bekannteEinheiten.end(), inhalt) != bekannteEinheiten.end();
        const auto& passend = feldEinheiten[static_cast<std::size_t>(feld)];
        return !bekannt || std::find(passend.begin(), passend.end(), inhalt) != passend.end();
    };
    for (const char zeichen : kopf) {
        const auto c = static_cast<unsigned char>(zeichen);
        if (c == '[' || c == '(' || c == '{') {
            // Only the outermost bracket starts and ends the content, so nested ones are read as
            // one text: "[(V)]" gives "v".
            if (klammer++ == 0) inhalt.clear();
        } else if (c == ']' || c == ')' || c == '}') {
            if (klammer > 0 && --klammer == 0 && !pruefen()) return false;
        } else if (klammer > 0 && c != ' ' && c != '\t') {
            // Only ASCII letters are made lower case, so the unit tables have to list both forms
            // of omega.
            inhalt += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : zeichen;
        }
    }
    return true;
}

}  // namespace

// A known name with the wrong unit gives keinFeld just like an unknown name, so its field then
// counts as missing unless another column supplies it.
int zellFeldZuKopf(std::string_view kopf)
{
    const std::string n = normalisieren(kopf);
    if (n.empty()) return keinFeld;
    for (int f = 0; f < zellFelder; ++f) {
        const auto& namen = kopfNamen[static_cast<std::size_t>(f)];
        if (std::find(namen.begin(), namen.end(), n) != namen.end()) return einheitPasst(kopf, f) ? f : keinFeld;
    }
    return keinFeld;
}

Zuordnung zuordnungNachKopf(const ZellCsv& csv)
{
    Zuordnung z;
    z.spalten.assign(static_cast<std::size_t>(csv.spalten), keinFeld);
    if (!csv.kopfzeile) {
        // Without a header the columns are taken in the order of the field numbers, which is also
        // the order of the export. Further columns stay unmapped.
        for (int s = 0; s < csv.spalten && s < zellFelder; ++s) z.spalten[static_cast<std::size_t>(s)] = s;
        return z;
    }
    std::array<bool, zellFelder> vergeben{};
    for (int s = 0; s < csv.spalten; ++s) {
        const int f = zellFeldZuKopf(csv.kopf[static_cast<std::size_t>(s)]);
        if (f == keinFeld) continue;
        // The first column of a field wins. Later ones stay at keinFeld, and their index is noted
        // in `doppelt`.
        if (vergeben[static_cast<std::size_t>(f)]) {
            z.doppelt.push_back(s);
            continue;
        }
        vergeben[static_cast<std::size_t>(f)] = true;
        z.spalten[static_cast<std::size_t>(s)] = f;
    }
    return z;
}

std::vector<int> fehlendeFelder(const std::vector<int>& zuordnung)
{
    std::vector<int> aus;
    for (int f = 0; f < zellFelder; ++f) {
        if (std::find(zuordnung.begin(), zuordnung.end(), f) == zuordnung.end()) aus.push_back(f);
    }
    return aus;
}

// Each number casts at most one vote. With both marks the later one is the decimal mark, so
// "1.234,5" votes for the comma. With one mark, a text that could be grouped casts no vote:
// "1.234" says nothing, while "12.5" and "0.125" vote for the point.
char dezimaltrennerErkennen(const ZellCsv& csv, const std::vector<int>& zuordnung, char vorgabe)
{
    long punkt = 0;
    long komma = 0;
    for (const CsvSatz& s : csv.saetze) {
        for (std::size_t sp = 0; sp < zuordnung.size() && sp < s.felder.size(); ++sp) {
            const int f = zuordnung[sp];
            if (f == keinFeld || istTextFeld(f)) continue;
            const std::string_view t = getrimmt(s.felder[sp]);
            const std::size_t p = t.rfind('.');
            const std::size_t k = t.rfind(',');
            if (p != std::string_view::npos && k != std::string_view::npos) {
                (p > k ? punkt : komma) += 1;
            } else if (p != std::string_view::npos) {
                if (!koennteGruppierungSein(t, '.')) ++punkt;
            } else if (k != std::string_view::npos) {
                if (!koennteGruppierungSein(t, ',')) ++komma;
            }
        }
    }
    // On a tie, which includes no votes at all, the field separator decides: a semicolon goes with
    // the decimal comma, a comma with the point. With tabs the caller's default stands.
    if (punkt != komma) return punkt > komma ? '.' : ',';
    if (csv.feldtrenner == ';') return ',';
    if (csv.feldtrenner == ',') return '.';
    return vorgabe;
}

ZellPruefung zellenPruefen(const ZellCsv& csv, const std::vector<int>& zuordnung, char dezimaltrenner,
                           Sprache sprache)
{
    ZellPruefung p;
    // No record can become a cell while a field lacks a column. The result is then empty and holds
    // no error, so a caller that wants to say why has to ask fehlendeFelder itself.
    if (!fehlendeFelder(zuordnung).empty()) return p;
    // The column of each field: the first one mapped to it.
    std::array<std::size_t, zellFelder> spalteVon{};
    std::array<bool, zellFelder> gesetzt{};
    for (std::size_t s = 0; s < zuordnung.size(); ++s) {
        const int f = zuordnung[s];
        if (f < 0 || f >= zellFelder || gesetzt[static_cast<std::size_t>(f)]) continue;
        gesetzt[static_cast<std::size_t>(f)] = true;
        spalteVon[static_cast<std::size_t>(f)] = s;
    }
    const std::size_t breite = std::max(zuordnung.size(), static_cast<std::size_t>(csv.spalten));
    for (const CsvSatz& s : csv.saetze) {
        // Extra fields are accepted while they are blank, as separators at the end of a line make
        // them. With content there, the columns can no longer be trusted to match, and the whole
        // record is refused.
        if (s.felder.size() > breite) {
            const bool mehr = std::any_of(s.felder.begin() + static_cast<std::ptrdiff_t>(breite), s.felder.end(),
                                          [](const std::string& f) { return !getrimmt(f).empty(); });
            if (mehr) {
                const std::string anzahl = std::to_string(s.felder.size());
                p.fehler.push_back(fehler(s.zeile, keinFeld, {},
                                          sprache == Sprache::englisch
                                              ? anzahl + " fields, the header has " + std::to_string(breite)
                                              : anzahl + " Felder, die Kopfzeile hat " + std::to_string(breite),
                                          sprache));
                continue;
            }
        }
        FeldTexte texte;
        std::optional<CsvZeilenfehler> fehlschlag;
        // Stops at the first field that fails, so a record gives one error at most.
        for (int f = 0; f < zellFelder && !fehlschlag; ++f) {
            const std::size_t sp = spalteVon[static_cast<std::size_t>(f)];
            static const std::string leer;
            // A short record may not reach this column; its field then counts as empty and fails
            // as missing.
            const std::string& t = sp < s.felder.size() ? s.felder[sp] : leer;
            const FeldErgebnis e = istTextFeld(f) ? textPruefen(t) : zahlPruefen(f, t, dezimaltrenner);
            if (e.grund != Grund::keiner) {
                fehlschlag = fehler(s.zeile, f, t, grundText(e.grund, t, sprache), sprache);
            } else {
                texte[static_cast<std::size_t>(f)] = e.wert;
            }
        }
        if (!fehlschlag) {
            // The add dialog's own check has the last word.
            FeldPruefung pr = feldPruefen(texte);
            if (pr.ergebnis) {
                zelle& z = *pr.ergebnis;
                z.setGewicht(ohneVorzeichenNull(z.getGewicht()));
                z.setSpannung(ohneVorzeichenNull(z.getSpannung()));
                z.setRi(ohneVorzeichenNull(z.getRi()));
                z.setMaxStromDauer(ohneVorzeichenNull(z.getMaxStromDauer()));
                z.setMaxStromKurz(ohneVorzeichenNull(z.getMaxStromKurz()));
                z.setPreis(ohneVorzeichenNull(z.getPreis()));
                p.zellen.push_back(std::move(z));
                // Kept in step with p.zellen: entry i of both comes from the same record.
                p.zeilen.push_back(s.zeile);
                continue;
            }
            // A refusal that names no field is reported at field 0, the name.
            const int f = pr.feld < 0 ? 0 : pr.feld;
            const std::size_t sp = spalteVon[static_cast<std::size_t>(f)];
            const std::string text = sp < s.felder.size() ? s.felder[sp] : std::string();
            // feldPruefen's own message is used only in German and converted from code page 1252.
            // In English the reason is reduced to "is negative" or "is not valid". An empty
            // message is reported as a missing field.
            std::string grund;
            if (pr.meldung.empty())
                grund = grundText(Grund::fehlt, text, sprache);
            else if (sprache == Sprache::deutsch)
                grund = cp1252ZuUtf8(pr.meldung);
            else
                grund = grundText(pr.negativ ? Grund::negativ : Grund::ungueltig, text, sprache);
            fehlschlag = fehler(s.zeile, f, text, grund, sprache);
        }
        p.fehler.push_back(std::move(*fehlschlag));
    }
    return p;
}

// Compares names byte for byte, and only with the stock: two new cells of the same name are not
// reported. The results are indexes into `neu`.
std::vector<int> doppelteNamen(std::span<const zelle> bestand, std::span<const zelle> neu)
{
    std::vector<int> aus;
    for (std::size_t i = 0; i < neu.size(); ++i) {
        const bool da = std::any_of(bestand.begin(), bestand.end(),
                                    [&](const zelle& b) { return b.nameRef() == neu[i].nameRef(); });
        if (da) aus.push_back(static_cast<int>(i));
    }
    return aus;
}

// Replacing goes in step: the first imported cell of a name takes the place of the first stock
// cell of that name, the second that of the second. With two "A" in the stock and three in the
// import, two are replaced and the third is added.
ZellUebernahme zellenUebernehmen(std::span<const zelle> bestand, std::span<const zelle> neu, Doppelte wahl)
{
    ZellUebernahme u;
    u.zellen.assign(bestand.begin(), bestand.end());
    const std::size_t alt = bestand.size();
    // How many cells of each name the import has replaced so far.
    std::vector<std::pair<std::string, std::size_t>> ersetzte;
    for (const zelle& z : neu) {
        // Asks the stock as it was before the import, so cells added in this loop do not make
        // later ones duplicates.
        const bool doppelt = std::any_of(bestand.begin(), bestand.end(),
                                         [&](const zelle& b) { return b.nameRef() == z.nameRef(); });
        if (doppelt && wahl == Doppelte::ueberspringen) {
            ++u.uebersprungen;
            continue;
        }
        if (doppelt && wahl == Doppelte::ersetzen) {
            auto zaehler = std::find_if(ersetzte.begin(), ersetzte.end(),
                                        [&](const auto& e) { return e.first == z.nameRef(); });
            if (zaehler == ersetzte.end()) zaehler = ersetzte.insert(ersetzte.end(), {z.nameRef(), 0});
            std::size_t k = zaehler->second;
            // The value alt means that no stock cell is left to replace. k goes down only at a
            // matching name; a replaced cell still has that name, so it is passed over by the
            // count.
            std::size_t ziel = alt;
            for (std::size_t i = 0; i < alt; ++i) {
                if (u.zellen[i].nameRef() == z.nameRef() && k-- == 0) {
                    ziel = i;
                    break;
                }
            }
            if (ziel < alt) {
                ++zaehler->second;
                u.zellen[ziel] = z;
                ++u.ersetzt;
                continue;
            }
        }
        // Only adding is limited; replacing goes on in a full table, as it needs no new entry.
        if (u.zellen.size() >= static_cast<std::size_t>(maxZellen)) {
            ++u.ueberGrenze;
            continue;
        }
        u.zellen.push_back(z);
        ++u.hinzugefuegt;
    }
    if (u.ueberGrenze > 0) u.warnung = cp1252ZuUtf8(meldung::zuVieleZellen);
    return u;
}

ZellCsvErgebnis zellCsvLaden(std::string_view datei, char vorgabe, Sprache sprache)
{
    ZellCsvErgebnis e;
    const ZellCsv csv = zellCsvZerlegen(datei);
    const Zuordnung z = zuordnungNachKopf(csv);
    const std::vector<int> fehlend = fehlendeFelder(z.spalten);
    // Ends with one warning that lists the missing fields, since zellenPruefen would return an
    // empty result without a message.
    if (!fehlend.empty()) {
        std::string w = sprache == Sprache::englisch ? "Columns missing for: " : "Es fehlen Spalten f\xC3\xBCr: ";
        for (std::size_t i = 0; i < fehlend.size(); ++i) {
            if (i > 0) w += ", ";
            w += feldBezeichnung(fehlend[i], sprache);
        }
        e.warnungen.push_back(w + ".");
        return e;
    }
    const ZellPruefung p =
        zellenPruefen(csv, z.spalten, dezimaltrennerErkennen(csv, z.spalten, vorgabe), sprache);
    // A faulty row costs only itself: it becomes a warning, and the other rows are still loaded.
    for (const CsvZeilenfehler& f : p.fehler) e.warnungen.push_back(f.meldung);
    // With an empty stock every checked cell is added, several of the same name included, until
    // maxZellen is reached.
    ZellUebernahme u = zellenUebernehmen({}, p.zellen, Doppelte::zusaetzlich);
    if (!u.warnung.empty())
        e.warnungen.push_back(sprache == Sprache::englisch
                                  ? "The file holds more than 100 cells; only the first 100 were loaded."
                                  : u.warnung);
    e.zellen = std::move(u.zellen);
    return e;
}
