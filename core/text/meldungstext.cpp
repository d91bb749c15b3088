// The catalogue's renderer (core/text/meldung.h): every message but those of
// flights, profiles and logs (core/text/flugmeldungen.cpp).
#include "core/text/meldung.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/text/meldungsteile.h"
#include "core/text/spalten.h"
#include "core/text/text1252.h"

using namespace meldungsteile;

namespace {

// Indexed by the field numbers that messages carry in zahlen, so the order is fixed and must match
// bezeichnungenEnglisch entry for entry. feldBezeichnung reads both arrays.
const std::array<std::string, 10> bezeichnungen = {
    "Name", "Gewicht", "Leerlauf-Spannung", "Kapazit\xC3\xA4t", "Innenwiderstand",
    "Strom maximal", "Spitzenstrom (kurzzeitig)", "Preis", "Anbieter", "Zellentyp"};
const std::array<std::string, 10> bezeichnungenEnglisch = {
    "Name", "Weight", "Open-circuit voltage", "Capacity", "Internal resistance",
    "Maximum current", "Peak current (short)", "Price", "Supplier", "Cell type"};

// The name of a zero value in running text.
std::string nullFeldName(long long feld, bool en)
{
    // A number that is none of the enumerators matches no case and gives an empty string. A number
    // absent from the message reads as 0 through Teile::zahl and so gives the voltage.
    switch (static_cast<NullFeld>(feld)) {
    case NullFeld::spannung: return en ? "voltage" : "Spannung";
    case NullFeld::kapazitaet: return en ? "capacity" : "Kapazit\xC3\xA4t";
    case NullFeld::dauerstrom: return en ? "continuous current" : "Dauerstrom";
    case NullFeld::maxStrom: return en ? "max. current" : "max. Strom";
    }
    return {};
}


// Holds the texts that take no parts. The views point to string literals, which live as long as
// the program; meldungsText makes the string. Kinds with parts end in the default and give an
// empty view.
std::string_view fest(MeldungsArt art, bool en)
{
    using A = MeldungsArt;
    switch (art) {
    case A::divisionDurchNullFloat: return en ? "Floating point division by zero" : "Gleitkommadivision durch Null";
    case A::ungueltigeOperation: return en ? "Invalid floating point operation" : "Ung\xC3\xBCltige Gleitkommaoperation";
    case A::divisionDurchNullInt: return en ? "Division by zero" : "Division durch Null";
    // The literal is split after \xBC because a hex escape takes in every hex digit that follows:
    // the b and e of "berlauf" would otherwise become part of the character code. Other splits in
    // these texts have the same reason.
    case A::ueberlauf: return en ? "Floating point overflow" : "Gleitkomma\xC3\xBC" "berlauf";
    case A::integerUeberlauf: return en ? "Integer overflow" : "Integer\xC3\xBC" "berlauf";
    case A::packtabelleVoll:
        return en ? "The pack table is full: only the first 1000 packs were made."
                  : "Die Packtabelle ist voll: nur die ersten 1000 Packs wurden erzeugt.";
    case A::zuVieleZellen:
        return en ? "The file holds more than 100 cells; only the first 100 were loaded."
                  : "Die Datei enth\xC3\xA4lt mehr als 100 Zellen; nur die ersten 100 wurden geladen.";
    case A::unvollstaendig:
        return en ? "The last record is incomplete and was not loaded."
                  : "Der letzte Datensatz ist unvollst\xC3\xA4ndig und wurde nicht geladen.";
    case A::zelltabelleVoll: return en ? "The cell table is full (100 cells)." : "Die Zellentabelle ist voll (100 Zellen).";
    case A::nichtGefunden: return en ? "No such file or directory" : "Datei oder Verzeichnis nicht gefunden";
    case A::keineBerechtigung: return en ? "Permission denied" : "Keine Berechtigung";
    case A::keinPlatz: return en ? "No space left on device" : "Kein freier Platz auf dem Ger\xC3\xA4t";
    case A::kontingent: return en ? "Disk quota exceeded" : "Speicherkontingent \xC3\xBC" "berschritten";
    case A::dateiZuGross: return en ? "File too large" : "Die Datei ist zu gro\xC3\x9F";
    case A::nurLesbar: return en ? "Read-only file system" : "Das Dateisystem ist nur lesbar";
    case A::istVerzeichnis: return en ? "Is a directory" : "Ist ein Verzeichnis";
    case A::keinVerzeichnis: return en ? "Not a directory" : "Ein Teil des Pfades ist kein Verzeichnis";
    case A::nameZuLang: return en ? "File name too long" : "Der Dateiname ist zu lang";
    case A::einAusgabe: return en ? "Input/output error" : "Ein-/Ausgabefehler";
    case A::unbekannt: return en ? "Unknown error" : "Unbekannter Fehler";
    default: return {};
    }
}



std::string csvGrund(CsvGrund grund, std::string_view text, bool en)
{
    const std::string z = zitiert(text, en);
    switch (grund) {
    case CsvGrund::keiner: return {};
    case CsvGrund::fehlt: return en ? "missing" : "fehlt";
    case CsvGrund::steuerzeichen:
        return z + (en ? " contains a control character" : " enth\xC3\xA4lt ein Steuerzeichen");
    case CsvGrund::nichtIn1252:
        return z + (en ? " contains a character that the cell file cannot store"
                       : " enth\xC3\xA4lt ein Zeichen, das die Zellendatei nicht speichern kann");
    case CsvGrund::zuLang: return z + (en ? " is longer than 254 characters" : " ist l\xC3\xA4nger als 254 Zeichen");
    case CsvGrund::keineGanzeZahl: return z + (en ? " is not a whole number" : " ist keine ganze Zahl");
    case CsvGrund::keineZahl: return z + (en ? " is not a number" : " ist keine Zahl");
    case CsvGrund::keineZahlMitKomma:
        return z + (en ? " is not a number with a decimal comma" : " ist keine Zahl mit Dezimalkomma");
    case CsvGrund::keineZahlMitPunkt:
        return z + (en ? " is not a number with a decimal point" : " ist keine Zahl mit Dezimalpunkt");
    case CsvGrund::negativ: return z + (en ? " is negative" : " ist negativ");
    case CsvGrund::zuGross: return z + (en ? " is too large" : " ist zu gro\xC3\x9F");
    case CsvGrund::ungueltig: return z + (en ? " is not valid" : " ist ung\xC3\xBCltig");
    case CsvGrund::cRateOhneKapazitaet:
        return z + (en ? " is a C-rate and needs a capacity above 0"
                       : " ist eine C-Rate und braucht eine Kapazit\xC3\xA4t \xC3\xBC" "ber 0");
    }
    return {};
}



// " Insgesamt 3 solche Zeilen." after the first of several alike lines.
std::string insgesamt(const Teile& t, bool en, std::string_view deutsch, std::string_view englisch)
{
    // The second number is the count of alike lines; 1, 0 or a missing number adds nothing. The
    // leading blank belongs to the result, so callers append it directly after their full stop.
    if (t.zahl(1) <= 1) return {};
    return en ? " " + t.nummer(1) + " " + std::string(englisch) : " Insgesamt " + t.nummer(1) + " " + std::string(deutsch);
}

}  // namespace

