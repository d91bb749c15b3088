/*
 * Writes a pack view as lines of text, a header line first and then one line per row. The three
 * public functions share zeileAnhaengen and differ in separator, line end and the function applied
 * to each field. Cell texts come from the view in code page 1252 and are converted to UTF-8 before
 * that function sees them.
 */
#include "core/tabelle/csv.h"

#include <algorithm>

#include "core/tabelle/ergebnis.h"
#include "core/text/text1252.h"

namespace {

// The cells of one line in UTF-8; row -1 is the header.
template <typename Feld>
void zeileAnhaengen(std::string& aus, const PackAnsicht& ansicht, const std::vector<int>& spalten, int zeile,
                    char dezimaltrenner, char feldtrenner, std::string_view zeilenende, Feld feld, Sprache sprache)
{
    bool erstes = true;
    for (const int s : spalten) {
        // The separator goes before each field but the first, so three columns give two separators
        // and none at the line's end.
        if (!erstes) aus += feldtrenner;
        erstes = false;
        const std::string text = zeile < 0 ? spaltenKopf(s, sprache) : ansicht.text(zeile, s, dezimaltrenner, sprache);
        aus += feld(cp1252ZuUtf8(text));
    }
    aus += zeilenende;
}

}  // namespace

std::string packsAlsCsv(const PackAnsicht& ansicht, const std::vector<int>& spalten, char dezimaltrenner,
                        Sprache sprache)
{
    const char trenner = csvFeldtrenner(dezimaltrenner);
    const auto feld = [trenner](const std::string& t) { return csvFeld(t, trenner); };
    const int zeilen = ansicht.zeilen();
    std::string aus = "\xEF\xBB\xBF";
    // An estimate of eight bytes per field plus CR LF; longer texts just make the string grow.
    aus.reserve(static_cast<std::size_t>(zeilen + 1) * (spalten.size() * 8 + 2));
    // Starts at -1, so a view without rows still gives the header line.
    for (int z = -1; z < zeilen; ++z) zeileAnhaengen(aus, ansicht, spalten, z, dezimaltrenner, trenner, "\r\n", feld, sprache);
    return aus;
}

std::string packsAlsText(const PackAnsicht& ansicht, const std::vector<int>& spalten, const std::vector<int>& zeilen,
                         char dezimaltrenner, Sprache sprache)
{
    const auto feld = [](const std::string& t) {
        std::string aus;
        aus.reserve(t.size());
        for (std::size_t i = 0; i < t.size(); ++i) {
            const char c = t[i];
            // The CR is dropped and the LF after it becomes the blank: "a\r\nb" gives "a b", with
            // one blank instead of two.
            if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;  // CR LF is one break
            aus += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
        }
        return aus;
    };
    std::string aus;
    zeileAnhaengen(aus, ansicht, spalten, -1, dezimaltrenner, '\t', "\n", feld, sprache);
    for (const int z : zeilen) zeileAnhaengen(aus, ansicht, spalten, z, dezimaltrenner, '\t', "\n", feld, sprache);
    return aus;
}

std::string packsAlsTabelle(const PackAnsicht& ansicht, const std::vector<int>& spalten,
                            const std::vector<int>& zeilen, Sprache sprache)
{
    const auto feld = [](const std::string& t) { return t; };
    std::string aus;
    zeileAnhaengen(aus, ansicht, spalten, -1, '.', '\t', "\n", feld, sprache);
    for (const int z : zeilen) zeileAnhaengen(aus, ansicht, spalten, z, '.', '\t', "\n", feld, sprache);
    return aus;
}
