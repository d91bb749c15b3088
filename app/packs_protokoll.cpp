/*
 * Turns a flight log into the profile that the packs are flown with, and reports on the way what
 * was found in it. The file is read whole, split into a table, and its columns are mapped by their
 * headers; the user's own column text then changes that mapping before the rows are read. A file
 * that cannot be opened is reported and returned as false, while a wrong mapping or an unusable
 * log ends the program through aufrufAbbrechen. The flight's assumptions are written only after
 * all of this has succeeded.
 */
#include "app/packs_protokoll.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "app/packs_aufruf.h"
#include "app/packs_ausgabe.h"
#include "app/packs_optionen.h"
#include "core/flug/flugprotokoll.h"
#include "core/text/kopfform.h"
#include "core/text/zeichensatz.h"
#include "datei/dateizugriff.h"

namespace {

void protokollMelden(const Meldung& m) { meldeUtf8(meldungsText(m, packsSprache())); }

// The callers rely on this not returning: right after their checks they use the position, optional
// or index that was just tested, with no else branch.
[[noreturn]] void spaltenFehler(const std::string& text, const std::string& grund)
{
    aufrufAbbrechen(std::string(optionsname("--protokoll-spalten", packsSprache())) + " \"" + text + "\": " + grund);
}

// The field of a quantity with a unit ("ms", "mA", ...): its base unit
// without one; nothing for a unit the quantity does not take.
std::optional<ProtokollFeld> feldMitEinheit(int groesse, const std::string& einheit)
{
    const std::string e = kopfForm(einheit, Einheit::behalten);
    // The codes 0, 1 and 2 stand for time, current and voltage. spaltenLesen compares them with
    // the result of protokollGroesse, so both must keep the same numbering.
    switch (groesse) {
    case 0:
        if (e.empty() || e == "s") return ProtokollFeld::zeitS;
        if (e == "ms") return ProtokollFeld::zeitMs;
        // The two bytes are the UTF-8 form of the micro sign.
        if (e == "us" || e == "\xC2\xB5s") return ProtokollFeld::zeitUs;
        break;
    case 1:
        if (e.empty() || e == "a") return ProtokollFeld::stromA;
        if (e == "ma") return ProtokollFeld::stromMa;
        break;
    case 2:
        if (e.empty() || e == "v") return ProtokollFeld::spannungV;
        if (e == "mv") return ProtokollFeld::spannungMv;
        break;
    default: break;
    }
    return std::nullopt;
}

// "Zeit=…,Strom=…,Spannung=…,Takt=…": columns by header or number from 1,
// a unit in brackets after either ("Zeit=Stempel[ms]", "Strom=3[mA]").
void spaltenLesen(const std::string& text, const ZellCsv& csv, std::vector<ProtokollFeld>& zuordnung,
                  ProtokollOptionen& optionen)
{
    // For "Zeit=1,Strom=3" the first comma is at 6, so the next entry starts at 7; the last entry
    // sets von to 15, past the size of 14, which ends the loop. A comma separates entries wherever
    // it stands, and blank entries are skipped.
    std::size_t von = 0;
    while (von <= text.size()) {
        const std::size_t komma = text.find(',', von);
        const std::string teil = text.substr(von, komma == std::string::npos ? std::string::npos : komma - von);
        von = komma == std::string::npos ? text.size() + 1 : komma + 1;
        if (getrimmt(teil).empty()) continue;
        const std::size_t gleich = teil.find('=');
        if (gleich == std::string::npos) spaltenFehler(text, tx("„" + teil + "“ hat kein „=“.", "\"" + teil + "\" has no \"=\"."));
        const std::string schluessel = kopfForm(teil.substr(0, gleich), Einheit::behalten);
        std::string wert(getrimmt(std::string_view(teil).substr(gleich + 1)));
        int groesse = -1;
        if (schluessel == "zeit" || schluessel == "time") groesse = 0;
        if (schluessel == "strom" || schluessel == "current") groesse = 1;
        if (schluessel == "spannung" || schluessel == "voltage") groesse = 2;
        if (schluessel == "takt" || schluessel == "interval") {
            const auto s = protokollZahl(wert);
            // Written as a negated comparison so that NaN is refused too.
            if (!s || !(*s > 0))
                spaltenFehler(text, tx("Takt „" + wert + "“ ist keine Zahl über 0 (Sekunden je Zeile).",
                                       "interval \"" + wert + "\" is not a number above 0 (seconds per row)."));
            optionen.takt = *s;
            continue;
        }
        if (groesse < 0)
            spaltenFehler(text, tx("unbekannter Schlüssel „" + teil.substr(0, gleich) + "“ (erlaubt: Zeit, Strom, Spannung, Takt).",
                                   "unknown key \"" + teil.substr(0, gleich) + "\" (allowed: time, current, voltage, interval)."));
        std::string einheit;
        // "Stempel[ms]" has its bracket at 7 of 11 characters, so the unit is the 2 characters
        // from 8 and "Stempel" remains.
        if (const auto auf = wert.find('['); auf != std::string::npos && wert.back() == ']') {
            einheit = wert.substr(auf + 1, wert.size() - auf - 2);
            wert.resize(auf);
        }
        // A number counts columns from 1; anything else is a header.
        int spalte = -1;
        // At most five digits keeps std::stoi in range; a longer run of digits is looked up as a
        // header. "0" becomes column -1 and is refused below.
        const bool nummer = !wert.empty() && wert.find_first_not_of("0123456789") == std::string::npos && wert.size() < 6;
        if (nummer) {
            spalte = std::stoi(wert) - 1;
        } else {
            // Of several equal headers the first is taken; the others can be reached by number.
            for (std::size_t s = 0; s < csv.kopf.size(); ++s) {
                if (kopfForm(csv.kopf[s], Einheit::behalten) == kopfForm(wert, Einheit::behalten)) {
                    spalte = static_cast<int>(s);
                    break;
                }
            }
        }
        // The same index is used on csv.kopf below, so the mapping must not be longer than the
        // header row.
        if (spalte < 0 || spalte >= static_cast<int>(zuordnung.size()))
            spaltenFehler(text, tx("keine Spalte „" + wert + "“ im Protokoll.", "no column \"" + wert + "\" in the log."));
        // Without a unit given, the header's when it names this quantity.
        std::optional<ProtokollFeld> feld = feldMitEinheit(groesse, einheit);
        const ProtokollFeld vomKopf = protokollFeldVonKopf(csv.kopf[static_cast<std::size_t>(spalte)]);
        // "Zeit=1" on a column whose header says milliseconds takes zeitMs instead of the default
        // zeitS. A header naming another quantity is ignored, and a unit in brackets wins over the
        // header.
        if (einheit.empty() && protokollGroesse(vomKopf) == groesse) feld = vomKopf;
        if (!feld) spaltenFehler(text, tx("unbekannte Einheit „" + einheit + "“.", "unknown unit \"" + einheit + "\"."));
        // A quantity keeps one column: the recognised one, or that of an earlier entry, is
        // released first. Done after the assignment, this would wipe the new column as well.
        for (ProtokollFeld& f : zuordnung) {
            if (protokollGroesse(f) == groesse) f = ProtokollFeld::keines;
        }
        zuordnung[static_cast<std::size_t>(spalte)] = *feld;
    }
}

// Expects a value that is not negative. 12.34 rounds to 123 tenths and gives "12,3"; 0.5 gives
// "5", which needs the leading zero to become "0,5".
std::string minuten(double m, char dezimal)
{
    std::string s = std::to_string(static_cast<long long>(std::llround(m * 10)));
    if (s.size() < 2) s.insert(0, "0");
    s.insert(s.size() - 1, 1, dezimal);
    return s;
}

}  // namespace

