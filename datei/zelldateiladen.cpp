#include "datei/zelldateiladen.h"

#include <string>

#include "core/fehler.h"
#include "core/text1252.h"
#include "core/zellcsv.h"
#include "datei/dateizugriff.h"

namespace {

QString aus1252(const std::string& text) { return QString::fromStdString(cp1252ZuUtf8(text)); }

// The file messages carry their full stop; the refusal does not.
QString ohnePunkt(QString meldung)
{
    if (meldung.endsWith(QLatin1Char('.'))) meldung.chop(1);
    return meldung;
}

// The file's bytes; on failure the refusal stands in the result.
bool bytesLesen(const QString& pfad, std::string& inhalt, Zelldateiladung& ladung)
{
    QString grund;
    if (dateiLesen(pfad, inhalt, grund)) return true;
    ladung.fehler = ohnePunkt(meldungNichtGeoeffnet(pfad, grund));
    return false;
}

}  // namespace

Zelldateiladung zelldateiLaden(const QString& pfad, char dezimaltrenner)
{
    Zelldateiladung ladung;
    std::string inhalt;
    if (!bytesLesen(pfad, inhalt, ladung)) return ladung;
    Ladeergebnis gelesen;
    try {
        gelesen = zelldateiLesen(inhalt, dezimaltrenner);
    } catch (const Zelldateifehler& f) {
        ladung.fehler = aus1252(f.what());
        ladung.fehlerZeile = static_cast<int>(f.zeile());
        ladung.plattformFehler = aus1252(f.plattform());
        ladung.kommaZeile = static_cast<int>(f.kommaZeile());
        ladung.kommaText = aus1252(f.kommaText());
        return ladung;
    } catch (const Fehler& f) {
        ladung.fehler = aus1252(f.what());
        return ladung;
    }
    if (gelesen.keineZellen) {
        ladung.fehler = ohnePunkt(meldungKeineZellen(pfad));
        return ladung;
    }
    for (const std::string& w : gelesen.warnungen) ladung.warnungen << aus1252(w);
    ladung.gelesen = std::move(gelesen);
    return ladung;
}

bool istZellCsv(const QString& pfad) { return pfad.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive); }

Zelldateiladung zellCsvDateiLaden(const QString& pfad, char dezimaltrenner, Sprache sprache)
{
    Zelldateiladung ladung;
    std::string inhalt;
    if (!bytesLesen(pfad, inhalt, ladung)) return ladung;
    ZellCsvErgebnis csv = zellCsvLaden(inhalt, dezimaltrenner, sprache);
    for (const std::string& w : csv.warnungen) ladung.warnungen << QString::fromStdString(w);
    if (csv.zellen.empty()) {
        ladung.fehler = ohnePunkt(meldungKeineZellen(pfad));
        return ladung;
    }
    Ladeergebnis gelesen;
    gelesen.zellen = std::move(csv.zellen);
    ladung.gelesen = std::move(gelesen);
    return ladung;
}
