/*
 * Turns the assumptions, the pack conditions and the flight profile into entries of the settings
 * file and back. Each function opens its own settings object through Einstellungen::oeffnen(), so
 * the state they share is the keys defined at the top and the table flugWerte(), which the reader
 * annahmen() and the writer werteMerken() both walk. Reading checks every number, row and the
 * profile text by itself, so one bad entry costs that entry and not the rest. Writing the
 * conditions passes through zeilenMerken(), and writing the assumptions is split between
 * werteMerken() and profilMerken(), which touch different keys.
 */
#include "ui/dokument/Gemerkt.h"

#include <QLatin1String>
#include <QSettings>
#include <QStringLiteral>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/text/meldung.h"
#include "core/zellen/chemie.h"
#include "datei/einstellungen.h"
#include "ui/gemeinsam/plattform.h"

namespace {

// A QSettings array: the rows lie at "bedingungen/zeilen/1/spalte" and so on, counted from 1 in
// the file, with their number under "size".
const QString zeilenSchluessel = QStringLiteral("bedingungen/zeilen");
// "flugLandung" is the key the planned time had in the conditions window,
// so a remembered value stays.
const QString profilSchluessel = QStringLiteral("annahmen/flugProfil");
const QString landungSchluessel = QStringLiteral("annahmen/flugLandung");
const QString profilNameSchluessel = QStringLiteral("annahmen/flugProfilName");
// The names in flugWerte() are stored under "annahmen/" as well, so a new entry there must not be
// called like one of these keys.
const QString verbindungSchluessel = QStringLiteral("annahmen/verbindungMilliohm");
const QString zusatzSchluessel = QStringLiteral("annahmen/zusatzGewichtGramm");

// The result becomes part of settings keys, so a type whose chemieName changes no longer finds its
// remembered values and starts from the defaults. The length is passed along, so the name needs no
// terminating zero.
QString typName(Chemie c) { return QLatin1String(chemieName(c).data(), static_cast<qsizetype>(chemieName(c).size())); }

// A type's heat capacity: "annahmen/waermeNiCd", ...
QString waermeSchluessel(Chemie c) { return QStringLiteral("annahmen/waerme") + typName(c); }

// A remembered number; junk or out of range gives the default.
double gespeicherteZahl(const QSettings& s, const QString& schluessel, double vorgabe, bool nullErlaubt,
                        bool negativErlaubt = false)
{
    // A missing key fails the conversion and so gives the default too. The finite check is needed
    // because text such as "nan" can convert successfully. Example: a stored 0 gives vorgabe when
    // nullErlaubt is false, and a stored -5 stays -5 only with negativErlaubt.
    bool ok = false;
    const double wert = s.value(schluessel).toDouble(&ok);
    if (!ok || !std::isfinite(wert) || (wert < 0 && !negativErlaubt) || (wert == 0 && !nullErlaubt)) return vorgabe;
    return wert;
}

// A number with the user's decimal separator, shortest form.
QString imFormat(double wert)
{
    // Fifteen significant digits keep 0.1 as "0.1", where seventeen would show its binary
    // rounding. QString::number writes a point in any locale, so one replacement is enough: 3.5
    // becomes "3,5" where the separator is a comma.
    QString s = QString::number(wert, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(dezimaltrenner()));
    return s;
}

}  // namespace

