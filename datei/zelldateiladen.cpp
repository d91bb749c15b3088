/*
 * Turns a path into a Zelldateiladung, by one route for the cell file and one for CSV. Both read
 * the bytes, parse them, refuse a result without cells and add the zero hint to the warnings.
 * gelesen is filled last, so every early return leaves it empty and geladen() false. Only the cell
 * file route fills stand and textHinweis.
 */
#include "datei/zelldateiladen.h"

#include <string>
#include <utility>

#include "core/tabelle/ergebnis.h"
#include "core/text/fehler.h"
#include "core/zellen/zellcsv.h"
#include "datei/dateizugriff.h"

namespace {

// The file's bytes; on failure the refusal stands in the result.
bool bytesLesen(const QString& pfad, std::string& inhalt, Zelldateiladung& ladung)
{
    Meldung grund;
    if (dateiLesen(pfad, inhalt, grund)) return true;
    ladung.fehler = meldungNichtGeoeffnet(pfad, grund);
    return false;
}

// The first text of the cells that the file would store changed, and how
// many there are.
std::optional<Meldung> textHinweisVon(const std::vector<zelle>& zellen)
{
    std::optional<Meldung> erster;
    long long anzahl = 0;
    for (const zelle& z : zellen) {
        // The numbers are the field indices of name, supplier and type, as zelltextHinweis expects
        // them.
        for (const auto& [feld, text] : {std::pair<int, const std::string*>{0, &z.nameRef()},
                                         {8, &z.anbieterRef()},
                                         {9, &z.akkutypRef()}}) {
            auto m = zelltextHinweis(feld, *text);
            if (!m) continue;
            ++anzahl;
            if (!erster) erster = std::move(m);
        }
    }
    // The count includes the first text itself: with three such texts, 0 and 3 go behind the
    // numbers the message already has.
    if (erster) erster->zahlen.insert(erster->zahlen.end(), {0, anzahl});
    return erster;
}

}  // namespace

Zelldateiladung zelldateiLaden(const QString& pfad, char dezimaltrenner)
{
    Zelldateiladung ladung;
    std::string inhalt;
    if (!bytesLesen(pfad, inhalt, ladung)) return ladung;
    // Taken from the bytes just read, not from a second read, so it describes exactly what is
    // parsed below.
    ladung.stand = dateistandVon(pfad, inhalt);
    Ladeergebnis gelesen;
    try {
        gelesen = zelldateiLesen(inhalt, dezimaltrenner);
    } catch (const Fehler& f) {
        ladung.fehler = f.meldung();
        return ladung;
    }
    if (gelesen.keineZellen) {
        ladung.fehler = meldungKeineZellen(pfad);
        return ladung;
    }
    ladung.warnungen = gelesen.warnungen;
    if (auto hinweis = nullHinweis(gelesen.zellen)) ladung.warnungen.push_back(std::move(*hinweis));
    ladung.textHinweis = textHinweisVon(gelesen.zellen);
    // The move empties gelesen, so both hints above must have looked at the cells by now.
    ladung.gelesen = std::move(gelesen);
    return ladung;
}

bool istZellCsv(const QString& pfad) { return pfad.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive); }

Zelldateiladung zellCsvDateiLaden(const QString& pfad, char dezimaltrenner)
{
    Zelldateiladung ladung;
    std::string inhalt;
    if (!bytesLesen(pfad, inhalt, ladung)) return ladung;
    ZellCsvErgebnis csv = zellCsvLaden(inhalt, dezimaltrenner);
    // Handed over before the refusal, so a file whose rows all failed still tells why.
    ladung.warnungen = std::move(csv.warnungen);
    if (csv.zellen.empty()) {
        ladung.fehler = meldungKeineZellen(pfad);
        return ladung;
    }
    if (auto hinweis = nullHinweis(csv.zellen)) ladung.warnungen.push_back(std::move(*hinweis));
    Ladeergebnis gelesen;
    gelesen.zellen = std::move(csv.zellen);
    ladung.gelesen = std::move(gelesen);
    return ladung;
}
