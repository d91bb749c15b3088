/*
 * Builds the two texts that explain the command line, the full help and the one-line usage, in
 * German or English. The English ones are written with German option names and pass through
 * englischeNamen, which exchanges the names by way of optionsname and sets the blanks after each
 * option head anew; the German ones need no such step. The full help then gets a list of the other
 * language's names, made from the table optionsNamen and inserted before the closing notes. The
 * functions share no changing state, only the literals and that table.
 */
#include "app/packs_hilfe.h"

#include "app/packs_optionen.h"

#include <algorithm>

namespace {

// Blanks and line breaks are printed as they stand here. Descriptions start at column 19, counted
// from 0: "  --min V" is 9 characters wide and 10 blanks follow. Defaults and column numbers are
// plain text that nothing computes, so a change to one has to be made here and in the English
// text. The closing notes must go on opening a line with "Das Kommaformat", which mitAnderenNamen
// searches for.
constexpr std::string_view deutsch =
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
    "                   den Spaltenkopf. SPALTE ist ihre Nummer (0 bis 23) oder ihr\n"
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
    "  --flug           fünf Spalten anhängen (nach denen von --energie oder --mehr):\n"
    "                   jedes Pack fliegt das Lastprofil, bis die erste Grenze\n"
    "                   greift. Flugzeit[min] bis dahin (1440.0, wenn keine binnen\n"
    "                   24 h greift), Grenze (Spannung, Kapazität, Temperatur,\n"
    "                   Strom), Rest[%] Ladung, Umin[V] kleinste Packspannung und\n"
    "                   Tmax[°C] höchste Zellentemperatur bis zur Landung\n"
    "  --profil P       Lastprofil, Abschnitte DAUERs@LAST durch Kommas getrennt,\n"
    "                   LAST in A (Packstrom), W (Leistung) oder % (von --strom),\n"
    "                   nur mit Dezimalpunkt: \"10s@100A,120s@35%,60s@250W\". Es\n"
    "                   wiederholt sich bis zur Grenze (Vorgabe: 100 % dauernd)\n"
    "  --profil-datei DATEI Lastprofil als CSV mit den Spalten \"Dauer[s]\" und\n"
    "                   \"Last\" (oder \"Duration[s]\", \"Load\"), die Einheit im\n"
    "                   Wert (35A, 250W, 80%); Trennzeichen wie bei Zellentabellen\n"
    "  --protokoll DATEI ein Flugprotokoll (CSV einer Funke, eines Reglers oder\n"
    "                   Flugreglers) als Lastprofil, wie \"Aus Flugprotokoll...\":\n"
    "                   Spalten nach ihren Köpfen, ein Flug, ohne die Zeit am Boden,\n"
    "                   ein Abschnitt je Sekunde; übersprungene Zeilen, die Flüge\n"
    "                   und Warnungen auf stderr. Setzt --landung auf die Länge\n"
    "                   des Flugs, wenn keine angegeben ist\n"
    "  --als strom|leistung das Protokoll als Strom (Vorgabe) oder als Leistung\n"
    "  --protokoll-flug N der N-te Flug des Protokolls, ab 1 (Vorgabe: der mit der\n"
    "                   meisten Ladung)\n"
    "  --protokoll-spalten \"Zeit=…,Strom=…,Spannung=…,Takt=…\" Spalten von Hand,\n"
    "                   nach Kopf oder Nummer ab 1, eine Einheit in Klammern\n"
    "                   (Zeit=3[ms]); Takt in Sekunden je Zeile ohne Zeitspalte\n"
    "  --wie-geloggt    jede Messung ein Abschnitt statt einer je Sekunde\n"
    "  --profil-zeigen  statt der Tabelle das Profil ausgeben, wie \"Profil\n"
    "                   speichern...\" es schreibt; ohne Zellendatei möglich\n"
    "  --landung MIN    geplante Flugzeit in Minuten (Vorgabe 0: keine); Rest, Umin\n"
    "                   und Tmax gelten bis dahin oder bis zur Grenze davor\n"
    "  --abschaltung TYP=V Abschaltspannung je Nennzelle eines Typs (Vorgabe LiPo\n"
    "                   3.0, NiMH 0.9, NiCd 0.9, andere keine; bei andere in V je\n"
    "                   Zelle; 0: keine). Mehrfach möglich.\n"
    "  --tmax TYP=C     höchste Zellentemperatur eines Typs in °C (Vorgabe 60;\n"
    "                   0: keine Grenze). Mehrfach möglich.\n"
    "  --tstart C       Temperatur am Start und der Umgebung in °C (Vorgabe 25)\n"
    "  --kuehlung W_PRO_K Kühlung je Zelle in W/K (Vorgabe 0: keine, wie bei der\n"
    "                   Erwärmung)\n"
    "  --spitzenzeit S  so lange darf eine Zelle ohne Pause mehr als Idauer tragen,\n"
    "                   in Sekunden (Vorgabe 10)\n"
    "  --verlauf \"NAME SxP\" statt der Tabelle den Flug eines Packs Sekunde für\n"
    "                   Sekunde ausgeben: t[s], U[V], I[A], T[°C], Rest[%], als CSV\n"
    "                   wie bei --csv; etwa \"Sanyo 2400 8s1p\". Das erste passende\n"
    "                   Pack zählt.\n"
    "  --lernen PROTOKOLL die Zelle von --pack \"NAME SxP\" aus einem Flugprotokoll\n"
    "                   lernen (Zeit, Strom und Spannung): Ri, Kapazität und Ladung\n"
    "                   am Start, mit der Abweichung vorher und nachher in mV je\n"
    "                   Zelle. Mit --verlauf \"NAME SxP\" statt --pack die Reihe als\n"
    "                   CSV: t[s], U gemessen[V], U vorher[V], U nachher[V], I[A].\n"
    "  --pack \"NAME SxP\" das geflogene Pack für --lernen: eine Zelle der Datei\n"
    "                   und ihre Schaltung\n"
    "  --modell DATEI   Vorgaben aus einer Modelldatei: eine Option je Zeile, wie\n"
    "                   \"Modelle verwalten\" sie exportiert (--min 8, --bedingung\n"
    "                   \"Flugzeit >= 6\", --profil \"...\", --spalten 19,21). Jede\n"
    "                   Option hier gilt vor der des Modells; eine wiederholbare\n"
    "                   (--bedingung, --waerme, --abschaltung, --tmax) ersetzt\n"
    "                   alle des Modells.\n"
    "  --pareto X,Y     nur die besten Packs für die Spalten X und Y zeigen: die,\n"
    "                   die kein anderes gezeigtes Pack in beiden Werten\n"
    "                   erreicht und in einem übertrifft. Spalten: 2 Kapazität,\n"
    "                   5 Ulast, 6 Idauer, 7 Ikurz, 8 Entladezeit, 12 Energie,\n"
    "                   13 Energiedichte, 14 Leistung, 16 Wirkungsgrad, 18 Reserve,\n"
    "                   19 Flugzeit, 21 Rest, 22 Umin (mehr ist besser); 3 Gewicht,\n"
    "                   9 Preis, 10 Preis/Ah, 15 Verlust, 17 Erwärmung, 23 Tmax\n"
    "                   (weniger ist besser), als Nummer\n"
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

// The options carry their German names here, and englischeNamen exchanges them on each request,
// inside descriptions too. It finds the end of an option's arguments by layout: two blanks, or one
// blank before a lower-case letter. So a description after a single blank has to begin in lower
// case, and an argument after the first must not: in --verlauf "NAME SxP" print, the blank before
// SxP stays in the argument and the one before "print" ends it. "The comma variant" must open its
// line, as it marks the place for the list of names.
constexpr std::string_view englisch =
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
    "                   does. COLUMN is its number (0 to 23) or its header, German\n"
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
    "  --flug           append five columns (after those of --energie or --mehr):\n"
    "                   every pack flies the load profile until the first limit\n"
    "                   binds. Flight time[min] until then (1440.0 when none binds\n"
    "                   within 24 h), Limit (Voltage, Capacity, Temperature,\n"
    "                   Current), Left[%] charge, Umin[V] lowest pack voltage and\n"
    "                   Tmax[°C] highest cell temperature until landing\n"
    "  --profil P       load profile, segments DURATIONs@LOAD separated by commas,\n"
    "                   LOAD in A (pack current), W (power) or % (of --strom),\n"
    "                   decimal point only: \"10s@100A,120s@35%,60s@250W\". It\n"
    "                   repeats until a limit binds (default: 100 % throughout)\n"
    "  --profil-datei FILE load profile as CSV with the columns \"Duration[s]\" and\n"
    "                   \"Load\" (or \"Dauer[s]\", \"Last\"), the unit in the value\n"
    "                   (35A, 250W, 80%); separator as for cell tables\n"
    "  --protokoll FILE a flight log (CSV of a radio, a speed controller or a\n"
    "                   flight controller) as the load profile, as \"From flight\n"
    "                   log...\": columns by their headers, one flight, without\n"
    "                   the time on the ground, one segment per second; skipped\n"
    "                   rows, the flights and warnings on stderr. Sets --landung\n"
    "                   to the flight's length unless one is given\n"
    "  --als strom|leistung the log as current (default) or as power (also\n"
    "                   current|power)\n"
    "  --protokoll-flug N the log's Nth flight, from 1 (default: the one that\n"
    "                   draws the most charge)\n"
    "  --protokoll-spalten \"time=…,current=…,voltage=…,interval=…\" columns by\n"
    "                   hand, by header or number from 1, a unit in brackets\n"
    "                   (time=3[ms]); interval in seconds per row without a time\n"
    "                   column\n"
    "  --wie-geloggt    every sample a segment instead of one per second\n"
    "  --profil-zeigen  print the profile in use as \"Save profile...\" writes it,\n"
    "                   instead of the table; no cell file needed\n"
    "  --landung MIN    planned flight time in minutes (default 0: none); Left,\n"
    "                   Umin and Tmax hold until then or until a limit before it\n"
    "  --abschaltung TYPE=V cut-off voltage per nominal cell of a type (default LiPo\n"
    "                   3.0, NiMH 0.9, NiCd 0.9, andere none; for andere in V per\n"
    "                   cell; 0: none). May be repeated.\n"
    "  --tmax TYPE=C    highest cell temperature of a type in °C (default 60;\n"
    "                   0: no limit). May be repeated.\n"
    "  --tstart C       temperature at the start and of the air in °C (default 25)\n"
    "  --kuehlung W_PER_K cooling per cell in W/K (default 0: none, as for the\n"
    "                   temperature rise)\n"
    "  --spitzenzeit S  how long a cell may carry more than I cont. without a\n"
    "                   break, in seconds (default 10)\n"
    "  --verlauf \"NAME SxP\" print one pack's flight second by second instead of\n"
    "                   the table: t[s], U[V], I[A], T[°C], Left[%], as CSV as for\n"
    "                   --csv; such as \"Sanyo 2400 8s1p\". The first matching pack\n"
    "                   counts.\n"
    "  --lernen LOG     learn the cell of --pack \"NAME SxP\" from a flight log\n"
    "                   (time, current and voltage): Ri, capacity and the charge at\n"
    "                   the start, with the error before and after in mV per cell.\n"
    "                   With --verlauf \"NAME SxP\" in place of --pack the series as\n"
    "                   CSV: t[s], U measured[V], U before[V], U after[V], I[A].\n"
    "  --pack \"NAME SxP\" the pack flown for --lernen: a cell of the file and its\n"
    "                   circuit\n"
    "  --modell FILE    defaults from a model file: one option per line, as\n"
    "                   \"Manage Models\" exports it (--min 8, --bedingung\n"
    "                   \"Flugzeit >= 6\", --profil \"...\", --spalten 19,21). Every\n"
    "                   option given here wins over the model's; a repeatable one\n"
    "                   (--bedingung, --waerme, --abschaltung, --tmax) replaces all\n"
    "                   of the model's.\n"
    "  --pareto X,Y     show only the best packs for columns X and Y: those that no\n"
    "                   other shown pack equals in both values and beats in one.\n"
    "                   Columns: 2 Capacity, 5 V under load, 6 I cont., 7 I peak,\n"
    "                   8 Run time, 12 Energy, 13 Energy density, 14 Power,\n"
    "                   16 Efficiency, 18 Headroom, 19 Flight time, 21 Left, 22 Umin\n"
    "                   (more is better); 3 Weight, 9 Price, 10 Price/Ah, 15 Loss,\n"
    "                   17 Temperature rise, 23 Tmax (less is better), by number or\n"
    "                   header as for --sortiere:\n"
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

// Declared ahead because aufrufZeile calls it before the second unnamed namespace defines it. Both
// blocks are the same namespace within this file, so this is one function.
std::string_view aufrufZeileVorlage(Sprache sprache);

// Every German option name in `text` in its English form, and the type
// "andere" as "other". An option that opens a line keeps its description
// in the column of the others where it fits.
std::string englischeNamen(std::string_view text)
{
    // Column where descriptions start, counted from 0, as in the literal: two blanks, up to
    // sixteen characters of name and arguments, one blank. It has to match the 19 blanks of the
    // continuation lines, which are copied unchanged.
    constexpr std::size_t spalte = 19;
    // Built as a new string because names change length; i counts in text only, and positions in
    // aus drift away from it.
    std::string aus;
    std::size_t i = 0;
    // Each pass takes one piece at i: the type name, a single byte, or an option, which at the
    // head of a line includes its arguments and blanks. Every branch moves i forward, so the loop
    // ends.
    while (i < text.size()) {
        // A lower-case letter before the word means the middle of a longer one and rules out a
        // match; in "LiPo, andere" the blank lets it through. At i == 0 nothing before the text is
        // read. Near the end compare takes just the bytes that are left, which then differ from
        // the six.
        if (text.compare(i, 6, "andere") == 0 && (i == 0 || text[i - 1] < 'a' || text[i - 1] > 'z')) {
            aus += "other";
            i += 6;
            continue;
        }
        // Whatever does not begin an option is copied byte by byte, so UTF-8 characters arrive
        // whole. The single hyphen in "zellomat-packs" goes this way too.
        if (text.compare(i, 2, "--") != 0 || (i > 0 && text[i - 1] == '-')) {
            aus += text[i++];
            continue;
        }
        // The name runs over lower-case letters and hyphens and so stops at a blank, comma,
        // bracket or semicolon: "--csv;" gives "--csv". An option name with a digit or a capital
        // in it would end there.
        std::size_t ende = i + 2;
        while (ende < text.size() && ((text[ende] >= 'a' && text[ende] <= 'z') || text[ende] == '-')) ++ende;
        const std::string_view name = text.substr(i, ende - i);
        // Start of the output line being written: the position after the last line break, or 0
        // while there is none.
        const std::size_t zeile = aus.rfind('\n') == std::string::npos ? 0 : aus.rfind('\n') + 1;
        // Must be checked before the name is appended: the output line so far is exactly two
        // blanks. That holds for an option's own entry, but not for a continuation line with its
        // 19 blanks, nor for the usage line, where "Usage: " comes first.
        const bool kopf = aus.size() == zeile + 2 && aus.compare(zeile, 2, "  ") == 0;
        // The new name may be shorter or longer than the old one, so the blanks after a head
        // cannot simply be copied.
        aus += optionsname(name, Sprache::englisch);
        // Past the old name in text. For an option in the middle of a line that is all; the next
        // pass copies what follows.
        i = ende;
        if (!kopf) continue;
        // The arguments up to the blanks before the description.
        std::size_t j = i;
        // Also stops at the line end. For "--min V" the arguments are " V"; for "--alle", with two
        // or more blanks right behind it, j stays at i and they are empty.
        while (j < text.size() && text[j] != '\n' && text.compare(j, 2, "  ") != 0) {
            // "--sortiere SPALTE die Tabelle": one blank before the description.
            if (text[j] == ' ' && j + 1 < text.size() && text[j + 1] >= 'a' && text[j + 1] <= 'z' && j > i) break;
            // The first blank gets here as well, because the test above asks for j > i: in "--als
            // strom|leistung the log" the blank before "strom" has a lower-case letter behind it
            // but must not end the arguments, while the one before "the" does.
            ++j;
        }
        // Arguments skip the searches of the outer loop and go out unchanged, so "strom|leistung"
        // stays as written; its description names the English words.
        aus += text.substr(i, j - i);
        // Counted only to be skipped, since these blanks fit the width of the old name.
        std::size_t blanks = 0;
        while (j + blanks < text.size() && text[j + blanks] == ' ') ++blanks;
        // Blanks are written again only when a description follows on the same line, so none are
        // left trailing at a line end.
        if (j + blanks < text.size() && text[j + blanks] != '\n') {
            // Width of the head with its new name, in bytes. A head 9 wide gets 19 - 9 = 10
            // blanks, one 17 wide gets 2. From 18 on a single blank follows: the description then
            // starts at column 19 for 18, and further right for wider heads.
            const std::size_t breite = aus.size() - zeile;
            aus.append(breite + 1 < spalte ? spalte - breite : 1, ' ');
        }
        // Goes on at the first character of the description or at the line break, so options named
        // inside descriptions pass through the outer loop and are exchanged too.
        i = j + blanks;
    }
    return aus;
}

// The other language's names beside those of the help.
std::string andereNamen(Sprache sprache)
{
    // Decides the wording and which language stands on the left: the names that the help itself
    // uses come first, the others beside them.
    const bool en = sprache == Sprache::englisch;
    std::string aus = en ? "German names, taken as well:\n" : "Englische Namen, ebenso erlaubt:\n";
    // One line per table entry, in table order and without a filter, so an option added to
    // optionsNamen appears in both helps with no change here.
    for (const OptionsNamen& n : optionsNamen) {
        const std::string_view eigen = en ? n.englisch : n.deutsch;
        const std::string_view ander = en ? n.deutsch : n.englisch;
        aus += "  ";
        aus += eigen;
        // Fills the left name up to 17 characters, which with the two blanks before it puts the
        // right one at column 19, level with the descriptions. A name of 7 gets 10 blanks; from 17
        // on one blank keeps the two apart. The size is tested before the subtraction because it
        // is unsigned: 17 - 18 would wrap round to a huge count.
        aus.append(eigen.size() < 17 ? 17 - eigen.size() : 1, ' ');
        aus += ander;
        aus += '\n';
    }
    // The German help says "andere" where the English one says "other", so a reader of either
    // learns that both words mean the same type.
    aus += en ? "Cell types: \"other\" and \"andere\" are the same.\n"
              : "Zellentypen: \"other\" steht wie \"andere\" für jeden sonstigen Typ.\n";
    return aus;
}

// Before the closing notes: the list of the other names.
std::string mitAnderenNamen(std::string text, Sprache sprache)
{
    // The line break in front ties the match to the start of a line. Both texts mention the comma
    // format in their first paragraph as well, and the list must not land there.
    const std::string_view marke = sprache == Sprache::englisch ? "\nThe comma variant" : "\nDas Kommaformat";
    const std::size_t stelle = text.find(marke);
    // stelle + 1 is the first letter of the notes, so the list starts a line below the blank line
    // already there, and the added "\n" puts another blank line after it. Without the mark the
    // list goes to the end. That case needs its own branch because npos + 1 is 0, which would put
    // the list at the top.
    text.insert(stelle == std::string::npos ? text.size() : stelle + 1, andereNamen(sprache) + "\n");
    return text;
}

}  // namespace

