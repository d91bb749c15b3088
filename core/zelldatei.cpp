#include "core/zelldatei.h"

#include <cstdint>

#include "core/fehler.h"
#include "core/umwandlung.h"
#include "core/zahlen_lesen.h"
#include "core/zahlen_schreiben.h"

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

// Number lines of the point variant that are not one number: they still
// load as strtod reads them, and the first of them is reported.
class Zahlzeilen {
public:
    float lesen(const Leser& leser, const std::string& zeile)
    {
        const float wert = strtodSingle(zeile);
        if (!istGanzeZahl(zeile)) {
            if (anzahl_ == 0) {
                erste_ = "Zeile " + std::to_string(leser.zeilenNummer()) + ": \x84" + zeile +
                         "\x93 ist keine Zahl und wurde als " + kuerzesterText(wert) + " gelesen.";
            }
            ++anzahl_;
        }
        return wert;
    }

    void warnen(std::vector<std::string>& warnungen) const
    {
        if (anzahl_ == 0) return;
        std::string w = erste_;
        if (anzahl_ > 1) w += " Insgesamt " + std::to_string(anzahl_) + " solche Zeilen.";
        warnungen.push_back(std::move(w));
    }

private:
    std::size_t anzahl_ = 0;
    std::string erste_;
};

// Reads every record with the given record reader; it returns false when the
// file ended inside the record.
template <typename DatensatzLesen>
Ladeergebnis alleLesen(std::string_view datei, DatensatzLesen lesen)
{
    Ladeergebnis ergebnis;
    Leser leser(vorbereiten(datei));
    bool datensatz = false;
    while (leser.naechsterDatensatz()) {
        datensatz = true;
        if (ergebnis.zellen.size() == static_cast<std::size_t>(maxZellen)) {
            ergebnis.warnungen.push_back(meldung::zuVieleZellen);
            break;
        }
        zelle z;
        if (!lesen(leser, z)) {
            ergebnis.warnungen.push_back(meldung::unvollstaendig);
            break;
        }
        ergebnis.zellen.push_back(std::move(z));
    }
    ergebnis.keineZellen = !datensatz;
    return ergebnis;
}

}  // namespace

bool istKommaFormat(std::string_view datei)
{
    const std::size_t ende = datei.find(ctrlZ);
    return datei.substr(0, ende).find(',') != std::string_view::npos;
}

Ladeergebnis ladenPunktFormat(std::string_view datei)
{
    Zahlzeilen zahlen;
    Ladeergebnis ergebnis = alleLesen(datei, [&zahlen](Leser& l, zelle& z) {
        std::string t;
        if (!l.zeile(t)) return false;
        z.setName(t);
        if (!l.zeile(t)) return false;
        z.setGewicht(zahlen.lesen(l, t));
        if (!l.zeile(t)) return false;
        z.setSpannung(zahlen.lesen(l, t));
        if (!l.zeile(t)) return false;
        z.setKapazitaet(StrToInt(t));
        if (!l.zeile(t)) return false;
        z.setRi(zahlen.lesen(l, t));
        if (!l.zeile(t)) return false;
        z.setMaxStromDauer(zahlen.lesen(l, t));
        if (!l.zeile(t)) return false;
        z.setMaxStromKurz(zahlen.lesen(l, t));
        if (!l.zeile(t)) return false;
        z.setPreis(zahlen.lesen(l, t));
        if (!l.zeile(t)) return false;
        z.setAnbieter(t);
        if (!l.zeile(t)) return false;
        z.setAkkutyp(t);
        return true;
    });
    zahlen.warnen(ergebnis.warnungen);
    return ergebnis;
}

Ladeergebnis ladenKommaFormat(std::string_view datei, char dezimaltrenner)
{
    Ladeergebnis ergebnis = alleLesen(datei, [dezimaltrenner](Leser& l, zelle& z) {
        std::string t;
        if (!l.zeile(t)) return false;
        z.setName(t);
        if (!l.zeile(t)) return false;
        z.setGewicht(StrToSingle(t, dezimaltrenner));
        if (!l.zeile(t)) return false;
        z.setSpannung(StrToSingle(t, dezimaltrenner));
        if (!l.zeile(t)) return false;
        z.setKapazitaet(trunkiere(StrToFloat(t, dezimaltrenner)));
        if (!l.zeile(t)) return false;
        z.setMaxStromDauer(StrToSingle(t, dezimaltrenner));
        z.setMaxStromKurz(z.getMaxStromDauer());
        if (!l.zeile(t)) return false;
        z.setPreis(StrToSingle(t, dezimaltrenner));
        z.setRi(0.0F);
        z.setAnbieter("-");
        z.setAkkutyp("-");
        return true;
    });
    ergebnis.kommaFormat = true;
    return ergebnis;
}

Ladeergebnis zelldateiLesen(std::string_view datei, char dezimaltrenner)
{
    return istKommaFormat(datei) ? ladenKommaFormat(datei, dezimaltrenner) : ladenPunktFormat(datei);
}

std::string zeileSchreiben(std::string_view zeile)
{
    std::string aus(zeile.substr(0, zeilenGrenzeSchreiben));
    for (char& c : aus) {
        if (c == ',') c = '.';
    }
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