namespace meldungsteile {

// "„X“" in German, "“X”" in English.
std::string zitiert(const std::string& text, bool en)
{
    // This overload quotes the text in full. A std::string argument selects it, so a caller that
    // wants the text shortened has to pass a std::string_view explicitly.
    return en ? "\xE2\x80\x9C" + text + "\xE2\x80\x9D" : auf + text + zu;
}

// Long texts are shortened in row messages, at a character boundary.
std::string gezeigt(std::string_view text)
{
    // The limit counts bytes, not characters: forty "ä" take 80 bytes and are cut to thirty.
    constexpr std::size_t grenze = 60;
    if (text.size() <= grenze) return std::string(text);
    // text[n] exists because the text is longer than the limit. Bytes of the form 10xxxxxx
    // continue a character, so the cut moves back to that character's first byte: with an "ä" at
    // bytes 59 and 60, n becomes 59 and the letter is dropped whole.
    std::size_t n = grenze;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n)) + "\xE2\x80\xA6";
}

std::string zitiert(std::string_view text, bool en)
{
    // „…“ in German, “…” in English.
    if (en) return "\xE2\x80\x9C" + gezeigt(text) + "\xE2\x80\x9D";
    return auf + gezeigt(text) + zu;
}

// "7, 9–12, 15": runs of consecutive lines as ranges.
std::string zeilenListe(const std::vector<long long>& zeilen)
{
    std::string aus;
    // Each pass takes one run from i to j and continues behind it. For 7, 9, 10, 11, 12, 15 the
    // runs are 7, then 9 to 12, then 15. The input has to be ascending for runs to be found; a
    // repeated line starts a run of its own.
    for (std::size_t i = 0; i < zeilen.size();) {
        std::size_t j = i;
        while (j + 1 < zeilen.size() && zeilen[j + 1] == zeilen[j] + 1) ++j;
        if (!aus.empty()) aus += ", ";
        aus += std::to_string(zeilen[i]);
        // Two neighbouring lines are listed with a comma, 7 and 8 as "7, 8"; the dash is for runs
        // of three or more.
        if (j > i) aus += (j == i + 1 ? ", " : strich) + std::to_string(zeilen[j]);
        i = j + 1;
    }
    return aus;
}

}  // namespace meldungsteile

