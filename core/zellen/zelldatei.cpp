#include "core/zellen/zelldatei.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "core/text/fehler.h"
#include "core/text/text1252.h"
#include "core/text/umwandlung.h"
#include "core/text/zahlen_lesen.h"
#include "core/text/zahlen_schreiben.h"

namespace {

constexpr char ctrlZ = 0x1A;
constexpr std::size_t zeilenGrenzeLesen = 255;
constexpr std::size_t zeilenGrenzeSchreiben = 254;

// The bytes a reader sees: up to the first Ctrl-Z, every CR dropped.
std::string vorbereiten(std::string_view datei)
{
    const std::size_t ende = datei.find(ctrlZ);
    if (ende != std::string_view::npos) datei = datei.substr(0, ende);
    std::string aus;
    aus.reserve(datei.size());
    for (const char c : datei) {
        if (c != '\r') aus.push_back(c);
    }
    return aus;
}

class Leser {
public:
    explicit Leser(std::string text) : text_(std::move(text)) {}

    // Skips up to and including the next "{" and the byte after it. False at
    // the end of the file before a "{"; sets unvollstaendig when the file
    // ends right after it.
    bool naechsterDatensatz()
    {
        const std::size_t klammer = text_.find('{', pos_);
        if (klammer == std::string::npos) {
            zeileZaehlen(text_.size());
            pos_ = text_.size();
            return false;
        }
        zeileZaehlen(klammer + 1);
        pos_ = klammer + 1;
        if (pos_ >= text_.size()) {
            return true;  // the following zeile() reports the end
        }
        // The byte after "{" is skipped, normally its LF.
        zeileZaehlen(pos_ + 1);
        ++pos_;
        return true;
    }

    // The number of the line that the last zeile() read, counted from 1.
    std::size_t zeilenNummer() const { return zeilenNummer_; }

    // One line up to its LF: its first 255 bytes, cut at a NUL. A last line
    // without LF still counts; at the end of the file there is none.
    bool zeile(std::string& aus)
    {
        if (pos_ >= text_.size()) return false;
        std::size_t lf = text_.find('\n', pos_);
        if (lf == std::string::npos) lf = text_.size();
        std::string_view z(text_.data() + pos_, lf - pos_);
        if (z.size() > zeilenGrenzeLesen) z = z.substr(0, zeilenGrenzeLesen);
        const std::size_t nul = z.find('\0');
        if (nul != std::string_view::npos) z = z.substr(0, nul);
        aus.assign(z);
        zeilenNummer_ = 1 + zeilenVorPos_;
        const std::size_t weiter = lf < text_.size() ? lf + 1 : lf;
        zeileZaehlen(weiter);
        pos_ = weiter;
        return true;
    }

private:
    // Counts the line ends between the position and `bis`.
    void zeileZaehlen(std::size_t bis)
    {
        for (std::size_t i = pos_; i < bis && i < text_.size(); ++i) {
            if (text_[i] == '\n') ++zeilenVorPos_;
        }
    }

    std::string text_;
    std::size_t pos_ = 0;
    std::size_t zeilenVorPos_ = 0;
    std::size_t zeilenNummer_ = 0;
};

// A warning about the first of several alike lines, with the count when
// there are more.
class ErsteZeile {
public:
    explicit ErsteZeile(MeldungsArt art) : art_(art) {}

    // The parts are made for the first such line only.
    void merken(std::size_t zeile, const std::function<std::vector<std::string>()>& texte)
    {
        if (anzahl_ == 0) {
            zeile_ = zeile;
            texte_ = texte();
        }
        ++anzahl_;
    }

    void warnen(std::vector<Meldung>& warnungen) const
    {
        if (anzahl_ == 0) return;
        warnungen.push_back({art_, texte_, {static_cast<long long>(zeile_), static_cast<long long>(anzahl_)}, {}});
    }

private:
    MeldungsArt art_;
    std::size_t anzahl_ = 0;
    std::size_t zeile_ = 0;
    std::vector<std::string> texte_;
};

// Number lines of the point variant that are not one number: they still
// load as strtod reads them, and the first of them is reported.
class Zahlzeilen {
public:
    float lesen(const Leser& leser, const std::string& zeile)
    {
        const float wert = strtodSingle(zeile);
        if (!istGanzeZahl(zeile)) {
            erste_.merken(leser.zeilenNummer(), [&] {
                return std::vector<std::string>{cp1252ZuUtf8(zeile), kuerzesterText(wert)};
            });
        }
        return wert;
    }

    void warnen(std::vector<Meldung>& warnungen) const { erste_.warnen(warnungen); }

private:
    ErsteZeile erste_{MeldungsArt::keineZahlGelesen};
};

// Negative values load as read; the first is reported with its cell.
class Negativzeilen {
public:
    template <typename Zahl>
    Zahl pruefen(const Leser& leser, const zelle& z, const std::string& zeile, Zahl wert)
    {
        if (wert < 0) {
            erste_.merken(leser.zeilenNummer(), [&] {
                return std::vector<std::string>{cp1252ZuUtf8(z.nameRef()), cp1252ZuUtf8(zeile)};
            });
        }
        return wert;
    }

