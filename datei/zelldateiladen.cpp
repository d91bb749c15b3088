#include "datei/zelldateiladen.h"

#include <string>

#include "core/ergebnis.h"
#include "core/fehler.h"
#include "core/zellcsv.h"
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

}  // namespace

Zelldateiladung zelldateiLaden(const QString& pfad, char dezimaltrenner)
{
    Zelldateiladung ladung;
    std::string inhalt;
    if (!bytesLesen(pfad, inhalt, ladung)) return ladung;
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
