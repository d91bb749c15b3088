// zellomat-packs: reads a cell file as the load command does, generates the
// packs and prints the result table as tab-separated UTF-8 text, or as the
// CSV file that the desktop program exports.

#include <QFile>
#include <QString>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <langinfo.h>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "core/bedingungen.h"
#include "core/chemie.h"
#include "core/csv.h"
#include "core/packwerte.h"
#include "core/ergebnis.h"
#include "core/fehler.h"
#include "core/generierung.h"
#include "core/pareto.h"
#include "core/sortierung.h"
#include "core/spalten.h"
#include "core/text1252.h"
#include "core/version.h"
#include "core/zahlen_lesen.h"
#include "core/zellbestand.h"
#include "core/zellcsv.h"
#include "core/zelle.h"
#include "datei/dateizugriff.h"
#include "datei/sprache.h"
#include "datei/zelldateiladen.h"

namespace {

constexpr int exitFehler = 1;
constexpr int exitAufruf = 2;

constexpr std::string_view hilfeText =
    "Aufruf: zellomat-packs [OPTIONEN] ZELLDATEI\n"
    "\n"
    "Liest eine Zellendatei (Punkt- oder Kommaformat), erzeugt alle Packs aus\n"
    "Reihen- und Parallelschaltung und gibt die Ergebnistabelle aus: zuerst die\n"
    "zwölf Spaltenköpfe, dann eine Zeile je Pack, durch Tabulatoren getrennt,\n"
    "in UTF-8 und mit dem Punkt als Dezimaltrenner.\n"
    "\n"
    "Eine Datei auf .csv ist eine Zellentabelle, etwa aus einer Tabellenkalkulation:\n"
    "Spalten nach ihren Köpfen (deutsch oder englisch), Trennzeichen und\n"
    "Dezimalzeichen aus der Datei erkannt, jede Zeile geprüft wie beim Hinzufügen\n"
    "einer Zelle. Zeilen mit Fehlern werden übersprungen und auf der\n"
    "Fehlerausgabe genannt.\n"    "\n"
    "Optionen:\n"
    "  --min V          kleinste Packspannung in Volt, ganze Zahl (Vorgabe 8)\n"
    "  --max V          größte Packspannung in Volt, ganze Zahl (Vorgabe 12)\n"
    "  --strom A        benötigter Strom in Ampere, ganze Zahl (Vorgabe 10)\n"
    "  --typ LISTE      nur diese Zellentypen zeigen, durch Kommas getrennt, aus\n"
    "                   NiCd, NiMH, LiPo, andere (Vorgabe: alle Typen);\n"
    "                   andere: jeder sonstige Typ, auch \"-\" und leer\n"
    "  --alle           Packs jedes Zellentyps zeigen, wie ohne --typ (hebt --typ auf)\n"
    "  --sortiere SPALTE die Tabelle nach einer Spalte sortieren, wie ein Klick auf\n"
    "                   den Spaltenkopf. SPALTE ist ihre Nummer (0 bis 18) oder ihr\n"
    "                   Kopf, deutsch oder englisch, mit oder ohne Einheit:\n"
    "                   9, Preis, \"Preis[€]\", Price\n"
    "  --energie        zwei Spalten anhängen: Energie[Wh] (U × Kapazität ÷ 1000)\n"
    "                   und Energiedichte[Wh/kg] (Energie ÷ Gewicht × 1000; leer\n"
    "                   bei Gewicht 0)\n"
    "  --mehr           sieben Spalten anhängen: Energie[Wh], Energiedichte[Wh/kg],\n"
    "                   Leistung[W] (Ulast × I), Verlust[W] (I² × Ri des Packs),\n"
    "                   Wirkungsgrad[%] (Ulast ÷ U × 100), Erwärmung[K] (einer Zelle\n"
    "                   über eine volle Entladung, ohne Kühlung) und Reserve[%]\n"
    "                   ((Idauer ÷ I − 1) × 100); leer, wo es keinen Wert gibt\n"
    "  --pareto X,Y     nur die besten Packs für die Spalten X und Y zeigen: die,\n"
    "                   die kein anderes gezeigtes Pack in beiden Werten\n"
    "                   erreicht und in einem übertrifft. Spalten: 2 Kapazität,\n"
    "                   5 Ulast, 6 Idauer, 7 Ikurz, 8 Entladezeit, 12 Energie,\n"
    "                   13 Energiedichte, 14 Leistung, 16 Wirkungsgrad, 18 Reserve\n"
    "                   (mehr ist besser); 3 Gewicht, 9 Preis, 10 Preis/Ah,\n"
    "                   15 Verlust, 17 Erwärmung (weniger ist besser), als Nummer\n"
    "                   oder Kopf wie bei --sortiere: \"Gewicht[g],Entladezeit\".\n"
    "                   Verglichen werden die ausgegebenen, gerundeten Werte; gleiche\n"
    "                   Packs bleiben alle. Mit --bedingung nur unter den Packs, die\n"
    "                   sie erfüllen. Die Reihenfolge der Ausgabe bleibt.\n"
    "  --bedingung B    nur Packs zeigen, die B erfüllen, etwa \"Entladezeit>=4\" oder\n"
    "                   \"Gewicht[g] <= 200,5\": eine Spalte wie bei --pareto oder U,\n"
    "                   >= (mindestens) oder <= (höchstens), eine Zahl mit Punkt\n"
    "                   oder Komma. Verglichen wird der ausgegebene, gerundete Wert;\n"
    "                   ein Pack ohne Wert erfüllt sie nicht. Mehrfach möglich.\n"
    "  --verbindung MOHM Widerstand je Verbindung zwischen den Reihengruppen in\n"
    "                   Milliohm (Vorgabe 0); zählt in Ulast, Verlust und alles daraus\n"
    "  --zusatzgewicht G Draht, Lot und Schrumpfschlauch je Zelle in Gramm\n"
    "                   (Vorgabe 0); zählt im Gewicht und allem daraus\n"
    "  --waerme TYP=C   Wärmekapazität eines Zellentyps (NiCd, NiMH, LiPo, andere)\n"
    "                   in J/(kg·K) für die Erwärmung (Vorgabe 1000). Mehrfach möglich.\n"
    "  --zellen-csv     statt der Packs die geladenen Zellen als CSV ausgeben, wie\n"
    "                   \"Zellen exportieren...\" sie schreibt (Dialekt wie bei --csv)\n"
    "  --speichern ZIEL die geladenen Zellen nach Namen sortiert im Punktformat\n"
    "                   nach ZIEL schreiben (wandelt alte Dateien im Kommaformat um)\n"
    "  --csv            die Tabelle als CSV-Datei ausgeben, wie \"Packs exportieren...\"\n"
    "                   sie schreibt: UTF-8 mit Byte-Order-Mark, Zeilenende CR LF,\n"
    "                   Zahlen mit dem Dezimaltrenner des Gebietsschemas; Felder\n"
    "                   durch \";\" getrennt, wenn dieser ein Komma ist, sonst durch \",\"\n"
    "  --help           diese Hilfe zeigen\n"
    "  --version        Name und Version des Programms zeigen\n"
    "\n"
    "Das Kommaformat wird mit dem Dezimaltrenner des Gebietsschemas gelesen\n"
    "(LC_ALL, LC_NUMERIC, LANG). Liegt --min über --max, gibt es keine Packs:\n"
    "nur die Spaltenköpfe und ein Hinweis.\n"
    "\n"
    "Rückgabewerte: 0 in Ordnung (Hinweise auf der Fehlerausgabe), 1 Fehler,\n"
    "2 falscher Aufruf.\n";

constexpr std::string_view hilfeTextEnglisch =
    "Usage: zellomat-packs [OPTIONS] CELLFILE\n"
    "\n"
    "Reads a cell file (point or comma variant), generates every pack of cells\n"
    "in series and parallel and prints the result table: first the twelve\n"
    "column headers, then one line per pack, separated by tabs, in UTF-8 and\n"
    "with the point as decimal separator.\n"
    "\n"
    "A file ending in .csv is a cell table, for example from a spreadsheet:\n"
    "columns by their headers (German or English), separator and decimal mark\n"
    "found out from the file, every row checked as adding a cell checks it.\n"
    "Rows with errors are left out and named on standard error.\n"
    "\n"
    "Options:\n"
    "  --min V          lowest pack voltage in volts, whole number (default 8)\n"
    "  --max V          highest pack voltage in volts, whole number (default 12)\n"
    "  --strom A        required current in amperes, whole number (default 10)\n"
    "  --typ LIST       show only these cell types, separated by commas, out of\n"
    "                   NiCd, NiMH, LiPo, andere (default: every type);\n"
    "                   andere: any other type, \"-\" and empty included\n"
    "  --alle           show packs of every cell type, as without --typ (overrides --typ)\n"
    "  --sortiere COLUMN sort the table by a column, as a click on its header\n"
    "                   does. COLUMN is its number (0 to 18) or its header, German\n"
    "                   or English, with or without the unit: 9, Price, \"Preis[€]\"\n"
    "  --energie        append two columns: Energy[Wh] (V × capacity ÷ 1000) and\n"
    "                   Energy density[Wh/kg] (energy ÷ weight × 1000; empty for\n"
    "                   a weight of 0)\n"
    "  --mehr           append seven columns: Energy[Wh], Energy density[Wh/kg],\n"
    "                   Power[W] (V under load × I), Loss[W] (I² × the pack's Ri),\n"
    "                   Efficiency[%] (V under load ÷ V × 100), Temperature rise[K]\n"
    "                   (of a cell over one full discharge, without cooling) and\n"
    "                   Headroom[%] ((I cont. ÷ I − 1) × 100); empty where there is\n"
    "                   no value\n"
    "  --pareto X,Y     show only the best packs for columns X and Y: those that no\n"
    "                   other shown pack equals in both values and beats in one.\n"
    "                   Columns: 2 Capacity, 5 V under load, 6 I cont., 7 I peak,\n"
    "                   8 Run time, 12 Energy, 13 Energy density, 14 Power,\n"
    "                   16 Efficiency, 18 Headroom (more is better); 3 Weight,\n"
    "                   9 Price, 10 Price/Ah, 15 Loss, 17 Temperature rise (less is\n"
    "                   better), by number or header as for --sortiere:\n"
    "                   \"Weight[g],Run time\". The printed, rounded values are\n"
    "                   compared; equal packs all stay. With --bedingung only among\n"
    "                   the packs that meet it. The order of the output stays.\n"
    "  --bedingung C    show only packs that meet C, such as \"Run time>=4\" or\n"
    "                   \"Weight[g] <= 200.5\": a column as for --pareto or U,\n"
    "                   >= (at least) or <= (at most), a number with point or comma.\n"
    "                   The printed, rounded value is compared; a pack without a\n"
    "                   value does not meet it. May be repeated.\n"
    "  --verbindung MOHM resistance of each connection between the series groups\n"
    "                   in milliohm (default 0); counts in V under load, loss and\n"
    "                   everything from them\n"
    "  --zusatzgewicht G wire, solder and shrink tube per cell in grams (default 0);\n"
    "                   counts in the weight and everything from it\n"
    "  --waerme TYPE=C  heat capacity of a cell type (NiCd, NiMH, LiPo, andere) in\n"
    "                   J/(kg·K) for the temperature rise (default 1000). May be\n"
    "                   repeated.\n"
    "  --zellen-csv     print the loaded cells as CSV instead of the packs, as\n"
    "                   \"Export cells...\" writes them (dialect as for --csv)\n"
    "  --speichern TARGET write the loaded cells, sorted by name, in the point\n"
    "                   variant to TARGET (converts old comma-variant files)\n"
    "  --csv            print the table as the CSV file that \"Export packs...\"\n"
    "                   writes: UTF-8 with byte-order mark, CR LF line ends, numbers\n"
    "                   with the locale's decimal separator; fields separated by\n"
    "                   \";\" when that is a comma, by \",\" otherwise\n"
    "  --help           show this help\n"
    "  --version        show the program's name and version\n"
    "\n"
    "The comma variant is read with the locale's decimal separator (LC_ALL,\n"
    "LC_NUMERIC, LANG). With --min above --max there are no packs: only the\n"
    "column headers and a note. Help, messages and headers are English when the\n"
    "user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) is English, German\n"
    "otherwise. Column names are taken in both languages.\n"
    "\n"
    "Exit status: 0 fine (notes on standard error), 1 error, 2 bad call.\n";

// The language of help, messages and headers (datei/sprache.h), set first
// thing in main.
Sprache sprache = Sprache::deutsch;

std::string tx(std::string_view deutsch, std::string_view englisch)
{
    return std::string(sprache == Sprache::englisch ? englisch : deutsch);
}

void schreibe(std::FILE* f, std::string_view text) { std::fwrite(text.data(), 1, text.size(), f); }

// The program's own German messages in English: the platform's fixed texts
// and reasons, the file messages and the cell file's line messages. Any
// other text, a file's name or contents among them, stays as it is.
std::string aufEnglisch(const std::string& text)
{
    static const std::pair<const char*, const char*> feste[] = {
        {"Gleitkommadivision durch Null", "Floating point division by zero"},
        {"Ungültige Gleitkommaoperation", "Invalid floating point operation"},
        {"Division durch Null", "Division by zero"},
        {"Gleitkommaüberlauf", "Floating point overflow"},
        {"Integerüberlauf", "Integer overflow"},
        {"Die Packtabelle ist voll: nur die ersten 1000 Packs wurden erzeugt.",
         "The pack table is full: only the first 1000 packs were made."},
        {"Die Datei enthält mehr als 100 Zellen; nur die ersten 100 wurden geladen.",
         "The file holds more than 100 cells; only the first 100 were loaded."},
        {"Der letzte Datensatz ist unvollständig und wurde nicht geladen.",
         "The last record is incomplete and was not loaded."},
        {"Datei oder Verzeichnis nicht gefunden", "No such file or directory"},
        {"Keine Berechtigung", "Permission denied"},
        {"Kein freier Platz auf dem Gerät", "No space left on device"},
        {"Speicherkontingent überschritten", "Disk quota exceeded"},
        {"Die Datei ist zu groß", "File too large"},
        {"Das Dateisystem ist nur lesbar", "Read-only file system"},
        {"Ist ein Verzeichnis", "Is a directory"},
        {"Ein Teil des Pfades ist kein Verzeichnis", "Not a directory"},
        {"Der Dateiname ist zu lang", "File name too long"},
        {"Ein-/Ausgabefehler", "Input/output error"},
        {"Unbekannter Fehler", "Unknown error"},
    };
    for (const auto& [deutsch, englisch] : feste) {
        if (text == deutsch) return englisch;
        if (text == std::string(deutsch) + ".") return std::string(englisch) + ".";
    }
    struct Muster {
        std::regex ausdruck;
        std::function<std::string(const std::smatch&)> englisch;
    };
    static const Muster muster[] = {
        {std::regex("^Zeile (\\d+): (.*)\\. Die Datei wird als ältere Komma-Variante gelesen, weil Zeile (\\d+) ein "
                    "Komma enthält \\(„(.*)“\\)(\\.?)$"),
         [](const std::smatch& m) {
             return "Line " + m.str(1) + ": " + aufEnglisch(m.str(2)) +
                    ". The file is read as the older comma variant because line " + m.str(3) + " holds a comma (\"" +
                    m.str(4) + "\")" + m.str(5);
         }},
        {std::regex("^Zeile (\\d+): „(.*)“ ist keine Zahl und wurde als (.*) gelesen\\.( Insgesamt (\\d+) solche Zeilen\\.)?$"),
         [](const std::smatch& m) {
             return "Line " + m.str(1) + ": \"" + m.str(2) + "\" is not a number and was read as " + m.str(3) + "." +
                    (m[4].matched ? " " + m.str(5) + " such lines in all." : "");
         }},
        {std::regex("^Zeile (\\d+): Zelle „(.*)“ hat keinen Zellentyp – fehlt eine Zeile\\?( Insgesamt (\\d+) Zellen ohne "
                    "Zellentyp\\.)?$"),
         [](const std::smatch& m) {
             return "Line " + m.str(1) + ": cell \"" + m.str(2) + "\" has no cell type – is a line missing?" +
                    (m[3].matched ? " " + m.str(4) + " cells without a cell type in all." : "");
         }},
        {std::regex("^Zeile (\\d+): Zelle „(.*)“ hat einen negativen Wert \\(„(.*)“\\)\\.( Insgesamt (\\d+) Zeilen mit "
                    "negativem Wert\\.)?$"),
         [](const std::smatch& m) {
             return "Line " + m.str(1) + ": cell \"" + m.str(2) + "\" has a negative value (\"" + m.str(3) + "\")." +
                    (m[4].matched ? " " + m.str(5) + " lines with a negative value in all." : "");
         }},
        {std::regex("^Zeile (\\d+): (.*)$"),
         [](const std::smatch& m) { return "Line " + m.str(1) + ": " + aufEnglisch(m.str(2)); }},
        {std::regex("^'(.*)' ist kein gültiger Integerwert(\\.?)$"),
         [](const std::smatch& m) { return "'" + m.str(1) + "' is not a valid integer value" + m.str(2); }},
        {std::regex("^'(.*)' ist kein gültiger Gleitkommawert(\\.?)$"),
         [](const std::smatch& m) { return "'" + m.str(1) + "' is not a valid floating point value" + m.str(2); }},
        {std::regex("^Die Datei „(.*)“ kann nicht geöffnet werden: (.*)\\.$"),
         [](const std::smatch& m) {
             return "The file \"" + m.str(1) + "\" cannot be opened: " + aufEnglisch(m.str(2)) + ".";
         }},
        {std::regex("^Die Datei „(.*)“ konnte nicht gespeichert werden: (.*)\\.$"),
         [](const std::smatch& m) {
             return "The file \"" + m.str(1) + "\" could not be saved: " + aufEnglisch(m.str(2)) + ".";
         }},
        {std::regex("^Die Datei „(.*)“ enthält keine Zellen\\.$"),
         [](const std::smatch& m) { return "The file \"" + m.str(1) + "\" holds no cells."; }},
    };
    std::smatch treffer;
    for (const Muster& m : muster) {
        if (std::regex_match(text, treffer, m.ausdruck)) return m.englisch(treffer);
    }
    return text;
}

void meldeUtf8(std::string_view roh)
{
    const std::string text = sprache == Sprache::englisch ? aufEnglisch(std::string(roh)) : std::string(roh);
    schreibe(stderr, text);
    schreibe(stderr, "\n");
}

void meldeQt(const QString& text) { meldeUtf8(text.toUtf8().toStdString()); }

// An error of the system: its message with the full stop that the error
// display adds.
void meldeFehler(const Fehler& f) { meldeUtf8(cp1252ZuUtf8(f.what()) + "."); }

[[noreturn]] void aufrufFehler(const std::string& grund)
{
    meldeUtf8("zellomat-packs: " + grund);
    meldeUtf8(tx("Aufruf: zellomat-packs [--min V] [--max V] [--strom A] [--typ LISTE] [--alle] "
                 "[--sortiere SPALTE] [--energie] [--mehr] [--pareto X,Y] [--bedingung B]... "
                 "[--verbindung MOHM] [--zusatzgewicht G] [--waerme TYP=C]... [--speichern ZIEL] [--csv] "
                 "[--zellen-csv] ZELLDATEI",
                 "Usage: zellomat-packs [--min V] [--max V] [--strom A] [--typ LIST] [--alle] "
                 "[--sortiere COLUMN] [--energie] [--mehr] [--pareto X,Y] [--bedingung C]... "
                 "[--verbindung MOHM] [--zusatzgewicht G] [--waerme TYPE=C]... [--speichern TARGET] [--csv] "
                 "[--zellen-csv] CELLFILE"));
    meldeUtf8(tx("Mehr mit: zellomat-packs --help", "More with: zellomat-packs --help"));
    std::exit(exitAufruf);
}

std::int32_t ganzeZahl(std::string_view option, std::string_view text)
{
    try {
        return StrToInt(text);
    } catch (const Fehler&) {
        aufrufFehler(tx("„" + std::string(text) + "“ ist für " + std::string(option) + " keine ganze Zahl.",
                        "\"" + std::string(text) + "\" is not a whole number for " + std::string(option) + "."));
    }
}

TypFilter typenLesen(std::string_view liste)
{
    TypFilter filter{false, false, false};
    std::size_t anfang = 0;
    while (true) {
        const std::size_t komma = liste.find(',', anfang);
        const std::string_view typ = liste.substr(anfang, komma == std::string_view::npos ? komma : komma - anfang);
        if (const auto c = chemieNachName(typ)) {
            filter[*c] = true;
        } else {
            aufrufFehler(tx("unbekannter Zellentyp „" + std::string(typ) + "“ bei --typ (erlaubt: NiCd, NiMH, LiPo, andere).",
                            "unknown cell type \"" + std::string(typ) +
                                "\" for --typ (allowed: NiCd, NiMH, LiPo, andere)."));
        }
        if (komma == std::string_view::npos) break;
        anfang = komma + 1;
    }
    return filter;
}

// "0 Name, 1 Schaltung, ...": the columns that an option takes, with the
// German header that names them.
std::string spaltenListe(bool (*erlaubt)(int))
{
    std::string liste;
    for (int s = 0; s < spaltenGesamt; ++s) {
        if (!erlaubt(s)) continue;
        if (!liste.empty()) liste += ", ";
        liste += std::to_string(s) + " " + cp1252ZuUtf8(spaltenKopf(s, sprache));
    }
    return liste;
}

bool istSortierSpalte(int spalte) { return istSpalte(spalte); }

// A column by number or header name (German or English, unit optional).
std::optional<int> spalteLesen(std::string_view text, bool (*erlaubt)(int))
{
    const std::optional<int> spalte = spalteNachName(text);
    if (!spalte || !erlaubt(*spalte)) return std::nullopt;
    return spalte;
}

int sortierSpalteLesen(std::string_view text)
{
    const std::optional<int> spalte = spalteLesen(text, istSortierSpalte);
    if (!spalte) {
        aufrufFehler(tx("--sortiere erwartet eine Spalte von 0 bis 18 oder ihren Kopf (erhalten: „" + std::string(text) +
                            "“). Spalten: ",
                        "--sortiere expects a column from 0 to 18 or its header (got \"" + std::string(text) +
                            "\"). Columns: ") +
                     spaltenListe(istSortierSpalte) + ".");
    }
    return *spalte;
}

struct ParetoSpalten {
    int x = 0;
    int y = 0;
};

// "X,Y": two columns of the comparison quantities, by number or name.
ParetoSpalten paretoLesen(std::string_view text)
{
    const auto fehler = [&] {
        aufrufFehler(tx("--pareto erwartet zwei Spalten X,Y aus 2, 3, 5 bis 10, 12 bis 18 (erhalten: „" +
                            std::string(text) + "“). Spalten: ",
                        "--pareto expects two columns X,Y out of 2, 3, 5 to 10, 12 to 18 (got \"" + std::string(text) +
                            "\"). Columns: ") +
                     spaltenListe(istVergleichsSpalte) + ".");
    };
    const std::size_t komma = text.find(',');
    if (komma == std::string_view::npos) fehler();
    const std::optional<int> x = spalteLesen(text.substr(0, komma), istVergleichsSpalte);
    const std::optional<int> y = spalteLesen(text.substr(komma + 1), istVergleichsSpalte);
    if (!x || !y) fehler();
    return {*x, *y};
}

// A non-negative number with "." or "," as the decimal separator.
double annahmeLesen(std::string_view option, std::string_view text)
{
    long double wert = -1;
    try {
        std::string punkt(text);
        for (char& c : punkt) {
            if (c == ',') c = '.';
        }
        wert = StrToFloat(punkt, '.');
    } catch (const Fehler&) {
    }
    if (!(wert >= 0) || wert > 1e9L) {
        aufrufFehler(tx("„" + std::string(text) + "“ ist für " + std::string(option) +
                            " keine Zahl von 0 an (mit Punkt oder Komma).",
                        "\"" + std::string(text) + "\" is not a number of 0 or more for " + std::string(option) +
                            " (with point or comma)."));
    }
    return static_cast<double>(wert);
}

// "TYP=C": the heat capacity of one cell type in J/(kg·K).
void waermeLesen(std::string_view text, Waermekapazitaeten& waerme)
{
    const std::size_t gleich = text.find('=');
    const std::string_view typ = text.substr(0, gleich == std::string_view::npos ? 0 : gleich);
    const auto chemie = chemieNachName(typ);
    if (!chemie) {
        aufrufFehler(tx("--waerme erwartet TYP=C mit TYP aus NiCd, NiMH, LiPo, andere (erhalten: „" + std::string(text) +
                            "“).",
                        "--waerme expects TYPE=C with TYPE out of NiCd, NiMH, LiPo, andere (got \"" +
                            std::string(text) + "\")."));
    }
    waerme[*chemie] = annahmeLesen("--waerme", text.substr(gleich + 1));
}

struct Aufruf {
    Generierung eingabe;
    // Every type unless --typ narrows it, as the window's type boxes start.
    TypFilter filter{true, true, true, true};
    bool alle = false;
    bool csv = false;
    bool energie = false;
    bool mehr = false;
    bool zellenCsv = false;
    std::vector<Bedingung> bedingungen;
    std::optional<ParetoSpalten> pareto;
    std::optional<int> sortierSpalte;
    std::optional<std::string> ziel;
    std::string datei;
};

Aufruf aufrufLesen(int argc, char** argv)
{
    Aufruf a;
    std::vector<std::string> dateien;
    bool nurNochDateien = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (nurNochDateien || arg.size() < 2 || arg[0] != '-') {
            dateien.push_back(arg);
            continue;
        }
        if (arg == "--") {
            nurNochDateien = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            schreibe(stdout, sprache == Sprache::englisch ? hilfeTextEnglisch : hilfeText);
            std::exit(std::fflush(stdout) == 0 ? 0 : exitFehler);
        }
        if (arg == "--version") {
            schreibe(stdout, std::string("zellomat-packs ") + zellomatVersion + "\n");
            std::exit(std::fflush(stdout) == 0 ? 0 : exitFehler);
        }
        if (arg == "--alle") {
            a.alle = true;
            continue;
        }
        if (arg == "--csv") {
            a.csv = true;
            continue;
        }
        if (arg == "--energie") {
            a.energie = true;
            continue;
        }
        if (arg == "--mehr") {
            a.mehr = true;
            continue;
        }
        if (arg == "--zellen-csv") {
            a.zellenCsv = true;
            continue;
        }
        // Options with a value: "--min 8" or "--min=8".
        std::string wert;
        const std::size_t gleich = arg.find('=');
        if (gleich != std::string::npos) {
            wert = arg.substr(gleich + 1);
            arg.resize(gleich);
        } else if (arg == "--min" || arg == "--max" || arg == "--strom" || arg == "--typ" || arg == "--sortiere" ||
                   arg == "--speichern" || arg == "--pareto" || arg == "--bedingung" || arg == "--verbindung" ||
                   arg == "--zusatzgewicht" || arg == "--waerme") {
            if (i + 1 >= argc) aufrufFehler(tx("zu " + arg + " fehlt der Wert.", arg + " needs a value."));
            wert = argv[++i];
        }
        if (arg == "--min") {
            a.eingabe.minSpannung = ganzeZahl(arg, wert);
        } else if (arg == "--max") {
            a.eingabe.maxSpannung = ganzeZahl(arg, wert);
        } else if (arg == "--strom") {
            a.eingabe.maxStrom = ganzeZahl(arg, wert);
        } else if (arg == "--typ") {
            a.filter = typenLesen(wert);
        } else if (arg == "--sortiere") {
            a.sortierSpalte = sortierSpalteLesen(wert);
        } else if (arg == "--pareto") {
            a.pareto = paretoLesen(wert);
        } else if (arg == "--bedingung") {
            std::string grund;
            const std::optional<Bedingung> b = bedingungLesen(wert, sprache, grund);
            if (!b) aufrufFehler("--bedingung: " + cp1252ZuUtf8(grund) + ".");
            a.bedingungen.push_back(*b);
        } else if (arg == "--verbindung") {
            a.eingabe.annahmen.verbindungMilliohm = annahmeLesen(arg, wert);
        } else if (arg == "--zusatzgewicht") {
            a.eingabe.annahmen.zusatzGewichtGramm = annahmeLesen(arg, wert);
        } else if (arg == "--waerme") {
            waermeLesen(wert, a.eingabe.annahmen.waerme);
        } else if (arg == "--speichern") {
            if (wert.empty()) aufrufFehler(tx("--speichern braucht einen Dateinamen.", "--speichern needs a file name."));
            a.ziel = wert;
        } else {
            aufrufFehler(tx("unbekannte Option „" + arg + "“.", "unknown option \"" + arg + "\"."));
        }
    }
    if (dateien.size() != 1) {
        aufrufFehler(dateien.empty() ? tx("keine Zellendatei angegeben.", "no cell file given.")
                                     : tx("nur eine Zellendatei erlaubt.", "only one cell file allowed."));
    }
    // The CSV holds the grid's twelve columns and every shown pack.
    if (a.csv && (a.energie || a.mehr || a.pareto))
        aufrufFehler(tx("--csv lässt sich nicht mit --energie, --mehr oder --pareto verbinden.",
                        "--csv does not go with --energie, --mehr or --pareto."));
    a.datei = dateien.front();
    return a;
}