bool protokollLaden(const ProtokollAufruf& p, FlugAnnahmen& flug, bool landungFrei)
{
    const QString pfad = QFile::decodeName(p.datei.c_str());
    std::string inhalt;
    Meldung grund;
    if (!dateiLesen(pfad, inhalt, grund)) {
        meldeUtf8(meldungsText(meldungNichtGeoeffnet(pfad, grund), packsSprache()) + ".");
        return false;
    }
    const ProtokollDatei datei = protokollZerlegen(inhalt);
    std::vector<ProtokollFeld> zuordnung = protokollZuordnung(datei.csv);
    // A copy, because a Takt entry in the column text overwrites the row interval.
    ProtokollOptionen optionen = p.optionen;
    if (p.spalten) spaltenLesen(*p.spalten, datei.csv, zuordnung, optionen);
    Meldung fehler;
    const auto e = protokollLesen(datei, zuordnung, optionen, fehler);
    if (!e)
        aufrufAbbrechen(std::string(optionsname("--protokoll", packsSprache())) + " " + p.datei + ": " +
                        meldungsText(fehler, packsSprache()) + ".");
    const bool en = packsSprache() == Sprache::englisch;
    if (e->fluege.size() > 1 || p.flugGewaehlt) {
        for (const Meldung& f : e->fluege) protokollMelden(f);
    }
    for (const Meldung& z : e->zeilen) protokollMelden(z);
    for (const Meldung& h : e->hinweise) protokollMelden(h);
    // Below 0.5 the rounded figure would be 0, so the message is left out.
    if (e->boden >= 0.5) protokollMelden({MeldungsArt::protokollBoden, {}, {std::llround(e->boden)}, {}});
    protokollMelden(e->zusammenfassung);
    flug.profil = e->profil;
    flug.profilName = (en ? "Flight log " : "Flugprotokoll ") + QFileInfo(pfad).completeBaseName().toStdString();
    // The length in seconds divided by 6 counts tenths of a minute: 360 s gives 6.0 min, 361 s
    // gives 6.1. The small subtraction keeps a rounding error just above a whole tenth from adding
    // another one.
    if (landungFrei) {
        // Rounded up to 0.1 min, so the whole flight fits.
        flug.landungMinuten = std::ceil(e->dauer / 6.0 - 1e-9) / 10.0;
        meldeUtf8(tx("Geplante Flugzeit: " + minuten(flug.landungMinuten, ',') + " min (Länge des Flugs)",
                     "Planned flight time: " + minuten(flug.landungMinuten, '.') + " min (length of the flight)"));
    }
    return true;
}