    void warnen(std::vector<Meldung>& warnungen) const { erste_.warnen(warnungen); }

private:
    ErsteZeile erste_{MeldungsArt::negativerWert};
};

// The first line with a comma, and its text as a reader sees it.
std::pair<std::size_t, std::string> ersteKommazeile(std::string_view datei)
{
    const std::string text = vorbereiten(datei);
    const std::size_t komma = text.find(',');
    if (komma == std::string::npos) return {0, {}};
    const std::size_t anfang = text.rfind('\n', komma);
    const std::size_t start = anfang == std::string::npos ? 0 : anfang + 1;
    std::size_t ende = text.find('\n', komma);
    if (ende == std::string::npos) ende = text.size();
    std::string zeile = text.substr(start, ende - start);
    const std::size_t nul = zeile.find('\0');
    if (nul != std::string::npos) zeile.resize(nul);
    const auto nummer = static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(komma), '\n')) + 1;
    return {nummer, zeile.substr(0, zeilenGrenzeLesen)};
}

// Reads every record with the given record reader; it returns false when the
// file ended inside the record. A conversion error gets its line number,
// and for the comma variant the line whose comma chose it.
template <typename DatensatzLesen>
Ladeergebnis alleLesen(std::string_view datei, bool komma, DatensatzLesen lesen)
{
    Ladeergebnis ergebnis;
    Leser leser(vorbereiten(datei));
    bool datensatz = false;
    while (leser.naechsterDatensatz()) {
        datensatz = true;
        if (ergebnis.zellen.size() == static_cast<std::size_t>(maxZellen)) {
            ergebnis.warnungen.push_back(Meldung::von(MeldungsArt::zuVieleZellen));
            break;
        }
        zelle z;
        bool vollstaendig = false;
        try {
            vollstaendig = lesen(leser, z);
        } catch (const Fehler& f) {
            const auto [kommaZeile, kommaText] = komma ? ersteKommazeile(datei) : std::pair<std::size_t, std::string>{};
            throw Zelldateifehler(leser.zeilenNummer(), f.meldung(), kommaZeile, kommaText);
        }
        if (!vollstaendig) {
            ergebnis.warnungen.push_back(Meldung::von(MeldungsArt::unvollstaendig));
            break;
        }
        ergebnis.zellen.push_back(std::move(z));
    }
    ergebnis.keineZellen = !datensatz;
    return ergebnis;
}

}  // namespace

Zelldateifehler::Zelldateifehler(std::size_t zeile, const Meldung& plattform, std::size_t kommaZeile,
                                 std::string_view kommaText)
    : Fehler({MeldungsArt::zeilenFehler,
              {cp1252ZuUtf8(kommaText)},
              {static_cast<long long>(zeile), static_cast<long long>(kommaZeile)},
              {plattform}})
{
}

std::size_t Zelldateifehler::zeile() const { return static_cast<std::size_t>(meldung().zahlen.at(0)); }
std::string Zelldateifehler::plattform() const { return deutsch1252(meldung().innen.at(0)); }
std::size_t Zelldateifehler::kommaZeile() const { return static_cast<std::size_t>(meldung().zahlen.at(1)); }
std::string Zelldateifehler::kommaText() const
{
    return utf8ZuCp1252(meldung().texte.at(0)).value_or(std::string());
}

bool istKommaFormat(std::string_view datei)
{
    const std::size_t ende = datei.find(ctrlZ);
    return datei.substr(0, ende).find(',') != std::string_view::npos;
}

Ladeergebnis ladenPunktFormat(std::string_view datei)
{
    Zahlzeilen zahlen;
    Negativzeilen negativ;
    ErsteZeile ohneTyp(MeldungsArt::ohneZellentyp);
    Ladeergebnis ergebnis = alleLesen(datei, false, [&](Leser& l, zelle& z) {
        std::string t;
        const auto zahl = [&] { return negativ.pruefen(l, z, t, zahlen.lesen(l, t)); };
        if (!l.zeile(t)) return false;
        z.setName(t);
        if (!l.zeile(t)) return false;
        z.setGewicht(zahl());
        if (!l.zeile(t)) return false;
        z.setSpannung(zahl());
        if (!l.zeile(t)) return false;
        z.setKapazitaet(negativ.pruefen(l, z, t, StrToInt(t)));
        if (!l.zeile(t)) return false;
        z.setRi(zahl());
        if (!l.zeile(t)) return false;
        z.setMaxStromDauer(zahl());
        if (!l.zeile(t)) return false;
        z.setMaxStromKurz(zahl());
        if (!l.zeile(t)) return false;
        z.setPreis(zahl());
        if (!l.zeile(t)) return false;
        z.setAnbieter(t);
        if (!l.zeile(t)) return false;
        z.setAkkutyp(t);
        // A missing line shifts the type into the supplier and leaves the
        // empty separator line as the type.
        if (t.empty()) {
            ohneTyp.merken(l.zeilenNummer(), [&] { return std::vector<std::string>{cp1252ZuUtf8(z.nameRef())}; });
        }
        return true;
    });
    zahlen.warnen(ergebnis.warnungen);
    ohneTyp.warnen(ergebnis.warnungen);
    negativ.warnen(ergebnis.warnungen);
    return ergebnis;
}

