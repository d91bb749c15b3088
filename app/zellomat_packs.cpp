// zellomat-packs: reads a cell file as the load command does, generates the
// packs and prints the result table as tab-separated UTF-8 text, or as the
// CSV file that the desktop program exports.

#include <QFile>
#include <QString>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bedingungen.h"
#include "core/csv.h"
#include "core/energie.h"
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

void schreibe(std::FILE* f, std::string_view text) { std::fwrite(text.data(), 1, text.size(), f); }

void meldeUtf8(std::string_view text)
{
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
    meldeUtf8("Aufruf: zellomat-packs [--min V] [--max V] [--strom A] [--typ LISTE] [--alle] "
              "[--sortiere SPALTE] [--energie] [--mehr] [--pareto X,Y] [--bedingung B]... "
              "[--verbindung MOHM] [--zusatzgewicht G] [--waerme TYP=C]... [--speichern ZIEL] [--csv] [--zellen-csv] ZELLDATEI");
    meldeUtf8("Mehr mit: zellomat-packs --help");
    std::exit(exitAufruf);
}

std::int32_t ganzeZahl(std::string_view option, std::string_view text)
{
    try {
        return StrToInt(text);
    } catch (const Fehler&) {
        aufrufFehler("„" + std::string(text) + "“ ist für " + std::string(option) + " keine ganze Zahl.");
    }
}

TypFilter typenLesen(std::string_view liste)
{
    TypFilter filter{false, false, false};
    std::size_t anfang = 0;
    while (true) {
        const std::size_t komma = liste.find(',', anfang);
        const std::string_view typ = liste.substr(anfang, komma == std::string_view::npos ? komma : komma - anfang);
        if (typ == "NiCd") {
            filter.niCd = true;
        } else if (typ == "NiMH") {
            filter.niMH = true;
        } else if (typ == "LiPo") {
            filter.liPo = true;
        } else if (typ == "andere") {
            filter.andere = true;
        } else {
            aufrufFehler("unbekannter Zellentyp „" + std::string(typ) +
                         "“ bei --typ (erlaubt: NiCd, NiMH, LiPo, andere).");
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
        liste += std::to_string(s) + " " + cp1252ZuUtf8(spaltenKopf(s));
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
        aufrufFehler("--sortiere erwartet eine Spalte von 0 bis 18 oder ihren Kopf (erhalten: „" + std::string(text) +
                     "“). Spalten: " + spaltenListe(istSortierSpalte) + ".");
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
        aufrufFehler("--pareto erwartet zwei Spalten X,Y aus 2, 3, 5 bis 10, 12 bis 18 (erhalten: „" +
                     std::string(text) + "“). Spalten: " + spaltenListe(istVergleichsSpalte) + ".");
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
        aufrufFehler("„" + std::string(text) + "“ ist für " + std::string(option) +
                     " keine Zahl von 0 an (mit Punkt oder Komma).");
    }
    return static_cast<double>(wert);
}

// "TYP=C": the heat capacity of one cell type in J/(kg·K).
void waermeLesen(std::string_view text, Waermekapazitaeten& waerme)
{
    const std::size_t gleich = text.find('=');
    const std::string_view typ = text.substr(0, gleich == std::string_view::npos ? 0 : gleich);
    double* ziel = typ == "NiCd"     ? &waerme.niCd
                   : typ == "NiMH"   ? &waerme.niMH
                   : typ == "LiPo"   ? &waerme.liPo
                   : typ == "andere" ? &waerme.andere
                                     : nullptr;
    if (ziel == nullptr) {
        aufrufFehler("--waerme erwartet TYP=C mit TYP aus NiCd, NiMH, LiPo, andere (erhalten: „" + std::string(text) +
                     "“).");
    }
    *ziel = annahmeLesen("--waerme", text.substr(gleich + 1));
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
            schreibe(stdout, hilfeText);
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
            if (i + 1 >= argc) aufrufFehler("zu " + arg + " fehlt der Wert.");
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
            const std::optional<Bedingung> b = bedingungLesen(wert, Sprache::deutsch, grund);
            if (!b) aufrufFehler("--bedingung: " + cp1252ZuUtf8(grund) + ".");
            a.bedingungen.push_back(*b);
        } else if (arg == "--verbindung") {
            a.eingabe.annahmen.verbindungMilliohm = annahmeLesen(arg, wert);
        } else if (arg == "--zusatzgewicht") {
            a.eingabe.annahmen.zusatzGewichtGramm = annahmeLesen(arg, wert);
        } else if (arg == "--waerme") {
            waermeLesen(wert, a.eingabe.annahmen.waerme);
        } else if (arg == "--speichern") {
            if (wert.empty()) aufrufFehler("--speichern braucht einen Dateinamen.");
            a.ziel = wert;
        } else {
            aufrufFehler("unbekannte Option „" + arg + "“.");
        }
    }
    if (dateien.size() != 1) aufrufFehler(dateien.empty() ? "keine Zellendatei angegeben." : "nur eine Zellendatei erlaubt.");
    // The CSV holds the grid's twelve columns and every shown pack.
    if (a.csv && (a.energie || a.mehr || a.pareto))
        aufrufFehler("--csv lässt sich nicht mit --energie, --mehr oder --pareto verbinden.");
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
        aus += cp1252ZuUtf8(kopfText(s));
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
            aus += cp1252ZuUtf8(vergleichsText(gedruckt, z, s, '.'));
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
    return packsAlsCsv(ansicht, spalten, dezimaltrenner);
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
    const Zelldateiladung ladung = istZellCsv(pfad) ? zellCsvDateiLaden(pfad, trenner) : zelldateiLaden(pfad, trenner);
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
        schreibe(stdout, zellenAlsCsv(bestand.zellen(), trenner, Sprache::deutsch));
        if (std::fflush(stdout) != 0) {
            meldeUtf8("zellomat-packs: Die Ausgabe konnte nicht geschrieben werden.");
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
        meldeUtf8("zellomat-packs: Die Ausgabe konnte nicht geschrieben werden.");
        return exitFehler;
    }
    if (a.eingabe.minSpannung > a.eingabe.maxSpannung) {
        meldeUtf8("Keine Packs: die untere Grenze " + std::to_string(a.eingabe.minSpannung) +
                  " liegt über der oberen " + std::to_string(a.eingabe.maxSpannung) + ".");
    }

    return speichern(bestand, a);
}

}  // namespace

int main(int argc, char** argv)
{
    dateigroessenSignalIgnorieren();
    const Aufruf aufruf = aufrufLesen(argc, argv);
    try {
        return ausfuehren(aufruf);
    } catch (const Fehler& f) {
        meldeFehler(f);
        return exitFehler;
    }
}