std::string hilfeText(Sprache sprache)
{
    // The renaming has to come first and the list second. The other way round, englischeNamen
    // would turn the German column of the list into English too, and the "andere" in its last line
    // into "other".
    if (sprache == Sprache::englisch) return mitAnderenNamen(englischeNamen(englisch), sprache);
    // The literal is constant, so the list is inserted into a copy.
    return mitAnderenNamen(std::string(deutsch), sprache);
}

// The result has no line end, unlike the help, which closes with one.
std::string aufrufZeile(Sprache sprache)
{
    // No option here stands behind just two blanks at the start of a line, so englischeNamen
    // exchanges the names and leaves the spacing alone: in "[--min V]" the name ends at the blank,
    // in "[--csv]" at the bracket.
    if (sprache == Sprache::englisch) return englischeNamen(aufrufZeileVorlage(sprache));
    return std::string(aufrufZeileVorlage(sprache));
}

namespace {

// The view points into a string literal, which lasts for the whole run, so it stays valid after
// the return.
std::string_view aufrufZeileVorlage(Sprache sprache)
{
    // The pieces join into one line without breaks. Every piece but the last ends in a blank, and
    // a new one must do so too, or two options would run together. The English line has German
    // option names but English arguments, such as "--als current|power", since englischeNamen
    // exchanges the names and not the words behind them.
    return sprache == Sprache::englisch
               ? "Usage: zellomat-packs [--min V] [--max V] [--strom A] [--typ LIST] [--alle] "
                 "[--sortiere COLUMN] [--energie] [--mehr] [--flug] [--pareto X,Y] [--bedingung C]... "
                 "[--verbindung MOHM] [--zusatzgewicht G] [--waerme TYPE=C]... [--profil P] [--profil-datei FILE] "
                 "[--protokoll LOG [--als current|power] [--protokoll-flug N] [--protokoll-spalten MAP] [--wie-geloggt]] "
                 "[--landung MIN] [--abschaltung TYPE=V]... [--tmax TYPE=C]... [--tstart C] [--kuehlung W_PER_K] "
                 "[--spitzenzeit S] [--verlauf \"NAME SxP\"] [--lernen LOG --pack \"NAME SxP\"] [--speichern TARGET] [--csv] "
                 "[--zellen-csv] [--profil-zeigen] CELLFILE"
               : "Aufruf: zellomat-packs [--min V] [--max V] [--strom A] [--typ LISTE] [--alle] "
                 "[--sortiere SPALTE] [--energie] [--mehr] [--flug] [--pareto X,Y] [--bedingung B]... "
                 "[--verbindung MOHM] [--zusatzgewicht G] [--waerme TYP=C]... [--profil P] [--profil-datei DATEI] "
                 "[--protokoll LOG [--als strom|leistung] [--protokoll-flug N] [--protokoll-spalten ZUORDNUNG] [--wie-geloggt]] "
                 "[--landung MIN] [--abschaltung TYP=V]... [--tmax TYP=C]... [--tstart C] [--kuehlung W_PRO_K] "
                 "[--spitzenzeit S] [--verlauf \"NAME SxP\"] [--lernen PROTOKOLL --pack \"NAME SxP\"] [--speichern ZIEL] [--csv] "
                 "[--zellen-csv] [--profil-zeigen] ZELLDATEI";
}

}  // namespace