Ladeergebnis ladenKommaFormat(std::string_view datei, char dezimaltrenner)
{
    Negativzeilen negativ;
    Ladeergebnis ergebnis = alleLesen(datei, true, [&](Leser& l, zelle& z) {
        std::string t;
        const auto zahl = [&] { return negativ.pruefen(l, z, t, StrToSingle(t, dezimaltrenner)); };
        if (!l.zeile(t)) return false;
        z.setName(t);
        if (!l.zeile(t)) return false;
        z.setGewicht(zahl());
        if (!l.zeile(t)) return false;
        z.setSpannung(zahl());
        if (!l.zeile(t)) return false;
        z.setKapazitaet(negativ.pruefen(l, z, t, trunkiere(StrToFloat(t, dezimaltrenner))));
        if (!l.zeile(t)) return false;
        z.setMaxStromDauer(zahl());
        z.setMaxStromKurz(z.getMaxStromDauer());
        if (!l.zeile(t)) return false;
        z.setPreis(zahl());
        z.setRi(0.0F);
        z.setAnbieter("-");
        z.setAkkutyp("-");
        return true;
    });
    negativ.warnen(ergebnis.warnungen);
    ergebnis.kommaFormat = true;
    return ergebnis;
}

Ladeergebnis zelldateiLesen(std::string_view datei, char dezimaltrenner)
{
    return istKommaFormat(datei) ? ladenKommaFormat(datei, dezimaltrenner) : ladenPunktFormat(datei);
}

Zelltext zelltextAus1252(std::string_view text)
{
    Zelltext z;
    z.text.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            z.text += ' ';
            z.gruende |= grundZeilenumbruch;
        } else if (c == ',') {
            z.text += '.';
            z.gruende |= grundKomma;
        } else {
            z.text += c;
        }
    }
    if (z.text.size() > zeilenGrenzeSchreiben) {
        z.text.resize(zeilenGrenzeSchreiben);
        z.gruende |= grundLaenge;
    }
    return z;
}

Zelltext zelltextAusUtf8(std::string_view utf8)
{
    // Character by character, so that one that does not fit costs one "?".
    std::string cp;
    bool ersetzt = false;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        std::size_t laenge = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
        if (i + laenge > utf8.size()) laenge = 1;
        const auto zeichen = utf8ZuCp1252(utf8.substr(i, laenge));
        if (zeichen) {
            cp += *zeichen;
        } else {
            cp += '?';
            ersetzt = true;
        }
        i += laenge;
    }
    Zelltext z = zelltextAus1252(cp);
    if (ersetzt) z.gruende |= grundZeichen;
    return z;
}

namespace {

std::optional<Meldung> hinweis(int feld, std::string vorherUtf8, const Zelltext& z)
{
    if (z.gruende == 0) return std::nullopt;
    return Meldung{MeldungsArt::textAngepasst,
                   {std::move(vorherUtf8), cp1252ZuUtf8(z.text)},
                   {feld, static_cast<long long>(z.gruende)},
                   {}};
}

}  // namespace

std::optional<Meldung> zelltextHinweis(int feld, std::string_view vorher1252)
{
    return hinweis(feld, cp1252ZuUtf8(vorher1252), zelltextAus1252(vorher1252));
}

std::optional<Meldung> zelltextHinweisUtf8(int feld, std::string_view vorherUtf8)
{
    return hinweis(feld, std::string(vorherUtf8), zelltextAusUtf8(vorherUtf8));
}

std::string zeileSchreiben(std::string_view zeile)
{
    std::string aus = zelltextAus1252(zeile).text;
    aus += "\r\n";
    return aus;
}

std::string zelldateiSchreiben(std::span<const zelle> zellen)
{
    std::string aus;
    aus.reserve(zellen.size() * 100);
    for (const zelle& z : zellen) {
        aus += zeileSchreiben("{");
        aus += zeileSchreiben(z.nameRef());
        aus += zeileSchreiben(zellZahl(z.getGewicht(), 1, '.'));
        aus += zeileSchreiben(zellZahl(z.getSpannung(), 1, '.'));
        aus += zeileSchreiben(IntToStr(z.getKapazitaet()));
        aus += zeileSchreiben(zellZahl(z.getRi(), 4, '.'));
        aus += zeileSchreiben(zellZahl(z.getMaxStromDauer(), 1, '.'));
        aus += zeileSchreiben(zellZahl(z.getMaxStromKurz(), 1, '.'));
        aus += zeileSchreiben(zellZahl(z.getPreis(), 1, '.'));
        aus += zeileSchreiben(z.anbieterRef());
        aus += zeileSchreiben(z.akkutypRef());
        aus += zeileSchreiben("");
    }
    return aus;
}
