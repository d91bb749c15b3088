/*
 * Turns the records of a cell table into cells, or into one error per record that fails.
 * zellenPruefen first settles which column and unit serve each field, then passes each field
 * through textPruefen or zahlPruefen, which deliver texts in the form feldPruefen expects.
 * feldPruefen builds the cell and can still refuse the row, for instance when a C-rate meets a
 * capacity of 0. Good rows fill zellen and zeilen in step, so both must be extended together.
 * Remarks on changed texts and doubtful units are added for good rows alone.
 */
#include "core/zellen/zellpruefung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/zellen/einheiten.h"
#include "core/text/fehler.h"
#include "core/text/text1252.h"
#include "core/text/zahlen.h"
#include "core/text/zeichensatz.h"
#include "core/zellen/zelldatei.h"
#include "core/zellen/zelleingabe.h"
#include "core/text/zahlen_lesen.h"

namespace {

// The longest text the cell file writes on one line.
constexpr std::size_t textGrenze = 254;

// The numbers of the message are line, field and reason in this order. The text is kept as it
// stood in the file, in UTF-8, and not in its converted form.
CsvZeilenfehler feldFehler(int zeile, int feld, std::string_view text, CsvGrund grund)
{
    CsvZeilenfehler f;
    f.zeile = zeile;
    f.feld = feld;
    f.text = std::string(text);
    f.meldung = {MeldungsArt::csvFeld, {f.text}, {zeile, feld, static_cast<long long>(grund)}, {}};
    return f;
}

// One field of a row: its cp1252 value (texts) or the number text in C
// notation, or the reason it fails.
struct FeldErgebnis {
    std::string wert;
    CsvGrund grund = CsvGrund::keiner;
};

// Nothing is trimmed, so a text of blanks passes. Line breaks count as control characters and are
// refused here, although zelltextAus1252 could turn them into blanks. The cast to unsigned char
// matters: with a signed char, bytes from 0x80 up are negative and umlauts would be taken for
// control characters.
FeldErgebnis textPruefen(const std::string& t)
{
    if (t.empty()) return {{}, CsvGrund::fehlt};
    if (std::any_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return {{}, CsvGrund::steuerzeichen};
    const std::optional<std::string> cp = utf8ZuCp1252(t);
    if (!cp) return {{}, CsvGrund::nichtIn1252};
    // The length is measured after the conversion: 200 times "ä" are 400 bytes in UTF-8 but 200 in
    // code page 1252, and pass.
    if (cp->size() > textGrenze) return {{}, CsvGrund::zuLang};
    // The empty braces give the reason the value 0, here and in zahlPruefen. CsvGrund::keiner
    // therefore has to stay the enumerator with the value 0, or good fields would count as failed.
    return {zelltextAus1252(*cp).text, {}};
}

// A number field in the unit of its column; the result is the number in
// the unit the cell file keeps, in C notation, or for a C-rate the rate
// with its "C" (feldPruefen turns it into A once the capacity is known).
FeldErgebnis zahlPruefen(int feld, const std::string& t, char dezimal, FeldEinheit einheit)
{
    std::string_view s = getrimmt(t);
    if (s.empty()) return {{}, CsvGrund::fehlt};
    const char andere = dezimal == ',' ? '.' : ',';
    bool rate = einheit == FeldEinheit::cRate;
    // Declared out here because s becomes a view into this string and is read until the copy into
    // c.
    std::optional<std::string> rateZahl;
    if (feld == 5 || feld == 6) {
        rateZahl = cRateZahl(s);
        if (rateZahl) {
            s = *rateZahl;
            rate = true;
        }
    }
    // Capacities in Ah have decimals; the cell file keeps whole mAh.
    const bool ganz = feld == 3 && einheit != FeldEinheit::ah;
    const CsvGrund keineZahl = ganz ? CsvGrund::keineGanzeZahl : CsvGrund::keineZahl;
    // The other decimal mark is refused, not guessed at: with a decimal comma, "1.234" could be
    // meant as 1234 or as 1.234. For whole capacities the reason is simply that the text is no
    // whole number.
    if (s.find(andere) != std::string_view::npos) {
        if (ganz) return {{}, keineZahl};
        return {{}, dezimal == ',' ? CsvGrund::keineZahlMitKomma : CsvGrund::keineZahlMitPunkt};
    }
    std::string c(s);
    std::replace(c.begin(), c.end(), dezimal, '.');
    if (ganz) {
        std::int32_t wert = 0;
        try {
            wert = StrToInt(c);
        } catch (const Fehler&) {
            return {{}, keineZahl};
        }
        if (wert < 0) return {{}, CsvGrund::negativ};
        return {c, {}};
    }
    // Tested before the conversion, so that a failure of gleitkommaFeld below can be reported as
    // too large.
    if (!istGanzeZahl(c)) return {{}, keineZahl};
    float wert = 0;
    try {
        wert = gleitkommaFeld(c);
    } catch (const Fehler&) {
        return {{}, CsvGrund::zuGross};
    }
    // A negative zero passes this comparison; zellenPruefen removes its sign once the cell exists.
    if (wert < 0) return {{}, CsvGrund::negativ};
    // A rate leaves before any conversion, because amperes depend on the capacity of the row: "45"
    // in a C column becomes "45C", which at 2200 mAh is 99 A.
    if (rate) return {c + "C", {}};
    if (einheit == grundeinheit(feld) || einheit == FeldEinheit::keine || einheit == FeldEinheit::ampere) return {c, {}};
    // Converted from the text again in double, as the float in wert has already lost digits.
    const double umgerechnet = inGrundeinheit(strtodC(c), einheit);
    if (feld == 3) {
        // 2.5 Ah become "2500". Rounding yields the whole number that a capacity must be, and the
        // limit is the largest 32-bit integer, since capacities are read with StrToInt.
        const double mah = std::round(umgerechnet);
        if (mah > 2147483647.0) return {{}, CsvGrund::zuGross};
        return {zahlKurz(mah), {}};
    }
    // The earlier check covered the number as typed. A weight in kg grows a thousandfold in g and
    // can leave the range of a float only now.
    if (umgerechnet > static_cast<double>(std::numeric_limits<float>::max())) return {{}, CsvGrund::zuGross};
    return {zahlKurz(umgerechnet), {}};
}

// -0 is 0 to the user; keeping its sign would not survive the file.
float ohneVorzeichenNull(float v) { return v == 0 ? 0.0F : v; }

}  // namespace

ZellPruefung zellenPruefen(const ZellCsv& csv, const std::vector<int>& zuordnung, char dezimaltrenner,
                          const std::vector<FeldEinheit>& einheiten)
{
    ZellPruefung p;
    // From here on each field has a column. Without this return an unmapped field would silently
    // read column 0, the initial value in spalteVon.
    if (!fehlendeFelder(zuordnung).empty()) return p;
    // The column of each field: the first one mapped to it.
    std::array<std::size_t, zellFelder> spalteVon{};
    std::array<bool, zellFelder> gesetzt{};
    std::array<FeldEinheit, zellFelder> einheitVon{};
    for (std::size_t s = 0; s < zuordnung.size(); ++s) {
        const int f = zuordnung[s];
        // The range test has to come first, as keinFeld would index outside gesetzt. The flag is
        // needed because 0 is a valid column and cannot mean "not set".
        if (f < 0 || f >= zellFelder || gesetzt[static_cast<std::size_t>(f)]) continue;
        gesetzt[static_cast<std::size_t>(f)] = true;
        spalteVon[static_cast<std::size_t>(f)] = s;
        einheitVon[static_cast<std::size_t>(f)] =
            s < einheiten.size() && einheiten[s] != FeldEinheit::keine ? einheiten[s] : grundeinheit(f);
    }
    const std::size_t breite = std::max(zuordnung.size(), static_cast<std::size_t>(csv.spalten));
    for (std::size_t satz = 0; satz < csv.saetze.size(); ++satz) {
        const CsvSatz& s = csv.saetze[satz];
        if (s.felder.size() > breite) {
            // Surplus fields that are blank, as trailing separators produce them, are tolerated.
            const bool mehr = std::any_of(s.felder.begin() + static_cast<std::ptrdiff_t>(breite), s.felder.end(),
                                          [](const std::string& f) { return !getrimmt(f).empty(); });
            if (mehr) {
                CsvZeilenfehler f;
                f.zeile = s.zeile;
                f.meldung = {MeldungsArt::csvZuVieleFelder,
                             {},
                             {s.zeile, static_cast<long long>(s.felder.size()), static_cast<long long>(breite)},
                             {}};
                p.fehler.push_back(std::move(f));
                continue;
            }
        }
        FeldTexte texte;
        std::optional<CsvZeilenfehler> fehlschlag;
        for (int f = 0; f < zellFelder && !fehlschlag; ++f) {
            const std::size_t sp = spalteVon[static_cast<std::size_t>(f)];
            static const std::string leer;
            // A record that is too short yields an empty text for the missing column, which both
            // checks report as CsvGrund::fehlt. This is also why the at calls further down find
            // their column in a good row.
            const std::string& t = sp < s.felder.size() ? s.felder[sp] : leer;
            const FeldErgebnis e = istTextFeld(f) ? textPruefen(t)
                                                  : zahlPruefen(f, t, dezimaltrenner, einheitVon[static_cast<std::size_t>(f)]);
            if (e.grund != CsvGrund::keiner) {
                fehlschlag = feldFehler(s.zeile, f, t, e.grund);
            } else {
                texte[static_cast<std::size_t>(f)] = e.wert;
            }
        }
        if (!fehlschlag) {
            // The add dialog's own check has the last word.
            FeldPruefung pr = feldPruefen(texte);
            if (pr.ergebnis) {
                zelle& z = *pr.ergebnis;
                z.setGewicht(ohneVorzeichenNull(z.getGewicht()));
                z.setSpannung(ohneVorzeichenNull(z.getSpannung()));
                z.setRi(ohneVorzeichenNull(z.getRi()));
                z.setMaxStromDauer(ohneVorzeichenNull(z.getMaxStromDauer()));
                z.setMaxStromKurz(ohneVorzeichenNull(z.getMaxStromKurz()));
                z.setPreis(ohneVorzeichenNull(z.getPreis()));
                // z refers into pr and is moved from here, so the remarks below work on the raw
                // fields of the record.
                p.zellen.push_back(std::move(z));
                p.zeilen.push_back(s.zeile);
                for (const int nf : {1, 4}) {
                    const std::size_t sp = spalteVon[static_cast<std::size_t>(nf)];
                    const FeldEinheit e = einheitVon[static_cast<std::size_t>(nf)];
                    std::string roh(getrimmt(s.felder.at(sp)));
                    std::replace(roh.begin(), roh.end(), dezimaltrenner, '.');
                    // The raw number is judged in the unit of its column, before any conversion.
                    if (!einheitVerdaechtig(nf, e, strtodC(roh))) continue;
                    const FeldEinheit andere = nf == 4 ? FeldEinheit::milliohm : FeldEinheit::kilogramm;
                    p.verdacht.push_back({satz, sp,
                                          {MeldungsArt::einheitVerdacht,
                                           {std::string(getrimmt(s.felder.at(sp))), std::string(einheitName(e)),
                                            std::string(einheitName(andere))},
                                           {s.zeile, nf},
                                           {}}});
                }
                for (const int tf : {0, 8, 9}) {
                    const std::size_t sp = spalteVon[static_cast<std::size_t>(tf)];
                    if (auto m = zelltextHinweisUtf8(tf, s.felder.at(sp))) {
                        // Appended behind the field and the reasons that the remark already holds,
                        // so the line is the third number.
                        m->zahlen.push_back(s.zeile);
                        p.anpassungen.push_back({satz, sp, std::move(*m)});
                    }
                }
                continue;
            }
            const int f = pr.feld < 0 ? 0 : pr.feld;
            const std::size_t sp = spalteVon[static_cast<std::size_t>(f)];
            const std::string text = sp < s.felder.size() ? s.felder[sp] : std::string();
            if (pr.meldung.empty()) {
                fehlschlag = feldFehler(s.zeile, f, text, CsvGrund::fehlt);
            } else if (pr.plattform.art == MeldungsArt::cRateOhneKapazitaet) {
                // A capacity of 0 is valid by itself and fails only together with a rate, so this
                // case cannot show up in zahlPruefen.
                fehlschlag = feldFehler(s.zeile, f, text, CsvGrund::cRateOhneKapazitaet);
            } else {
                // The dialog's own message, with its label and the platform's reason.
                const std::string name = cp1252ZuUtf8(feldName(f));
                const Meldung dialog = pr.negativ ? Meldung{MeldungsArt::feldNegativ, {name}, {}, {}}
                                                  : Meldung{MeldungsArt::feldUngueltig, {name}, {}, {pr.plattform}};
                fehlschlag = feldFehler(s.zeile, f, text, CsvGrund::keiner);
                // Replaces just the message; line, field and text from feldFehler stay.
                fehlschlag->meldung = {MeldungsArt::csvDialog, {text}, {s.zeile, f, pr.negativ ? 1 : 0}, {dialog}};
            }
        }
        // fehlschlag holds a value here, as the path of a good row has left with continue.
        p.fehler.push_back(std::move(*fehlschlag));
    }
    return p;
}