// The text is converted as the message is built, so the renderer can treat the part as UTF-8 and
// need not know where it came from.
Meldung Meldung::mit1252(MeldungsArt art, std::string_view text) { return {art, {cp1252ZuUtf8(text)}, {}, {}}; }

Meldung Meldung::frei(std::string_view utf8) { return {MeldungsArt::frei, {std::string(utf8)}, {}, {}}; }

const std::string& feldBezeichnung(int feld, Sprache sprache)
{
    // at() throws std::out_of_range for a number outside 0 to 9. A negative number becomes a very
    // large index in the cast and throws as well, so a -1 for "no field" has to be caught before
    // the call, as csvFeld does.
    return (sprache == Sprache::englisch ? bezeichnungenEnglisch : bezeichnungen).at(static_cast<std::size_t>(feld));
}

// The field is put behind the numbers in davor, which fixes their places: feldLeer needs its
// column in davor, while nullGenerierung reads the field first and needs davor empty. A count
// after the field, as nullEingabe reads it, has to be added to the finished message.
Meldung Meldung::nullWert(MeldungsArt art, std::string_view name1252, NullFeld feld, std::vector<long long> davor)
{
    davor.push_back(static_cast<long long>(feld));
    return {art, {cp1252ZuUtf8(name1252)}, std::move(davor), {}};
}

