/*
 * Turns the command line of zellomat-packs into one Aufruf that holds the inputs, filter,
 * conditions, output choices and file names. A first pass over the arguments loads the model file,
 * if one is named, as a base. A second pass lays the options over it from left to right, each
 * value going through a small reader that checks it. Readers don't hand errors back: a bad value
 * prints its reason with the usage line and ends the process, so a returned Aufruf has passed the
 * checks made here. The message language has to be set before any reader runs, because their texts
 * are built with packsSprache().
 */
#include "app/packs_aufruf.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "app/packs_ausgabe.h"
#include "app/packs_hilfe.h"
#include "app/packs_optionen.h"
#include "core/zellen/chemie.h"
#include "core/text/fehler.h"
#include "core/flug/flugprofil.h"
#include "core/modell.h"
#include "core/tabelle/packwerte.h"
#include "core/tabelle/pareto.h"
#include "core/text/text1252.h"
#include "core/version.h"
#include "core/text/zahlen_lesen.h"
#include "datei/dateizugriff.h"

#include <QFile>

namespace {

// Ends the process, so callers may use a value right after their check failed into this call. The
// reason has to be UTF-8; texts held as cp1252 are converted by the caller.
[[noreturn]] void aufrufFehler(const std::string& grund)
{
    meldeUtf8("zellomat-packs: " + grund);
    meldeUtf8(aufrufZeile(packsSprache()));
    meldeUtf8(tx("Mehr mit: zellomat-packs --help", "More with: zellomat-packs --help"));
    std::exit(exitAufruf);
}

// The option name is passed along only for the error text. Since aufrufFehler does not return, the
// catch branch needs no return value.
std::int32_t ganzeZahl(std::string_view option, std::string_view text)
{
    try {
        return StrToInt(text);
    } catch (const Fehler&) {
        aufrufFehler(tx("„" + std::string(text) + "“ ist für " + std::string(option) + " keine ganze Zahl.",
                        "\"" + std::string(text) + "\" is not a whole number for " + std::string(option) + "."));
    }
}

// Reads a comma-separated list such as "NiCd,LiPo". One unknown name ends the call, so a partly
// understood list is not used.
TypFilter typenLesen(std::string_view liste)
{
    // Starts with all types off: the list states the whole selection and does not add to an
    // earlier one.
    TypFilter filter{false, false, false};
    std::size_t anfang = 0;
    while (true) {
        const std::size_t komma = liste.find(',', anfang);
        // Without a further comma the length is npos, which takes the rest of the text. For
        // "NiCd,LiPo" the first round takes 4 characters from 0, the second everything from 5.
        const std::string_view typ = liste.substr(anfang, komma == std::string_view::npos ? komma : komma - anfang);
        if (const auto c = chemieNachName(typ)) {
            filter[*c] = true;
        } else {
            aufrufFehler(tx("unbekannter Zellentyp „" + std::string(typ) + "“ bei --typ (erlaubt: NiCd, NiMH, LiPo, andere).",
                            "unknown cell type \"" + std::string(typ) +
                                "\" for --typ (allowed: NiCd, NiMH, LiPo, other)."));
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
    // Built from the same predicate that the option's check uses, so the list in an error message
    // matches what is accepted.
    std::string liste;
    for (int s = 0; s < spaltenGesamt; ++s) {
        if (!erlaubt(s)) continue;
        if (!liste.empty()) liste += ", ";
        // Headers come in cp1252, while the message they go into is written as UTF-8.
        liste += std::to_string(s) + " " + cp1252ZuUtf8(spaltenKopf(s, packsSprache()));
    }
    return liste;
}

// The rule for --sortiere as a plain function, in the form that both spalteLesen and spaltenListe
// take.
bool istSortierSpalte(int spalte) { return istSpalte(spalte); }

// A column by number or header name (German or English, unit optional).
std::optional<int> spalteLesen(std::string_view text, bool (*erlaubt)(int))
{
    // An unknown column and a known one that the option does not take both give nullopt, so the
    // caller reports them with one message.
    const std::optional<int> spalte = spalteNachName(text);
    if (!spalte || !erlaubt(*spalte)) return std::nullopt;
    return spalte;
}

int sortierSpalteLesen(std::string_view text)
{
    // The range "0 bis 23" in the message is fixed text, while the list after it is computed. When
    // columns are added, both language versions of the range have to be changed by hand.
    const std::optional<int> spalte = spalteLesen(text, istSortierSpalte);
    if (!spalte) {
        aufrufFehler(tx("--sortiere erwartet eine Spalte von 0 bis 23 oder ihren Kopf (erhalten: „" + std::string(text) +
                            "“). Spalten: ",
                        "--sortiere expects a column from 0 to 23 or its header (got \"" + std::string(text) +
                            "\"). Columns: ") +
                     spaltenListe(istSortierSpalte) + ".");
    }
    return *spalte;
}

// "X,Y": two columns of the comparison quantities, by number or name.
ParetoSpalten paretoLesen(std::string_view text)
{
    // Shared by both checks below. It ends the process through aufrufFehler, which is why komma, x
    // and y can be used after them without another test. The column ranges in its text are fixed
    // and have to follow istVergleichsSpalte.
    const auto fehler = [&] {
        aufrufFehler(tx("--pareto erwartet zwei Spalten X,Y aus 2, 3, 5 bis 10, 12 bis 19, 21 bis 23 (erhalten: „" +
                            std::string(text) + "“). Spalten: ",
                        "--pareto expects two columns X,Y out of 2, 3, 5 to 10, 12 to 19, 21 to 23 (got \"" +
                            std::string(text) +
                            "\"). Columns: ") +
                     spaltenListe(istVergleichsSpalte) + ".");
    };
    const std::size_t komma = text.find(',');
    if (komma == std::string_view::npos) fehler();
    // For "2,3" this reads "2" as X and the next line "3" as Y. The split is at the first comma,
    // so X itself cannot contain one.
    const std::optional<int> x = spalteLesen(text.substr(0, komma), istVergleichsSpalte);
    const std::optional<int> y = spalteLesen(text.substr(komma + 1), istVergleichsSpalte);
    if (!x || !y) fehler();
    return {*x, *y};
}

// A non-negative number with "." or "," as the decimal separator.
double annahmeLesen(std::string_view option, std::string_view text)
{
    // Starts below the allowed range, so a text that fails to parse leaves -1 here and is caught
    // by the range check together with negative input.
    long double wert = -1;
    try {
        wert = StrToFloat(kommaZuPunkt(std::string(text)), '.');
    } catch (const Fehler&) {
    }
    // Written as a negated comparison so that a NaN would be refused too. Values above 1e9 get the
    // same message.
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
    // Without "=" the length is 0 and the type name is empty, instead of the whole text being
    // taken for a type.
    const std::string_view typ = text.substr(0, gleich == std::string_view::npos ? 0 : gleich);
    const auto chemie = chemieNachName(typ);
    if (!chemie) {
        aufrufFehler(tx("--waerme erwartet TYP=C mit TYP aus NiCd, NiMH, LiPo, andere (erhalten: „" + std::string(text) +
                            "“).",
                        "--waerme expects TYPE=C with TYPE out of NiCd, NiMH, LiPo, other (got \"" +
                            std::string(text) + "\")."));
    }
    // Only this type's entry changes, so repeated options for different types add up. For
    // "LiPo=1000" the "=" is at 4 and "1000" is read as the value.
    waerme[*chemie] = annahmeLesen("--waerme", text.substr(gleich + 1));
}

// A number with "." or ",", negative too (a start temperature below 0 °C).
double temperaturLesen(std::string_view option, std::string_view text)
{
    long double wert = 0;
    // A separate flag marks a failed parse, because a negative number is valid input here and
    // cannot serve as the mark as it does in annahmeLesen.
    bool ok = true;
    try {
        wert = StrToFloat(kommaZuPunkt(std::string(text)), '.');
    } catch (const Fehler&) {
        ok = false;
    }
    // The lower bound is absolute zero, -273.15 °C.
    if (!ok || wert < -273.15L || wert > 1e6L) {
        aufrufFehler(tx("„" + std::string(text) + "“ ist für " + std::string(option) +
                            " keine Temperatur in °C (mit Punkt oder Komma).",
                        "\"" + std::string(text) + "\" is not a temperature in °C for " + std::string(option) +
                            " (with point or comma)."));
    }
    return static_cast<double>(wert);
}

// "TYP=WERT" of --abschaltung and --tmax: one value per cell type.
void jeTypLesen(std::string_view option, std::string_view text, JeChemie<double>& werte)
{
    const std::size_t gleich = text.find('=');
    const std::string_view typ = text.substr(0, gleich == std::string_view::npos ? 0 : gleich);
    const auto chemie = chemieNachName(typ);
    // A missing "=" is tested on its own: gleich + 1 would wrap around to 0 for npos and the whole
    // text would be read as the value.
    if (!chemie || gleich == std::string_view::npos) {
        aufrufFehler(tx(std::string(option) + " erwartet TYP=WERT mit TYP aus NiCd, NiMH, LiPo, andere (erhalten: „" +
                            std::string(text) + "“).",
                        std::string(option) + " expects TYPE=VALUE with TYPE out of NiCd, NiMH, LiPo, other (got \"" +
                            std::string(text) + "\")."));
    }
    werte[*chemie] = annahmeLesen(option, text.substr(gleich + 1));
}

// "NAME SxP": split at the last blank; the circuit as "3s1p" or "3x1".
std::pair<std::string, std::string> verlaufLesen(std::string_view text)
{
    const auto fehler = [&] {
        aufrufFehler(tx("--verlauf erwartet „NAME SxP“, etwa „Sanyo 2400 8s1p“ (erhalten: „" + std::string(text) + "“).",
                        "--verlauf expects \"NAME SxP\", such as \"Sanyo 2400 8s1p\" (got \"" + std::string(text) +
                            "\")."));
    };
    // The last blank is used because names may contain blanks: "Sanyo 2400 8s1p" gives "Sanyo
    // 2400" and "8s1p". A blank at position 0 would leave the name empty.
    const std::size_t blank = text.find_last_of(' ');
    if (blank == std::string_view::npos || blank == 0) fehler();
    std::string schaltung(text.substr(blank + 1));
    // Brings the spellings to one form before schaltungLesen checks it: "3X1" becomes "3s1" here
    // and "3s1p" below, and "3S1P" becomes "3s1p" at once.
    for (char& c : schaltung) {
        if (c == 'S' || c == 'X' || c == 'x') c = 's';
        if (c == 'P') c = 'p';
    }
    if (!schaltung.empty() && schaltung.back() != 'p') schaltung += 'p';
    if (!schaltungLesen(schaltung)) fehler();
    const std::string name(text.substr(0, blank));
    // The name is converted to cp1252, the encoding of the cell names. A name with characters
    // outside it is kept as typed.
    const auto cp = utf8ZuCp1252(name);
    return {cp ? *cp : name, schaltung};
}

// --modell DATEI: the model file's inputs as the call's defaults; which of
// the repeated options it set, so that the command line's replace them.
ModellOptionen modellLaden(const std::string& datei, Aufruf& a)
{
    if (datei.empty()) aufrufFehler(tx("--modell braucht einen Dateinamen.", "--modell needs a file name."));
    const QString pfad = QFile::decodeName(datei.c_str());
    std::string inhalt;
    Meldung grund;
    // A file that can't be read ends with exitFehler, whereas a file with unusable content is
    // treated as a wrong call and ends with exitAufruf through aufrufFehler.
    if (!dateiLesen(pfad, inhalt, grund)) {
        meldeUtf8(meldungsText(meldungNichtGeoeffnet(pfad, grund), packsSprache()) + ".");
        std::exit(exitFehler);
    }
    std::string fehler;
    ModellOptionen gesetzt;
    const std::optional<Modell> m = modellLesen(inhalt, packsSprache(), fehler, &gesetzt);
    if (!m) aufrufFehler("--modell " + datei + ": " + fehler);
    // These four fields are replaced as a whole, so this has to run before any option of the
    // command line is applied. With several --modell the last one read wins.
    a.eingabe = m->eingabe;
    a.filter = m->typen;
    a.bedingungen = m->bedingungen;
    a.spalten = m->weitereSpalten;
    return gesetzt;
}

}  // namespace

// Gives callers outside this file the same message form and exit code as the checks in here.
void aufrufAbbrechen(const std::string& grund) { aufrufFehler(grund); }

// Returns only for a complete call; --help, --version and errors end the process from inside. The
// model is the one file read here, while the cell file, the profile file and the target are handed
// on as names.
Aufruf aufrufLesen(int argc, char** argv, Sprache spracheDesNutzers)
{
    // Comes first because the error messages, the help text and the model reader ask
    // packsSprache().
    packsSpracheSetzen(spracheDesNutzers);
    Aufruf a;
    // A model's inputs come first, whatever the place of --modell: every
    // option given here wins over them.
    ModellOptionen ausModell;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // What follows "--" is a file name, even if it reads "--modell".
        if (arg == "--") break;
        const std::size_t gleich = arg.find('=');
        if (deutscherOptionsname(arg.substr(0, gleich)) != "--modell") continue;
        // A --modell at the very end without a value is passed over here; the second pass reports
        // the missing value.
        if (gleich != std::string_view::npos)
            ausModell = modellLaden(std::string(arg.substr(gleich + 1)), a);
        else if (i + 1 < argc)
            ausModell = modellLaden(argv[i + 1], a);
    }
    std::vector<std::string> dateien;
    bool nurNochDateien = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // A lone "-" and an empty argument count as file names, not as options.
        if (nurNochDateien || arg.size() < 2 || arg[0] != '-') {
            dateien.push_back(arg);
            continue;
        }
        if (arg == "--") {
            nurNochDateien = true;
            continue;
        }
        // English names stand for the German ones, with "=VALUE" or without.
        {
            // From here on only the German name is compared, and error messages show it even if
            // the English one was typed.
            const std::size_t gleich = arg.find('=');
            arg = deutscherOptionsname(arg.substr(0, gleich)) + (gleich == std::string::npos ? "" : arg.substr(gleich));
        }
        if (arg == "--help" || arg == "-h") {
            schreibe(stdout, hilfeText(packsSprache()));
            // Output is buffered, so a failed write may show only at the flush; the exit code then
            // reports it.
            std::exit(std::fflush(stdout) == 0 ? 0 : exitFehler);
        }
        if (arg == "--version") {
            schreibe(stdout, std::string("zellomat-packs ") + zellomatVersion + "\n");
            std::exit(std::fflush(stdout) == 0 ? 0 : exitFehler);
        }
        // The switches match only without a value: "--alle=1" passes them all and ends as an
        // unknown option below.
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
        if (arg == "--flug") {
            a.flug = true;
            continue;
        }
        if (arg == "--zellen-csv") {
            a.zellenCsv = true;
            continue;
        }
        // Options with a value: "--min 8" or "--min=8".
        std::string wert;
        // Splits at the first "=" only, so "--waerme=LiPo=1000" gives the option "--waerme" and
        // the value "LiPo=1000".
        const std::size_t gleich = arg.find('=');
        if (gleich != std::string::npos) {
            wert = arg.substr(gleich + 1);
            // A new option with a value needs an entry here as well as a branch below. Without the
            // entry, the 8 in "--min 8" would be taken for a cell file.
            arg.resize(gleich);
        } else if (arg == "--min" || arg == "--max" || arg == "--strom" || arg == "--typ" || arg == "--sortiere" ||
                   arg == "--speichern" || arg == "--pareto" || arg == "--bedingung" || arg == "--verbindung" ||
                   arg == "--zusatzgewicht" || arg == "--waerme" || arg == "--profil" || arg == "--profil-datei" ||
                   arg == "--landung" || arg == "--abschaltung" || arg == "--tmax" || arg == "--tstart" ||
                   arg == "--kuehlung" || arg == "--spitzenzeit" || arg == "--verlauf" || arg == "--modell") {
            if (i + 1 >= argc) aufrufFehler(tx("zu " + arg + " fehlt der Wert.", arg + " needs a value."));
            // Moves past the value so that the loop does not see it again. It is taken even with a
            // leading dash, which lets "--tstart -5" work.
            wert = argv[++i];
        }
        // A repeated option given here replaces all of the model's.
        if (arg == "--bedingung" && std::exchange(ausModell.bedingung, false)) a.bedingungen.clear();
        // The exchange clears the mark, so only the first --waerme drops the model's values; a
        // second one adds to the first. The reset has to stand before the branch below that stores
        // the new value.
        if (arg == "--waerme" && std::exchange(ausModell.waerme, false)) a.eingabe.annahmen.waerme = {};
        if (arg == "--abschaltung" && std::exchange(ausModell.abschaltung, false))
            a.eingabe.annahmen.flug.abschaltung = FlugAnnahmen{}.abschaltung;
        // Goes back to the defaults of a fresh FlugAnnahmen, so types not named on the command
        // line get the default and not the model's value.
        if (arg == "--tmax" && std::exchange(ausModell.tmax, false))
            a.eingabe.annahmen.flug.tMax = FlugAnnahmen{}.tMax;
        // The branch is needed although it does nothing, as --modell would otherwise reach the
        // unknown option error.
        if (arg == "--modell") {
            // Read above.
        } else if (arg == "--min") {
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
            const std::optional<Bedingung> b = bedingungLesen(wert, packsSprache(), grund);
            if (!b) aufrufFehler("--bedingung: " + cp1252ZuUtf8(grund) + ".");
            // Conditions add up in the order given, unlike --typ or --sortiere, where the last one
            // wins.
            a.bedingungen.push_back(*b);
        } else if (arg == "--verbindung") {
            a.eingabe.annahmen.verbindungMilliohm = annahmeLesen(arg, wert);
        } else if (arg == "--zusatzgewicht") {
            a.eingabe.annahmen.zusatzGewichtGramm = annahmeLesen(arg, wert);
        } else if (arg == "--waerme") {
            waermeLesen(wert, a.eingabe.annahmen.waerme);
        } else if (arg == "--profil") {
            Meldung grund;
            const auto profil = profilLesen(wert, grund);
            if (!profil) aufrufFehler("--profil: " + meldungsText(grund, packsSprache()) + ".");
            a.eingabe.annahmen.flug.profil = *profil;
        } else if (arg == "--profil-datei") {
            if (wert.empty()) aufrufFehler(tx("--profil-datei braucht einen Dateinamen.", "--profil-datei needs a file name."));
            // Only the name is kept; the profile in a.eingabe is left as it is here.
            a.profilDatei = wert;
        } else if (arg == "--landung") {
            a.eingabe.annahmen.flug.landungMinuten = annahmeLesen(arg, wert);
        } else if (arg == "--abschaltung") {
            jeTypLesen(arg, wert, a.eingabe.annahmen.flug.abschaltung);
        } else if (arg == "--tmax") {
            jeTypLesen(arg, wert, a.eingabe.annahmen.flug.tMax);
        } else if (arg == "--tstart") {
            a.eingabe.annahmen.flug.startTemperatur = temperaturLesen(arg, wert);
        } else if (arg == "--kuehlung") {
            a.eingabe.annahmen.flug.kuehlung = annahmeLesen(arg, wert);
        } else if (arg == "--spitzenzeit") {
            a.eingabe.annahmen.flug.spitzenzeit = annahmeLesen(arg, wert);
        } else if (arg == "--verlauf") {
            // The parsed pair has a unified circuit, so the text as typed is kept beside it.
            a.verlauf = verlaufLesen(wert);
            a.verlaufText = wert;
        } else if (arg == "--speichern") {
            if (wert.empty()) aufrufFehler(tx("--speichern braucht einen Dateinamen.", "--speichern needs a file name."));
            a.ziel = wert;
        } else {
            aufrufFehler(tx("unbekannte Option „" + arg + "“.", "unknown option \"" + arg + "\"."));
        }
    }
    // Checked after the loop because file names may stand before, between or after the options.
    if (dateien.size() != 1) {
        aufrufFehler(dateien.empty() ? tx("keine Zellendatei angegeben.", "no cell file given.")
                                     : tx("nur eine Zellendatei erlaubt.", "only one cell file allowed."));
    }
    // The CSV holds the grid's twelve columns and every shown pack.
    if (a.csv && (a.energie || a.mehr || a.pareto))
        aufrufFehler(tx("--csv lässt sich nicht mit --energie, --mehr oder --pareto verbinden.",
                        "--csv does not go with --energie, --mehr or --pareto."));
    // The CSV is the export's file; the flight columns are not in it.
    if (a.csv && a.flug)
        aufrufFehler(tx("--csv lässt sich nicht mit --flug verbinden.", "--csv does not go with --flug."));
    a.datei = dateien.front();
    return a;
}