namespace gemerkt {

// Built at the first call and kept until the program ends, so references to the entries may be
// held. An entry added here is read and remembered without further code.
const std::vector<FlugWert>& flugWerte()
{
    static const std::vector<FlugWert> werte = [] {
        std::vector<FlugWert> w = {
            {QStringLiteral("flugStart"), [](Annahmen& a) -> double& { return a.flug.startTemperatur; }, true},
            {QStringLiteral("flugKuehlung"), [](Annahmen& a) -> double& { return a.flug.kuehlung; }},
            {QStringLiteral("flugSpitzenzeit"), [](Annahmen& a) -> double& { return a.flug.spitzenzeit; }},
        };
        // cppcheck takes the returned reference for a read: the accessors
        // below write through it.
        for (const Chemie c : alleChemien) {
            // cppcheck-suppress constParameter
            w.push_back({QStringLiteral("abschaltung") + typName(c), [c](Annahmen& a) -> double& { return a.flug.abschaltung[c]; }});
        }
        // The accessors run long after this loop has ended, so each one holds its own copy of c.
        for (const Chemie c : alleChemien) {
            // cppcheck-suppress constParameter
            w.push_back({QStringLiteral("tmax") + typName(c), [c](Annahmen& a) -> double& { return a.flug.tMax[c]; }});
        }
        return w;
    }();
    return werte;
}

std::vector<BedingungsZeile> bedingungen()
{
    QSettings s = Einstellungen::oeffnen();
    std::vector<BedingungsZeile> zeilen;
    const int n = s.beginReadArray(zeilenSchluessel);
    // The count comes from the file, so the limit of 100 keeps a damaged "size" from causing a
    // huge loop.
    for (int i = 0; i < std::min(n, 100); ++i) {
        s.setArrayIndex(i);
        bool ok = false;
        const int spalte = s.value(QStringLiteral("spalte")).toInt(&ok);
        // A row with an unknown column or comparison is dropped whole; its number is taken as text
        // and not checked here.
        if (!ok || !istBedingungsSpalte(spalte)) continue;
        const QString vergleich = s.value(QStringLiteral("vergleich")).toString();
        if (vergleich != QLatin1String("mindestens") && vergleich != QLatin1String("hoechstens")) continue;
        zeilen.push_back({spalte,
                          vergleich == QLatin1String("mindestens") ? Vergleich::mindestens : Vergleich::hoechstens,
                          s.value(QStringLiteral("wert")).toString().left(100)});
    }
    s.endArray();
    return zeilen;
}

Annahmen annahmen()
{
    QSettings s = Einstellungen::oeffnen();
    Annahmen a;
    a.verbindungMilliohm = gespeicherteZahl(s, verbindungSchluessel, 0.0, true);
    a.zusatzGewichtGramm = gespeicherteZahl(s, zusatzSchluessel, 0.0, true);
    for (const Chemie c : alleChemien)
        a.waerme[c] = gespeicherteZahl(s, waermeSchluessel(c), Waermekapazitaeten::vorgabe, false);
    // The value Annahmen starts with serves as its own default, so a missing or bad entry leaves
    // it as it was. Zero is accepted for all of these, a negative number only where the entry says
    // so.
    for (const FlugWert& e : flugWerte()) {
        double& wert = e.wert(a);
        wert = gespeicherteZahl(s, QStringLiteral("annahmen/") + e.name, wert, true, e.negativ);
    }
    a.flug.landungMinuten = gespeicherteZahl(s, landungSchluessel, 0.0, true);
    const std::string profil = s.value(profilSchluessel).toString().toStdString();
    Meldung grund;
    // An empty or unreadable profile leaves the one Annahmen starts with; the reason in grund is
    // not shown to anyone.
    if (const auto gelesen = profil.empty() ? std::nullopt : profilLesen(profil, grund)) a.flug.profil = *gelesen;
    a.flug.profilName = s.value(profilNameSchluessel).toString().toStdString();
    return a;
}

void zeilenMerken(const std::vector<BedingungsZeile>& zeilen)
{
    QSettings s = Einstellungen::oeffnen();
    // No size is given, so QSettings derives it from the indices written. After three stored rows,
    // writing one sets the size to 1, and reading stops there.
    s.beginWriteArray(zeilenSchluessel);
    int i = 0;
    for (const BedingungsZeile& z : zeilen) {
        s.setArrayIndex(i++);
        s.setValue(QStringLiteral("spalte"), z.spalte);
        s.setValue(QStringLiteral("vergleich"), z.vergleich == Vergleich::mindestens ? QStringLiteral("mindestens")
                                                                                     : QStringLiteral("hoechstens"));
        s.setValue(QStringLiteral("wert"), z.wert);
    }
    s.endArray();
}

void bedingungenMerken(const std::vector<Bedingung>& bedingungen)
{
    // Clears the whole array first, so no entries of a longer earlier list stay in the file.
    Einstellungen::oeffnen().remove(zeilenSchluessel);
    std::vector<BedingungsZeile> zeilen;
    zeilen.reserve(bedingungen.size());
    for (const Bedingung& b : bedingungen) zeilen.push_back({b.spalte, b.vergleich, imFormat(b.grenze)});
    zeilenMerken(zeilen);
}

void werteMerken(const Annahmen& a)
{
    QSettings s = Einstellungen::oeffnen();
    s.setValue(verbindungSchluessel, a.verbindungMilliohm);
    s.setValue(zusatzSchluessel, a.zusatzGewichtGramm);
    for (const Chemie c : alleChemien) s.setValue(waermeSchluessel(c), a.waerme[c]);
    // The accessors in flugWerte() hand out writable references and so need an Annahmen that is
    // not const; the copy serves only for reading.
    Annahmen kopie = a;
    for (const FlugWert& e : flugWerte()) s.setValue(QStringLiteral("annahmen/") + e.name, e.wert(kopie));
}

void annahmenMerken(const Annahmen& a)
{
    werteMerken(a);
    profilMerken(a.flug.profil, a.flug.landungMinuten, a.flug.profilName);
}

void profilMerken(const std::vector<FlugAbschnitt>& profil, double landungMinuten, const std::string& name)
{
    QSettings s = Einstellungen::oeffnen();
    // Stored in the text form that annahmen() hands to profilLesen, so profilText and profilLesen
    // must keep to the same format.
    s.setValue(profilSchluessel, QString::fromStdString(profilText(profil)));
    s.setValue(landungSchluessel, landungMinuten);
    s.setValue(profilNameSchluessel, QString::fromStdString(name));
}

}  // namespace gemerkt
