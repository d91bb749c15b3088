/*
 * Writes cell tables as CSV or clipboard text and loads a CSV file in one go. Both writers pass
 * the header line and then each cell through a row lambda that asks for the fields from 0 upward,
 * so headings and values line up column by column, and feldText gives both writers the same UTF-8
 * texts. The loader runs split, header mapping, check and merge in that order, since each step
 * needs the result before it, and collects the warnings along the way.
 */
#include "core/zellen/zellcsv.h"

#include "core/text/csvfeld.h"
#include "core/text/text1252.h"
#include "core/text/zahlen.h"

namespace {

// The same counts that zelldateiSchreiben hands to zellZahl: 4 for the internal resistance, 1 for
// the other decimals. Change both together, or the two formats print one value differently.
int stellen(int feld) { return feld == 4 ? 4 : 1; }

// The field of a cell as the export writes it, in UTF-8.
std::string feldText(const zelle& z, int feld, char dezimal)
{
    switch (feld) {
    case 0: return cp1252ZuUtf8(z.nameRef());
    case 1: return zellZahl(z.getGewicht(), stellen(feld), dezimal);
    case 2: return zellZahl(z.getSpannung(), stellen(feld), dezimal);
    case 3: return IntToStr(z.getKapazitaet());
    case 4: return zellZahl(z.getRi(), stellen(feld), dezimal);
    case 5: return zellZahl(z.getMaxStromDauer(), stellen(feld), dezimal);
    case 6: return zellZahl(z.getMaxStromKurz(), stellen(feld), dezimal);
    case 7: return zellZahl(z.getPreis(), stellen(feld), dezimal);
    case 8: return cp1252ZuUtf8(z.anbieterRef());
    default: return cp1252ZuUtf8(z.akkutypRef());
    }
}

}  // namespace

std::string zellenAlsCsv(std::span<const zelle> zellen, char dezimaltrenner, Sprache sprache)
{
    const char trenner = csvFeldtrenner(dezimaltrenner);
    std::string aus = "\xEF\xBB\xBF";
    aus.reserve(zellen.size() * 80 + 200);
    const auto zeile = [&](auto feld) {
        for (int f = 0; f < zellFelder; ++f) {
            if (f > 0) aus += trenner;
            aus += csvFeld(feld(f), trenner);
        }
        aus += "\r\n";
    };
    zeile([&](int f) { return zellKoepfe(sprache)[static_cast<std::size_t>(f)]; });
    for (const zelle& z : zellen) zeile([&](int f) { return feldText(z, f, dezimaltrenner); });
    return aus;
}

std::string zellenAlsText(std::span<const zelle> zellen, char dezimaltrenner, Sprache sprache)
{
    std::string aus;
    const auto zeile = [&](auto feld) {
        for (int f = 0; f < zellFelder; ++f) {
            if (f > 0) aus += '\t';
            const std::string t = feld(f);
            std::string eben;
            // The CR of a CR LF is dropped and its LF gives the blank, so "a", CR LF, tab, "b"
            // becomes "a", two blanks, "b".
            for (std::size_t i = 0; i < t.size(); ++i) {
                const char c = t[i];
                if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;  // CR LF is one break
                eben += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
            }
            // A leading quote would open a quoted field for the reader.
            aus += !eben.empty() && eben.front() == '"' ? csvFeld(eben, '\t') : eben;
        }
        aus += '\n';
    };
    zeile([&](int f) { return zellKoepfe(sprache)[static_cast<std::size_t>(f)]; });
    for (const zelle& z : zellen) zeile([&](int f) { return feldText(z, f, dezimaltrenner); });
    return aus;
}

std::optional<Meldung> grenzHinweis(const ZellPruefung& pruefung, const ZellUebernahme& uebernahme)
{
    if (uebernahme.ueberGrenze == 0) return std::nullopt;
    // Cells skipped in the merge do not count as offered: 95 checked, 4 skipped and 3 over the
    // limit are reported as 88 of 91.
    const auto angeboten = static_cast<long long>(pruefung.zellen.size()) - uebernahme.uebersprungen;
    Meldung m{MeldungsArt::zeilenUeberGrenze, {}, {angeboten - uebernahme.ueberGrenze, angeboten}, {}};
    // The indices are looked up in the row numbers of the check, so both arguments must come from
    // the same import.
    for (const int i : uebernahme.ueberGrenzeIndizes) m.zahlen.push_back(pruefung.zeilen.at(static_cast<std::size_t>(i)));
    return m;
}

ZellCsvErgebnis zellCsvLaden(std::string_view datei, char vorgabe)
{
    ZellCsvErgebnis e;
    const ZellCsv csv = zellCsvZerlegen(datei);
    const Zuordnung z = zuordnungNachKopf(csv);
    const std::vector<int> fehlend = fehlendeFelder(z.spalten);
    if (!fehlend.empty()) {
        e.warnungen.push_back({MeldungsArt::spaltenFehlen, {}, {fehlend.begin(), fehlend.end()}, {}});
        return e;
    }
    const ZellPruefung p =
        zellenPruefen(csv, z.spalten, dezimaltrennerErkennen(csv, z.spalten, vorgabe), z.einheiten);
    for (const CsvZeilenfehler& f : p.fehler) e.warnungen.push_back(f.meldung);
    // Merging into an empty table leaves the whole limit to the cells of this file.
    ZellUebernahme u = zellenUebernehmen({}, p.zellen, Doppelte::zusaetzlich);
    if (u.warnung) e.warnungen.push_back(*u.warnung);
    e.zellen = std::move(u.zellen);
    return e;
}
