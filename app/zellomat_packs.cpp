// zellomat-packs: reads a cell file as the load command does, generates the
// packs and prints the result table as tab-separated UTF-8 text, or as the
// CSV file that the desktop program exports. The options are read in
// packs_aufruf, the help is in packs_hilfe.

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "app/packs_aufruf.h"
#include "app/packs_ausgabe.h"
#include "app/packs_fortschritt.h"
#include "core/tabelle/csv.h"
#include "core/text/fehler.h"
#include "core/flug/anpassung.h"
#include "core/flug/flug.h"
#include "core/flug/lernausgabe.h"
#include "core/flug/lernzeilen.h"
#include "core/flug/flugprofil.h"
#include "core/flug/flugverlauf.h"
#include "core/text/text1252.h"
#include "core/text/zahlen_schreiben.h"
#include "core/tabelle/pareto.h"
#include "core/tabelle/sortierung.h"
#include "app/packs_protokoll.h"
#include "core/zellbestand.h"
#include "core/zellen/zellcsv.h"
#include "datei/dateizugriff.h"
#include "datei/sprache.h"
#include "datei/zelldateiladen.h"

namespace {

// A warning as it stands; an error with the full stop that the error
// display adds.
void melde(const Meldung& m) { meldeUtf8(meldungsText(m, packsSprache())); }
void meldeFehler(const Meldung& m) { meldeUtf8(meldungsText(m, packsSprache()) + "."); }

// The packs that --typ or --alle let through and that meet every
// --bedingung, in table order. When the conditions leave none of them, the
// one that leaves out the most is named.
PackAnsicht gezeigtePacks(const Zellbestand& bestand, const Aufruf& a, char trenner)
{
    const PackAnsicht vorher = bestand.ansicht(a.alle ? TypFilter{true, true, true, true} : a.filter);
    PackAnsicht gezeigt = nurErfuellende(vorher, a.bedingungen);
    if (gezeigt.zeilen() == 0 && vorher.zeilen() > 0) {
        const std::vector<int> wegfall = wegfallende(vorher, a.bedingungen);
        if (const auto i = staerksteBedingung(wegfall))
            melde({MeldungsArt::keinPackErfuellt, {}, {}, {wegfallMeldung(a.bedingungen[*i], wegfall[*i], trenner)}});
    }
    return gezeigt;
}

// The header and the rows to print: every shown pack, or with --pareto the
// front in table order.
std::string tabelle(const PackAnsicht& gedruckt, const Aufruf& a)
{
    const int anzahl = a.mehr ? spaltenMitMehr : a.energie ? spaltenMitEnergie : spaltenAnzahl;
    std::vector<int> spalten(static_cast<std::size_t>(anzahl));
    std::iota(spalten.begin(), spalten.end(), 0);
    if (a.flug) {
        for (int s = spalteFlugzeit; s <= spalteTmax; ++s) spalten.push_back(s);
    }
    // A model's extra columns, where the options above left them out.
    for (int s : a.spalten) {
        if (std::find(spalten.begin(), spalten.end(), s) == spalten.end()) spalten.push_back(s);
    }
    std::vector<int> zeilen;
    if (a.pareto) {
        zeilen = paretoFront(gedruckt, a.pareto->x, a.pareto->y);
        std::sort(zeilen.begin(), zeilen.end());
    } else {
        zeilen.resize(static_cast<std::size_t>(gedruckt.zeilen()));
        std::iota(zeilen.begin(), zeilen.end(), 0);
    }
    return packsAlsTabelle(gedruckt, spalten, zeilen, packsSprache());
}

// The shown packs with every column, as the export writes them.
std::string csvTabelle(const PackAnsicht& ansicht, char dezimaltrenner)
{
    std::vector<int> spalten(spaltenAnzahl);
    for (int s = 0; s < spaltenAnzahl; ++s) spalten[static_cast<std::size_t>(s)] = s;
    return packsAlsCsv(ansicht, spalten, dezimaltrenner, packsSprache());
}

// --verlauf: the first pack of the table (in its printed order) with that
// name and circuit; a usage error when there is none.
std::vector<FlugPunkt> verlaufFliegen(const Zellbestand& bestand, const Aufruf& a)
{
    auto v = packVerlauf(bestand.packs(), a.verlauf->first, a.verlauf->second, bestand.eingabe().maxStrom,
                         bestand.eingabe().annahmen);
    if (!v)
        aufrufAbbrechen(tx("--verlauf: kein Pack „" + a.verlaufText + "“ unter den erzeugten.",
                           "--verlauf: no pack \"" + a.verlaufText + "\" among those generated."));
    return std::move(v->punkte);
}

// --lernen: the cell of --pack (or --verlauf) fitted to the log; the row,
// or with --verlauf the series. A log or fit that fails is exit 1, a pack
// that names no cell of the file a wrong call.
int lernenAusgeben(const Zellbestand& bestand, const Aufruf& a, char trenner)
{
    const bool reihe = !a.pack.has_value();
    const auto& [name, schaltung] = reihe ? *a.verlauf : *a.pack;
    const zelle* gefunden = nullptr;
    for (const zelle& z : bestand.zellen()) {
        if (z.nameRef() == name) {
            gefunden = &z;
            break;
        }
    }
    const std::string option = reihe ? "--verlauf" : "--pack";
    const std::string& text = reihe ? a.verlaufText : a.packText;
    if (gefunden == nullptr)
        aufrufAbbrechen(tx(option + ": keine Zelle „" + cp1252ZuUtf8(name) + "“ in der Zellendatei (erhalten: „" + text + "“).",
                           option + ": no cell \"" + cp1252ZuUtf8(name) + "\" in the cell file (got \"" + text + "\")."));
    const QString pfad = QFile::decodeName(a.lernen->c_str());
    std::string inhalt;
    Meldung grund;
    if (!dateiLesen(pfad, inhalt, grund)) {
        meldeFehler(meldungNichtGeoeffnet(pfad, grund));
        return exitFehler;
    }
    const auto fehlschlag = [&](const Meldung& m) {
        meldeUtf8("--lernen " + *a.lernen + ": " + meldungsText(m, packsSprache()) + ".");
        return exitFehler;
    };
    const auto protokoll = lernProtokollLesen(inhalt, {}, grund);
    if (!protokoll) return fehlschlag(grund);
    const auto e = lernen(*protokoll, *gefunden, schaltung, a.eingabe.annahmen, grund);
    if (!e) return fehlschlag(grund);
    schreibe(stdout, reihe ? lernVerlaufCsv(e->punkte, trenner, packsSprache())
                           : lernTabelle(*e, name, schaltung, packsSprache()));
    if (std::fflush(stdout) != 0) {
        meldeUtf8(tx("zellomat-packs: Die Ausgabe konnte nicht geschrieben werden.",
                     "zellomat-packs: The output could not be written."));
        return exitFehler;
    }
    return 0;
}

// --profil-datei: the profile table, read before anything is generated.
bool profilDateiLaden(Aufruf& a)
{
    const QString pfad = QFile::decodeName(a.profilDatei->c_str());
    std::string inhalt;
    Meldung grund;
    if (!dateiLesen(pfad, inhalt, grund)) {
        meldeFehler(meldungNichtGeoeffnet(pfad, grund));
        return false;
    }
    const auto profil = profilDateiLesen(inhalt, grund);
    if (!profil)
        aufrufAbbrechen("--profil-datei " + *a.profilDatei + ": " + meldungsText(grund, packsSprache()) + ".");
    a.eingabe.annahmen.flug.profil = *profil;
    return true;
}

// --speichern: the loaded cells, sorted by name, in the point variant.
int speichern(Zellbestand& bestand, const Aufruf& a)
{
    if (a.ziel) {
        // The saved table is sorted by name; the packs above came from the
        // file's order.
        const QString zielPfad = QFile::decodeName(a.ziel->c_str());
        Meldung grund;
        if (!dateiSpeichern(zielPfad, bestand.zelldateiErstellen(), grund)) {
            meldeFehler(meldungNichtGespeichert(zielPfad, grund));
            return exitFehler;
        }
    }
    return 0;
}

// --profil-zeigen: the profile in use as "Profil speichern..." writes it;
// the empty profile is the window's "Konstant", one minute at 100 %.
int profilZeigen(const Aufruf& a)
{
    std::vector<FlugAbschnitt> profil = a.eingabe.annahmen.flug.profil;
    if (profil.empty()) profil = {{60, LastArt::prozent, 100}};
    schreibe(stdout, profilDateiText(profil, packsSprache()));
    if (std::fflush(stdout) != 0) {
        meldeUtf8(tx("zellomat-packs: Die Ausgabe konnte nicht geschrieben werden.",
                     "zellomat-packs: The output could not be written."));
        return exitFehler;
    }
    return 0;
}

int ausfuehren(Aufruf a)
{
    if (a.profilDatei && !profilDateiLaden(a)) return exitFehler;
    if (a.protokoll && !protokollLaden(*a.protokoll, a.eingabe.annahmen.flug, !a.landungGesetzt)) return exitFehler;
    if (a.profilZeigen) return profilZeigen(a);
    const QString pfad = QFile::decodeName(a.datei.c_str());
    const char trenner = benutzerDezimaltrenner();
    const Zelldateiladung ladung = istZellCsv(pfad) ? zellCsvDateiLaden(pfad, trenner) : zelldateiLaden(pfad, trenner);
    // Row warnings of a CSV table come before its refusal.
    for (const Meldung& w : ladung.warnungen) melde(w);
    if (!ladung.geladen()) {
        meldeFehler(ladung.fehler);
        return exitFehler;
    }

    Zellbestand bestand;
    bestand.zellenUebernehmen(ladung.gelesen->zellen);
    if (a.zellenCsv) {
        // The cells as loaded, in the export's dialect, instead of the packs.
        schreibe(stdout, zellenAlsCsv(bestand.zellen(), trenner, packsSprache()));
        if (std::fflush(stdout) != 0) {
            meldeUtf8(tx("zellomat-packs: Die Ausgabe konnte nicht geschrieben werden.",
                     "zellomat-packs: The output could not be written."));
            return exitFehler;
        }
        return speichern(bestand, a);
    }
    if (a.lernen) {
        const int rc = lernenAusgeben(bestand, a, trenner);
        return rc != 0 ? rc : speichern(bestand, a);
    }
    if (generierenMitFortschritt(bestand, a.eingabe)) melde(Meldung::von(MeldungsArt::packtabelleVoll));
    if (a.sortierSpalte) bestand.sortieren(*a.sortierSpalte);
    if (a.verlauf) {
        schreibe(stdout, verlaufCsv(verlaufFliegen(bestand, a), trenner, packsSprache()));
        if (std::fflush(stdout) != 0) {
            meldeUtf8(tx("zellomat-packs: Die Ausgabe konnte nicht geschrieben werden.",
                         "zellomat-packs: The output could not be written."));
            return exitFehler;
        }
        return speichern(bestand, a);
    }

    // The whole table first: an error in a row prints no half table.
    const PackAnsicht gezeigt = gezeigtePacks(bestand, a, trenner);
    // A field left empty for a zero divisor is written empty and named.
    if (gezeigt.leer) melde(*gezeigt.leer);
    schreibe(stdout, a.csv ? csvTabelle(gezeigt, trenner) : tabelle(gezeigt, a));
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
        packsSpracheSetzen(benutzerSprache());
        dateigroessenSignalIgnorieren();
        return ausfuehren(aufrufLesen(argc, argv, packsSprache()));
    } catch (const Fehler& f) {
        meldeFehler(f.meldung());
        return exitFehler;
    } catch (const std::exception& e) {
        // Out of memory and the like: said once, never a crash.
        std::fprintf(stderr, "zellomat-packs: %s\n", e.what());
        return exitFehler;
    }
}
