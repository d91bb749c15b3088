/*
 * Filters pack rows by limits on their columns, and turns such limits from typed text into a
 * Bedingung and back into readable text. The row functions take the shown value from
 * angezeigterWert and judge it with erfuellt, so the kept rows and the counts of failing rows
 * follow the same rule. The counts from wegfallende are what staerksteBedingung takes as input.
 * bedingungLesen works in steps, first the operator, then the column, then the number, and the
 * first step that fails supplies the message.
 */
#include "core/tabelle/bedingungen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/tabelle/anzeigewert.h"
#include "core/tabelle/ergebnis.h"
#include "core/text/fehler.h"
#include "core/tabelle/pareto.h"
#include "core/text/text1252.h"
#include "core/text/zeichensatz.h"
#include "core/text/zahlen.h"

bool istBedingungsSpalte(int spalte) { return spalte == spalteSpannung || istVergleichsSpalte(spalte); }

std::vector<int> bedingungsSpalten()
{
    std::vector<int> spalten;
    for (int s = 0; s < spaltenGesamt; ++s) {
        if (istBedingungsSpalte(s)) spalten.push_back(s);
    }
    return spalten;
}

bool erfuellt(const Bedingung& bedingung, std::optional<double> angezeigt)
{
    if (!angezeigt) return false;
    // Both directions include the limit itself: a shown 4.0 meets "at least 4" as well as "at most
    // 4".
    return bedingung.vergleich == Vergleich::mindestens ? *angezeigt >= bedingung.grenze
                                                        : *angezeigt <= bedingung.grenze;
}

bool erfuelltAlle(const PackAnsicht& ansicht, int zeile, std::span<const Bedingung> bedingungen)
{
    // Stops at the first condition that fails, so later columns of that row are not computed.
    for (const Bedingung& b : bedingungen) {
        if (!erfuellt(b, angezeigterWert(ansicht, zeile, b.spalte))) return false;
    }
    return true;
}

std::vector<int> erfuellendeZeilen(const PackAnsicht& ansicht, std::span<const Bedingung> bedingungen)
{
    std::vector<int> zeilen;
    zeilen.reserve(ansicht.packs.size());
    for (int z = 0; z < ansicht.zeilen(); ++z) {
        if (erfuelltAlle(ansicht, z, bedingungen)) zeilen.push_back(z);
    }
    return zeilen;
}

PackAnsicht nurErfuellende(const PackAnsicht& ansicht, std::span<const Bedingung> bedingungen)
{
    if (bedingungen.empty()) return ansicht;
    PackAnsicht aus;
    aus.maxStrom = ansicht.maxStrom;
    aus.annahmen = ansicht.annahmen;
    aus.fluege = ansicht.fluege;
    const std::vector<int> zeilen = erfuellendeZeilen(ansicht, bedingungen);
    aus.packs.reserve(zeilen.size());
    for (const int z : zeilen) aus.packs.push_back(ansicht.packs[static_cast<std::size_t>(z)]);
    // The note on an empty field is worked out again from the kept packs, because the one in the
    // source view may name a pack that was just filtered out.
    aus.leer = leeresFeld(aus.packs, aus.maxStrom);
    return aus;
}

std::vector<int> wegfallende(const PackAnsicht& ansicht, std::span<const Bedingung> bedingungen)
{
    std::vector<int> wegfall(bedingungen.size(), 0);
    for (int z = 0; z < ansicht.zeilen(); ++z) {
        // No early exit here, unlike erfuelltAlle: a row that fails two conditions counts for
        // both, so the counts can add up to more than the number of rows.
        for (std::size_t i = 0; i < bedingungen.size(); ++i) {
            if (!erfuellt(bedingungen[i], angezeigterWert(ansicht, z, bedingungen[i].spalte))) ++wegfall[i];
        }
    }
    return wegfall;
}

std::optional<std::size_t> staerksteBedingung(std::span<const int> wegfall)
{
    if (wegfall.empty()) return std::nullopt;
    // max_element keeps the first of equal ones.
    return static_cast<std::size_t>(std::max_element(wegfall.begin(), wegfall.end()) - wegfall.begin());
}

namespace {

// The limit in the shortest form that reads back to it.
std::string kurzeZahl(double wert, char dezimaltrenner)
{
    std::array<char, 64> puffer{};
    const auto [ende, ec] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert);
    std::string zahl = ec == std::errc() ? std::string(puffer.data(), ende) : std::string("?");
    for (char& c : zahl) {
        if (c == '.') c = dezimaltrenner;
    }
    return zahl;
}

}  // namespace

Meldung wegfallMeldung(const Bedingung& bedingung, int anzahl, char dezimaltrenner)
{
    // The numbers go in a fixed order: the column, then 0 for at least or 1 for at most, then the
    // count of rows.
    return {MeldungsArt::bedingungWegfall,
            {kurzeZahl(bedingung.grenze, dezimaltrenner)},
            {bedingung.spalte, bedingung.vergleich == Vergleich::mindestens ? 0 : 1, anzahl},
            {}};
}

