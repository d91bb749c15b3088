// The CSV export on packs with arbitrary texts (separators, quotes, CR, LF,
// code page 1252 bytes): a strict RFC 4180 reader gets back exactly the
// header and the texts the grid shows, field by field. The clipboard text
// keeps one line per row and one column per field.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/tabelle/csv.h"
#include "core/tabelle/ergebnis.h"
#include "core/text/text1252.h"
#include "core/zellbestand.h"
#include "fuzz/pruefen.h"
#include "testhilfen/testzelle.h"

namespace {

using Datensatz = std::vector<std::string>;

// Reads a whole file: byte-order mark, then records ending in CR LF. A field
// is either plain (no separator, quote, CR or LF) or quoted, with a doubled
// quote for a quote, and ends at a separator or the line end. Anything else
// breaks the property.
std::vector<Datensatz> strengLesen(std::string_view csv, char trenner)
{
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    PRUEFE(csv.substr(0, bom.size()) == bom, std::string(csv));
    std::size_t i = bom.size();
    std::vector<Datensatz> aus;
    while (i < csv.size()) {
        Datensatz satz;
        while (true) {
            std::string feld;
            if (csv[i] == '"') {
                ++i;
                while (true) {
                    PRUEFE(i < csv.size(), "offenes Anfuehrungszeichen");
                    if (csv[i] == '"') {
                        if (i + 1 < csv.size() && csv[i + 1] == '"') {
                            feld += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    feld += csv[i++];
                }
            } else {
                while (i < csv.size() && csv[i] != trenner && csv[i] != '\r' && csv[i] != '\n') {
                    PRUEFE(csv[i] != '"', "Anfuehrungszeichen in einem Feld ohne Anfuehrungszeichen");
                    feld += csv[i++];
                }
            }
            satz.push_back(std::move(feld));
            PRUEFE(i < csv.size(), "Datensatz ohne Zeilenende");
            if (csv[i] == trenner) {
                ++i;
                continue;
            }
            PRUEFE(csv.substr(i, 2) == "\r\n", "Zeilenende ist nicht CR LF");
            i += 2;
            break;
        }
        aus.push_back(std::move(satz));
    }
    return aus;
}

// Takes bytes from the input, zero once it is used up.
class Quelle {
public:
    Quelle(const std::uint8_t* daten, std::size_t groesse) : daten_(daten), groesse_(groesse) {}
    bool leer() const { return pos_ >= groesse_; }
    std::uint8_t byte() { return leer() ? 0 : daten_[pos_++]; }
    // A text up to the next 0x00 byte.
    std::string text()
    {
        std::string t;
        while (!leer() && daten_[pos_] != 0) t += static_cast<char>(daten_[pos_++]);
        if (!leer()) ++pos_;
        return t;
    }

private:
    const std::uint8_t* daten_;
    std::size_t groesse_;
    std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    Quelle q(daten, groesse);
    const std::uint8_t art = q.byte();
    const char dezimal = (art & 1) != 0 ? ',' : '.';
    const unsigned maske = static_cast<unsigned>(q.byte()) | (static_cast<unsigned>(q.byte()) << 8);
    std::vector<int> spalten;
    for (int s = 0; s < spaltenAnzahl; ++s) {
        if ((maske & (1U << s)) == 0) spalten.push_back(s);
    }

    static const char* const typen[] = {"NiCd", "NiMH", "LiPo", "-"};
    std::vector<zelle> packs;
    while (!q.leer() && packs.size() < 50) {
        // The input is read in this order; the corpus relies on it.
        const std::string name = q.text();
        const std::string anbieter = q.text();
        const std::string schaltung = q.text();
        const std::uint8_t b = q.byte();
        // A capacity of 0 shows the empty Preis/Ah.
        const auto kapazitaet = static_cast<std::int32_t>(q.byte()) * 97;
        const float gewicht = static_cast<float>(q.byte()) * 13.7F;
        const float ri = static_cast<float>(q.byte()) * 0.001F;
        const auto dauer = static_cast<float>(q.byte());
        const float kurz = static_cast<float>(q.byte()) * 2.0F;
        const float preis = static_cast<float>(q.byte()) * 0.5F;
        packs.push_back(testpack(name, schaltung,
                                 {.gewicht = gewicht,
                                  .spannung = static_cast<float>(b >> 2) * 1.2F,
                                  .kapazitaet = kapazitaet,
                                  .ri = ri,
                                  .maxStromDauer = dauer,
                                  .maxStromKurz = kurz,
                                  .preis = preis,
                                  .anbieter = anbieter,
                                  .typ = typen[b & 3]}));
    }
    Zellbestand bestand;
    bestand.packsUebernehmen(packs);
    const TypFilter filter{(art & 2) == 0, (art & 4) == 0, (art & 8) == 0};
    const PackAnsicht ansicht = bestand.ansicht(filter);
    const int zeilen = ansicht.zeilen();

    const std::string csv = packsAlsCsv(ansicht, spalten, dezimal);
    const std::vector<Datensatz> gelesen = strengLesen(csv, csvFeldtrenner(dezimal));
    PRUEFE(gelesen.size() == static_cast<std::size_t>(zeilen) + 1, csv);
    for (int z = -1; z < zeilen; ++z) {
        const int satzNummer = z + 1;  // the header is record 0
        const Datensatz& satz = gelesen[static_cast<std::size_t>(satzNummer)];
        PRUEFE(satz.size() == std::max<std::size_t>(spalten.size(), 1), csv);
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            const int s = spalten[i];
            const std::string soll = cp1252ZuUtf8(
                z < 0 ? spaltenKoepfe[static_cast<std::size_t>(s)] : ansicht.text(z, s, dezimal));
            PRUEFE(satz[i] == soll, soll, satz[i]);
        }
    }

    std::vector<int> alle(static_cast<std::size_t>(zeilen));
    for (int z = 0; z < zeilen; ++z) alle[static_cast<std::size_t>(z)] = z;
    const std::string text = packsAlsText(ansicht, spalten, alle, dezimal);
    PRUEFE(std::count(text.begin(), text.end(), '\n') == zeilen + 1, text);
    PRUEFE(std::count(text.begin(), text.end(), '\r') == 0, text);
    const auto tabs = std::count(text.begin(), text.end(), '\t');
    PRUEFE(tabs == static_cast<long>(zeilen + 1) * static_cast<long>(spalten.empty() ? 0 : spalten.size() - 1), text);
    return 0;
}