// The decimal separator of the user's locale, read from the environment
// without touching the process's global locale.
char dezimaltrennerDerUmgebung()
{
    const locale_t loc = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (loc == nullptr) return '.';
    const char* punkt = nl_langinfo_l(RADIXCHAR, loc);
    const char trenner = punkt != nullptr && std::strlen(punkt) == 1 ? punkt[0] : '.';
    freelocale(loc);
    return trenner;
}

// The packs that --typ or --alle let through and that meet every
// --bedingung, in table order. Unlike the
// grid, the tool does not stop short at a zero divisor: printing that cell
// throws, so the error is reported and no half table is written.
PackAnsicht gezeigtePacks(const Zellbestand& bestand, const Aufruf& a)
{
    PackAnsicht ansicht = bestand.ansicht(a.alle ? TypFilter{true, true, true, true} : a.filter);
    ansicht.fehlerZeile = -1;
    ansicht.fehlerSpalte = -1;
    ansicht.fehler.reset();
    return nurErfuellende(ansicht, a.bedingungen);
}

std::string tabelle(const PackAnsicht& gedruckt, const Aufruf& a)
{
    const int spalten = a.mehr ? spaltenGesamt : a.energie ? spaltenMitEnergie : spaltenAnzahl;
    std::string aus;
    for (int s = 0; s < spalten; ++s) {
        if (s > 0) aus += '\t';
        aus += cp1252ZuUtf8(spaltenKopf(s, sprache));
    }
    aus += '\n';

    std::vector<bool> drucken(gedruckt.packs.size(), !a.pareto);
    if (a.pareto) {
        for (int i : paretoFront(gedruckt, a.pareto->x, a.pareto->y)) drucken[static_cast<std::size_t>(i)] = true;
    }
    for (int z = 0; z < gedruckt.zeilen(); ++z) {
        if (!drucken[static_cast<std::size_t>(z)]) continue;
        for (int s = 0; s < spalten; ++s) {
            if (s > 0) aus += '\t';
            aus += cp1252ZuUtf8(gedruckt.text(z, s, '.'));
        }
        aus += '\n';
    }
    return aus;
}