namespace {

// A user's text inside a message: taken as UTF-8 where it is.
std::string alsCp1252(std::string_view text)
{
    const auto umgewandelt = utf8ZuCp1252(text);
    return umgewandelt ? *umgewandelt : std::string(text);
}

struct Operator {
    std::string_view zeichen;
    Vergleich vergleich;
};

constexpr std::array<Operator, 4> operatoren = {{
    {">=", Vergleich::mindestens},
    {"<=", Vergleich::hoechstens},
    {"\xE2\x89\xA5", Vergleich::mindestens},  // "≥" in UTF-8
    {"\xE2\x89\xA4", Vergleich::hoechstens},  // "≤" in UTF-8
}};

std::string kopfOhneEinheit(int spalte, Sprache sprache)
{
    const std::string& kopf = spaltenKopf(spalte, sprache);
    // Without a "[" find gives npos, and substr then returns the whole header.
    return kopf.substr(0, kopf.find('['));
}

std::string einheit(int spalte)
{
    const std::string& kopf = spaltenKopf(spalte);
    const auto auf = kopf.find('[');
    const auto zu = kopf.rfind(']');
    // For "Erwärmung[K]" the brackets are at 9 and 11, which leaves one character, "K". A header
    // without a proper pair of brackets has no unit.
    if (auf == std::string::npos || zu == std::string::npos || zu < auf) return {};
    return kopf.substr(auf + 1, zu - auf - 1);
}

}  // namespace

std::optional<Bedingung> bedingungLesen(std::string_view text, Sprache sprache, std::string& fehler)
{
    const bool de = sprache == Sprache::deutsch;
    const std::string anfang = (de ? "Bedingung '" : "Condition '") + alsCp1252(text) + "': ";

    std::size_t pos = std::string_view::npos;
    const Operator* op = nullptr;
    int gefunden = 0;
    // Counts every occurrence of every operator, so "3>=4>=5" gives 2 and is refused. Past the
    // check for exactly one, pos and op are known to be set.
    for (const Operator& o : operatoren) {
        for (auto p = text.find(o.zeichen); p != std::string_view::npos; p = text.find(o.zeichen, p + 1)) {
            ++gefunden;
            pos = p;
            op = &o;
        }
    }
    if (gefunden != 1) {
        fehler = anfang + (de ? "erwartet wird SPALTE>=ZAHL oder SPALTE<=ZAHL, etwa 'Entladezeit>=4'"
                              : "expected COLUMN>=NUMBER or COLUMN<=NUMBER, for example 'Run time>=4'");
        return std::nullopt;
    }

    // The name may also be a column number: "3 <= 200" leaves "3" after the blanks are trimmed.
    const std::string_view name = ohneRand(text.substr(0, pos));
    const auto spalte = spalteNachName(name);
    if (!spalte) {
        fehler = anfang + (de ? "unbekannte Spalte '" : "unknown column '") + alsCp1252(name) + "'";
        return std::nullopt;
    }
    if (!istBedingungsSpalte(*spalte)) {
        // The literal is split after \xDF because a hex escape takes in all hex digits that
        // follow, and the "e" would become part of it.
        fehler = anfang + (de ? "die Spalte '" : "column '") + spaltenKopf(*spalte, sprache) +
                 (de ? "' ist keine Gr\xF6\xDF" "e zum Vergleichen" : "' is not a quantity to compare");
        return std::nullopt;
    }

    // The operator's own length is skipped, since "≥" takes three bytes in UTF-8 but ">=" only
    // two.
    const std::string_view zahlText = ohneRand(text.substr(pos + op->zeichen.size()));
    const bool komma = zahlText.find(',') != std::string_view::npos;
    double grenze = 0;
    // A comma anywhere makes it the decimal separator. Comma and point together are refused, so
    // "1.000,5" is not read as a number with thousands grouping.
    bool gueltig = !zahlText.empty() && !(komma && zahlText.find('.') != std::string_view::npos);
    if (gueltig) {
        try {
            grenze = static_cast<double>(StrToFloat(zahlText, komma ? ',' : '.'));
            // The result must be finite as a double, or the comparisons in erfuellt would have no
            // usable limit.
            gueltig = std::isfinite(grenze);
        } catch (const Fehler&) {
            gueltig = false;
        }
    }
    if (!gueltig) {
        fehler = anfang + "'" + alsCp1252(zahlText) +
                 (de ? "' ist keine g\xFCltige Zahl" : "' is not a valid number");
        return std::nullopt;
    }
    fehler.clear();
    return Bedingung{*spalte, op->vergleich, grenze};
}

std::string bedingungText(const Bedingung& bedingung, Sprache sprache, char dezimaltrenner)
{
    const bool de = sprache == Sprache::deutsch;
    std::array<char, 64> puffer{};
    const auto [ende, ec] =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), bedingung.grenze, std::chars_format::general);
    std::string zahl = ec == std::errc() ? std::string(puffer.data(), ende) : std::string("?");
    for (char& c : zahl) {
        if (c == '.') c = dezimaltrenner;
    }
    std::string aus = kopfOhneEinheit(bedingung.spalte, sprache);
    // The German word is split after \xF6 for the same reason as above: "c" is a hex digit.
    if (bedingung.vergleich == Vergleich::mindestens)
        aus += de ? " mindestens " : " at least ";
    else
        aus += de ? " h\xF6" "chstens " : " at most ";
    aus += zahl;
    const std::string e = einheit(bedingung.spalte);
    // The blank is added only with a unit, so a quantity without one does not end in a blank.
    if (!e.empty()) aus += " " + e;
    return aus;
}
