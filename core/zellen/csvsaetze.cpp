/*
 * Cuts a cell table into records and assigns its columns to the cell's fields. zellCsvZerlegen
 * decodes a file to UTF-8 and picks the separator, while zellTextZerlegen takes pasted text with
 * tabs; both pass the text to saetzeLesen, drop blank records and set the header apart.
 * zuordnungNachKopf then works on either result and relies on kopfzeile, kopf and spalten agreeing
 * with each other.
 */
#include "core/zellen/csvsaetze.h"

#include <algorithm>

#include "core/text/text1252.h"
#include "core/text/zeichensatz.h"

namespace {

// Splits UTF-8 text into records. A quote opens a quoted field only at the
// start of a field; a doubled quote inside is one quote; text after the
// closing quote is kept as it stands. A file that ends inside quotes ends
// the field there.
std::vector<CsvSatz> saetzeLesen(std::string_view t, char trenner)
{
    std::vector<CsvSatz> aus;
    std::size_t i = 0;
    int zeile = 1;
    // Consumes a line end at i, if there is one.
    const auto zeilenende = [&]() {
        if (i < t.size() && t[i] == '\r') {
            ++i;
            if (i < t.size() && t[i] == '\n') ++i;
            // CR LF advances the count once, so the line numbers kept in the records match the
            // file.
            ++zeile;
            return true;
        }
        if (i < t.size() && t[i] == '\n') {
            ++i;
            ++zeile;
            return true;
        }
        return false;
    };
    // A line end at the very end of the text starts no further record, while an empty line gives a
    // record with one empty field. A separator as the last character still yields an empty field
    // after it.
    while (i < t.size()) {
        CsvSatz satz;
        satz.zeile = zeile;
        while (true) {
            std::string feld;
            if (i < t.size() && t[i] == '"') {
                ++i;
                while (i < t.size()) {
                    if (t[i] == '"') {
                        if (i + 1 < t.size() && t[i + 1] == '"') {
                            feld += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Line breaks inside quotes belong to the field but must still be counted, or
                    // later records would carry wrong line numbers. A CR LF pair is counted at its
                    // LF, a lone CR by itself.
                    if (t[i] == '\n' || (t[i] == '\r' && (i + 1 >= t.size() || t[i + 1] != '\n'))) ++zeile;
                    feld += t[i++];
                }
            }
            while (i < t.size() && t[i] != trenner && t[i] != '\r' && t[i] != '\n') feld += t[i++];
            satz.felder.push_back(std::move(feld));
            if (i < t.size() && t[i] == trenner) {
                ++i;
                continue;
            }
            zeilenende();
            break;
        }
        aus.push_back(std::move(satz));
    }
    return aus;
}

// A record of separators only, such as ";;", counts as blank too, because each of its fields is
// empty after trimming.
bool leererSatz(const CsvSatz& s)
{
    return std::all_of(s.felder.begin(), s.felder.end(), [](const std::string& f) { return getrimmt(f).empty(); });
}

}  // namespace

ZellCsv zellCsvZerlegen(std::string_view datei)
{
    ZellCsv csv;
    std::string text;
    // The byte-order mark is cut off, or it would become part of the first header name.
    if (datei.substr(0, 3) == "\xEF\xBB\xBF") {
        text = datei.substr(3);
    } else if (datei.substr(0, 2) == "\xFF\xFE" || datei.substr(0, 2) == "\xFE\xFF") {
        // "Unicode text" of some spreadsheets.
        text = utf16ZuUtf8(datei.substr(2), datei[0] == '\xFF');
    } else if (gueltigesUtf8(datei)) {
        text = datei;
    } else {
        csv.utf8 = false;
        text = cp1252ZuUtf8(datei);
    }

    // The separator from the header line, outside quotes.
    int komma = 0;
    int semikolon = 0;
    int tab = 0;
    bool inQuotes = false;
    bool inhalt = false;
    for (const char c : text) {
        // A doubled quote flips the state twice and so leaves it as it was. Separators and line
        // breaks inside a quoted header name are neither counted nor taken as the end of the line.
        if (c == '"') inQuotes = !inQuotes;
        if (inQuotes) continue;
        if (c == '\r' || c == '\n') {
            if (inhalt) break;
            continue;  // blank lines before the header
        }
        inhalt = true;
        komma += c == ',';
        semikolon += c == ';';
        tab += c == '\t';
    }
    // With two tabs and two semicolons the tab wins. The test tab > 0 is needed because a header
    // with a single column has three zero counts, which would otherwise select the tab; it gets
    // the semicolon.
    csv.feldtrenner = tab >= semikolon && tab >= komma && tab > 0 ? '\t' : semikolon >= komma ? ';' : ',';

    csv.saetze = saetzeLesen(text, csv.feldtrenner);
    csv.kopfzeile = true;
    // The header is the first line that is not blank.
    const auto kopf = std::find_if_not(csv.saetze.begin(), csv.saetze.end(), leererSatz);
    // If there are only blank lines, kopf stays empty and spalten becomes 0, although kopfzeile
    // remains true.
    if (kopf != csv.saetze.end()) {
        csv.kopfZeile = kopf->zeile;
        csv.kopf = std::move(kopf->felder);
        // Erases the header together with the blank records before it. The fields have to be moved
        // out first, since erasing invalidates the iterator.
        csv.saetze.erase(csv.saetze.begin(), kopf + 1);
    }
    csv.spalten = static_cast<int>(csv.kopf.size());
    std::erase_if(csv.saetze, leererSatz);
    return csv;
}

ZellCsv zellTextZerlegen(std::string_view text)
{
    ZellCsv csv;
    csv.feldtrenner = '\t';
    csv.utf8 = true;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    csv.saetze = saetzeLesen(text, '\t');
    std::erase_if(csv.saetze, leererSatz);
    if (!csv.saetze.empty()) {
        // A copy is trimmed for the test, so that empty cells at the end of the row don't prevent
        // a header from being recognised; the stored header keeps them. The copy can't become
        // empty, because blank records are already gone.
        std::vector<std::string> erste = csv.saetze.front().felder;
        while (!erste.empty() && getrimmt(erste.back()).empty()) erste.pop_back();
        const bool kopf = std::all_of(erste.begin(), erste.end(),
                                      [](const std::string& f) { return zellFeldZuKopf(f) != keinFeld; });
        if (kopf) {
            csv.kopfZeile = csv.saetze.front().zeile;
            csv.kopf = std::move(csv.saetze.front().felder);
            csv.saetze.erase(csv.saetze.begin());
        }
        csv.kopfzeile = kopf;
    } else {
        csv.kopfzeile = false;
    }
    if (csv.kopfzeile) {
        csv.spalten = static_cast<int>(csv.kopf.size());
    } else {
        for (const CsvSatz& s : csv.saetze) csv.spalten = std::max(csv.spalten, static_cast<int>(s.felder.size()));
    }
    return csv;
}

Zuordnung zuordnungNachKopf(const ZellCsv& csv)
{
    Zuordnung z;
    // Both lists get one entry per column, and a column that is never assigned keeps keinFeld and
    // is not imported.
    z.spalten.assign(static_cast<std::size_t>(csv.spalten), keinFeld);
    z.einheiten.assign(static_cast<std::size_t>(csv.spalten), FeldEinheit::keine);
    if (!csv.kopfzeile) {
        for (int s = 0; s < csv.spalten && s < zellFelder; ++s) {
            z.spalten[static_cast<std::size_t>(s)] = s;
            z.einheiten[static_cast<std::size_t>(s)] = grundeinheit(s);
        }
        return z;
    }
    std::array<bool, zellFelder> vergeben{};
    for (int s = 0; s < csv.spalten; ++s) {
        const KopfErkennung k = kopfErkennen(csv.kopf[static_cast<std::size_t>(s)]);
        const int f = k.feld;
        if (f == keinFeld) continue;
        // The leftmost column wins: if columns 1 and 4 both name the same field, column 4 goes to
        // doppelt and keeps keinFeld.
        if (vergeben[static_cast<std::size_t>(f)]) {
            z.doppelt.push_back(s);
            continue;
        }
        vergeben[static_cast<std::size_t>(f)] = true;
        z.spalten[static_cast<std::size_t>(s)] = f;
        z.einheiten[static_cast<std::size_t>(s)] = k.einheit;
    }
    return z;
}