// The shown packs with every column, as the export writes them.
std::string csvTabelle(const PackAnsicht& ansicht, char dezimaltrenner)
{
    std::vector<int> spalten(spaltenAnzahl);
    for (int s = 0; s < spaltenAnzahl; ++s) spalten[static_cast<std::size_t>(s)] = s;
    return packsAlsCsv(ansicht, spalten, dezimaltrenner, sprache);
}

// --speichern: the loaded cells, sorted by name, in the point variant.
int speichern(Zellbestand& bestand, const Aufruf& a)
{
    if (a.ziel) {
        // The saved table is sorted by name; the packs above came from the
        // file's order.
        const QString zielPfad = QFile::decodeName(a.ziel->c_str());
        QString grund;
        if (!dateiSpeichern(zielPfad, bestand.zelldateiErstellen(), grund)) {
            meldeQt(meldungNichtGespeichert(zielPfad, grund));
            return exitFehler;
        }
    }
    return 0;
}

int ausfuehren(const Aufruf& a)
{
    const QString pfad = QFile::decodeName(a.datei.c_str());
    const char trenner = dezimaltrennerDerUmgebung();
    const Zelldateiladung ladung = istZellCsv(pfad) ? zellCsvDateiLaden(pfad, trenner, sprache) : zelldateiLaden(pfad, trenner);
    // Row warnings of a CSV table come before its refusal.
    for (const QString& w : ladung.warnungen) meldeQt(w);
    if (!ladung.geladen()) {
        meldeQt(ladung.fehler + QLatin1Char('.'));
        return exitFehler;
    }

    Zellbestand bestand;
    bestand.zellenUebernehmen(ladung.gelesen->zellen);
    if (a.zellenCsv) {
        // The cells as loaded, in the export's dialect, instead of the packs.
        schreibe(stdout, zellenAlsCsv(bestand.zellen(), trenner, sprache));
        if (std::fflush(stdout) != 0) {
            meldeUtf8(tx("zellomat-packs: Die Ausgabe konnte nicht geschrieben werden.",
                     "zellomat-packs: The output could not be written."));
            return exitFehler;
        }
        return speichern(bestand, a);
    }
    if (bestand.generieren(a.eingabe)) meldeUtf8(cp1252ZuUtf8(meldung::packtabelleVoll));
    if (a.sortierSpalte) bestand.sortieren(*a.sortierSpalte);

    // The whole table first: an error in a row prints no half table.
    const PackAnsicht gezeigt = gezeigtePacks(bestand, a);
    schreibe(stdout, a.csv ? csvTabelle(gezeigt, dezimaltrennerDerUmgebung()) : tabelle(gezeigt, a));
    if (std::fflush(stdout) != 0) {
        meldeUtf8(tx("zellomat-packs: Die Ausgabe konnte nicht geschrieben werden.",
                     "zellomat-packs: The output could not be written."));
        return exitFehler;
    }
    if (a.eingabe.minSpannung > a.eingabe.maxSpannung) {
        const std::string min = std::to_string(a.eingabe.minSpannung);
        const std::string max = std::to_string(a.eingabe.maxSpannung);
        meldeUtf8(tx("Keine Packs: die untere Grenze " + min + " liegt über der oberen " + max + ".",
                     "No packs: the lower bound " + min + " is above the upper " + max + "."));
    }

    return speichern(bestand, a);
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        sprache = benutzerSprache();
        dateigroessenSignalIgnorieren();
        return ausfuehren(aufrufLesen(argc, argv));
    } catch (const Fehler& f) {
        meldeFehler(f);
        return exitFehler;
    } catch (const std::exception& e) {
        // Out of memory and the like: said once, never a crash.
        std::fprintf(stderr, "zellomat-packs: %s\n", e.what());
        return exitFehler;
    }
}