// Picks the sentence by kind and fills in the parts through Teile, which gives an empty string or
// 0 for an absent part. Nested messages are rendered by a call back into this function in the same
// language. What a number means depends on the kind, so the code that builds a message must keep
// to the indices used here.
std::string meldungsText(const Meldung& m, Sprache sprache)
{
    using A = MeldungsArt;
    const bool en = sprache == Sprache::englisch;
    const Teile t(m);
    // Built for each kind before the switch, but right only where the first number is a line. In
    // textAngepasst, for one, it is a field, and that case builds its own prefix.
    const std::string zeile = (en ? "Line " : "Zeile ") + t.nummer(0);
    switch (m.art) {
    case A::frei: return t.text(0);
    case A::keinInteger:
        return "'" + t.text(0) + (en ? "' is not a valid integer value" : "' ist kein g\xC3\xBCltiger Integerwert");
    case A::keinGleitkomma:
        return "'" + t.text(0) +
               (en ? "' is not a valid floating point value" : "' ist kein g\xC3\xBCltiger Gleitkommawert");
    case A::nichtGeoeffnet:
        return en ? "The file \"" + t.text(0) + "\" cannot be opened: " + t.innen(sprache)
                  : "Die Datei " + auf + t.text(0) + zu + " kann nicht ge\xC3\xB6" "ffnet werden: " + t.innen(sprache);
    case A::nichtGespeichert:
        return en ? "The file \"" + t.text(0) + "\" could not be saved: " + t.innen(sprache)
                  : "Die Datei " + auf + t.text(0) + zu + " konnte nicht gespeichert werden: " + t.innen(sprache);
    case A::keineZellen:
        return en ? "The file \"" + t.text(0) + "\" holds no cells"
                  : "Die Datei " + auf + t.text(0) + zu + " enth\xC3\xA4lt keine Zellen";
    case A::zeilenFehler: {
        std::string s = zeile + ": " + t.innen(sprache);
        if (t.zahl(1) > 0) {
            s += en ? ". The file is read as the older comma variant because line " + t.nummer(1) +
                          " holds a comma (\"" + t.text(0) + "\")"
                    : ". Die Datei wird als \xC3\xA4ltere Komma-Variante gelesen, weil Zeile " + t.nummer(1) +
                          " ein Komma enth\xC3\xA4lt (" + auf + t.text(0) + zu + ")";
        }
        return s;
    }
    case A::keineZahlGelesen:
        return en ? zeile + ": \"" + t.text(0) + "\" is not a number and was read as " + t.text(1) + "." +
                        insgesamt(t, en, "", "such lines in all.")
                  : zeile + ": " + auf + t.text(0) + zu + " ist keine Zahl und wurde als " + t.text(1) + " gelesen." +
                        insgesamt(t, en, "solche Zeilen.", "");
    case A::ohneZellentyp:
        return en ? zeile + ": cell \"" + t.text(0) + "\" has no cell type " + strich + " is a line missing?" +
                        insgesamt(t, en, "", "cells without a cell type in all.")
                  : zeile + ": Zelle " + auf + t.text(0) + zu + " hat keinen Zellentyp " + strich +
                        " fehlt eine Zeile?" + insgesamt(t, en, "Zellen ohne Zellentyp.", "");
    case A::negativerWert:
        return en ? zeile + ": cell \"" + t.text(0) + "\" has a negative value (\"" + t.text(1) + "\")." +
                        insgesamt(t, en, "", "lines with a negative value in all.")
                  : zeile + ": Zelle " + auf + t.text(0) + zu + " hat einen negativen Wert (" + auf + t.text(1) + zu +
                        ")." + insgesamt(t, en, "Zeilen mit negativem Wert.", "");
    case A::feldUngueltig: return t.text(0) + ": " + t.innen(sprache);
    case A::feldNegativ: return t.text(0) + (en ? " must not be negative" : " darf nicht negativ sein");
    case A::cRateOhneKapazitaet:
        return csvGrund(CsvGrund::cRateOhneKapazitaet, t.text(0), en);
    case A::einheitVerdacht:
        return zeile + ", " + feldBezeichnung(static_cast<int>(t.zahl(1)), sprache) + ": " + t.text(0) + " " +
               t.text(1) + (en ? " looks like " + t.text(2) + " (check the unit)."
                               : " sieht nach " + t.text(2) + " aus (Einheit pr\xC3\xBC" "fen).");
    case A::csvFeld:
    case A::csvDialog: {
        std::string s = zeile;
        if (t.zahl(1) >= 0) s += ", " + feldBezeichnung(static_cast<int>(t.zahl(1)), sprache);
        s += ": ";
        if (m.art == A::csvFeld) {
            s += csvGrund(static_cast<CsvGrund>(t.zahl(2)), t.text(0), en);
        } else if (en) {
            // The dialog's message names the German label; English gives the reason alone.
            s += csvGrund(t.zahl(2) != 0 ? CsvGrund::negativ : CsvGrund::ungueltig, t.text(0), en);
        } else {
            // German takes the nested message and English the sign flag with the text, so a
            // csvDialog message has to carry both to render in either language.
            s += t.innen(sprache);
        }
        return s + ".";
    }
    case A::csvZuVieleFelder:
        return zeile + ": " + t.nummer(1) + (en ? " fields, the header has " : " Felder, die Kopfzeile hat ") +
               t.nummer(2) + ".";
    case A::spaltenFehlen: {
        std::string s = en ? "Columns missing for: " : "Es fehlen Spalten f\xC3\xBCr: ";
        for (std::size_t i = 0; i < m.zahlen.size(); ++i) {
            if (i > 0) s += ", ";
            s += feldBezeichnung(static_cast<int>(m.zahlen[i]), sprache);
        }
        return s + ".";
    }
    case A::textAngepasst: {
        // The bits of ZelltextGrund, in their order.
        static const std::array<std::pair<const char*, const char*>, 4> gruende = {{
            {"die Zelldatei erlaubt dort kein Komma", "the cell file allows no comma there"},
            {"die Zelldatei kennt nur die Zeichen der Codepage 1252",
             "the cell file knows only the characters of code page 1252"},
            {"die Zelldatei erlaubt dort keinen Zeilenumbruch", "the cell file allows no line break there"},
            {"die Zelldatei speichert dort h\xC3\xB6" "chstens 254 Zeichen", "the cell file stores at most 254 characters there"},
        }};
        std::string s = t.zahl(2) > 0 ? (en ? "Line " : "Zeile ") + t.nummer(2) + ": " : std::string();
        s += feldBezeichnung(static_cast<int>(t.zahl(0)), sprache) + " " + zitiert(std::string_view(t.text(0)), en) +
             (en ? " is stored as " : " wird als ") + zitiert(std::string_view(t.text(1)), en) +
             (en ? ": " : " gespeichert: ");
        bool erster = true;
        for (std::size_t i = 0; i < gruende.size(); ++i) {
            // Bit i stands for entry i of gruende. A value of 5 has bits 0 and 2 set and gives the
            // comma reason and the line-break reason, joined by "; ".
            if ((t.zahl(1) & (1LL << i)) == 0) continue;
            if (!erster) s += "; ";
            s += en ? gruende[i].second : gruende[i].first;
            erster = false;
        }
        s += ".";
        if (t.zahl(3) > 1)
            s += en ? " " + t.nummer(3) + " such texts in all." : " Insgesamt " + t.nummer(3) + " solche Texte.";
        return s;
    }
    case A::dateiLeer: return zitiert(t.text(0), en) + (en ? " is empty" : " ist leer");
    case A::keineTextdatei: return zitiert(t.text(0), en) + (en ? " is not a text file" : " ist keine Textdatei");
    case A::zeilenUeberGrenze: {
        std::string s = en ? "Only " + t.nummer(0) + " of the " + t.nummer(1) + " rows fit (at most 100 cells)."
                           : "Nur " + t.nummer(0) + " der " + t.nummer(1) + " Zeilen passen (h\xC3\xB6" "chstens 100 Zellen).";
        const std::vector<long long> zeilen(m.zahlen.begin() + std::min<std::ptrdiff_t>(2, std::ssize(m.zahlen)),
                                            m.zahlen.end());
        if (zeilen.empty()) return s;
        s += en ? (zeilen.size() == 1 ? " Not imported: line " : " Not imported: lines ")
                : (zeilen.size() == 1 ? " Nicht \xC3\xBC" "bernommen: Zeile " : " Nicht \xC3\xBC" "bernommen: Zeilen ");
        return s + zeilenListe(zeilen) + ".";
    }
    case A::nullGenerierung:
        return (en ? "Cell " : "Zelle ") + zitiert(t.text(0), en) + ": " + nullFeldName(t.zahl(0), en) + " 0 " +
               strich + " " + t.innen(sprache);
    case A::feldLeer: {
        std::string spalte(en ? spaltenTitel[static_cast<std::size_t>(t.zahl(0))].englisch
                              : spaltenTitel[static_cast<std::size_t>(t.zahl(0))].deutsch);
        // Up to the unit in brackets: "Preis/Ah", "Run time".
        spalte = cp1252ZuUtf8(spalte.substr(0, spalte.find('[')));
        return spalte + (en ? " empty for " : " leer f\xC3\xBCr ") + zitiert(t.text(0), en) + ": " +
               nullFeldName(t.zahl(1), en) + " 0.";
    }
    case A::nullEingabe: {
        // The number is used twice: raw for the name, and as NullFeld to choose the consequence,
        // since a capacity of 0 gets a different sentence from the other values.
        const auto feld = static_cast<NullFeld>(t.zahl(0));
        std::string s = (en ? "Cell " : "Zelle ") + zitiert(t.text(0), en) + ": " + nullFeldName(t.zahl(0), en) +
                        " 0 " + strich + " ";
        if (feld == NullFeld::kapazitaet) {
            s += en ? "Price/Ah stays empty." : "Preis/Ah bleibt leer.";
        } else {
            s += en ? "\xE2\x80\x9C" "Calculate\xE2\x80\x9D stops at this cell."
                    : auf + "Berechne" + zu + " bricht bei dieser Zelle ab.";
        }
        if (t.zahl(1) > 1)
            s += " (" + t.nummer(1) + (en ? " cells with a value of 0.)" : " Zellen mit einem Wert 0.)");
        return s;
    }
    // These kinds are listed one by one because flugMeldungsText renders them. A new flight,
    // profile or log kind has to be added here too, or it ends in the default and renders as an
    // empty string.
    case A::profilAbschnitt:
    case A::profilNegativ:
    case A::profilOhneDauer:
    case A::profilSpalten:
    case A::profilZeile:
    case A::protokollSpalte:
    case A::protokollRueckwaerts:
    case A::flugGrenze:
    case A::flugGrenzeNach: return flugMeldungsText(m, sprache);
    case A::bedingungWegfall: {
        // The clamp works on the signed number before the cast, as a negative one would otherwise
        // turn into a huge index. A column out of range thus shows the first or last title.
        const auto spalte = static_cast<std::size_t>(std::clamp<long long>(t.zahl(0), 0, spaltenGesamt - 1));
        std::string name(en ? spaltenTitel[spalte].englisch : spaltenTitel[spalte].deutsch);
        // The title is cut before its bracketed unit and then converted from code page 1252.
        // Without a bracket, find returns npos and substr keeps the whole title.
        name = cp1252ZuUtf8(name.substr(0, name.find('[')));
        const bool einer = t.zahl(2) == 1;
        // 0 gives "≥", any other number "≤". With 0, the limit "20" and 3 packs, the English text
        // ends in "≥ 20: 3 drop out".
        return name + (t.zahl(1) == 0 ? " \xE2\x89\xA5 " : " \xE2\x89\xA4 ") + t.text(0) + ": " + t.nummer(2) +
               (en ? (einer ? " drops out" : " drop out") : (einer ? " f\xC3\xA4llt weg" : " fallen weg"));
    }
    case A::keinPackErfuellt:
        return (en ? "No pack meets the conditions " : "Kein Pack erf\xC3\xBCllt die Bedingungen ") + strich + " " +
               t.innen(sprache) + ".";
    // Texts without parts come from fest. A kind that has neither a case here nor one in fest
    // renders as an empty string, without an error.
    default: return std::string(fest(m.art, en));
    }
}

std::string deutsch1252(const Meldung& m)
{
    std::string utf8 = meldungsText(m, Sprache::deutsch);
    // Every part came from code page 1252 text, except a free text that did not.
    auto cp = utf8ZuCp1252(utf8);
    // If the conversion yields nothing, the UTF-8 text is returned as it is, so the caller gets
    // the message in another encoding rather than none at all.
    return cp ? std::move(*cp) : utf8;
}
