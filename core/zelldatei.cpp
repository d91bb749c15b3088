#include "core/zelldatei.h"

#include <cstdint>

#include "core/fehler.h"
#include "core/zahlen.h"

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
            pos_ = text_.size();
            return false;
        }
        pos_ = klammer + 1;
        if (pos_ >= text_.size()) {
            return true;  // the following zeile() reports the end
        }
        ++pos_;
        return true;
    }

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
        pos_ = lf < text_.size() ? lf + 1 : lf;
        return true;
    }

private:
    std::string text_;
    std::size_t pos_ = 0;
};

// Reads every record with the given record reader; it returns false when the
// file ended inside the record.
template <typename DatensatzLesen>
Ladeergebnis alleLesen(std::string_view datei, DatensatzLesen lesen)
{
    Ladeergebnis ergebnis;
    Leser leser(vorbereiten(datei));
    while (leser.naechsterDatensatz()) {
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
    return ergebnis;
}

// A number line as written. Four digits round a single between 3.4025e38
// and its maximum up to 3.403E38, which no longer reads as a single: the
// saved file could not be loaded again. Such values are written as the
// largest four-digit value that does.
std::string zahlSchreiben(float wert, int stellen)
{
    std::string text = FloatToStrF(wert, stellen, '.');
    try {
        strtodSingle(text);
    } catch (const Fehler&) {
        text = wert < 0 ? "-3.402E38" : "3.402E38";
    }
    return text;
}

}  // namespace

bool istKommaFormat(std::string_view datei)
{
    const std::size_t ende = datei.find(ctrlZ);
    return datei.substr(0, ende).find(',') != std::string_view::npos;
}

Ladeergebnis ladenPunktFormat(std::string_view datei)
{
    return alleLesen(datei, [](Leser& l, zelle& z) {
        std::string t;
        if (!l.zeile(t)) return false;
        z.setName(t);
        if (!l.zeile(t)) return false;
        z.setGewicht(strtodSingle(t));
        if (!l.zeile(t)) return false;
        z.setSpannung(strtodSingle(t));
        if (!l.zeile(t)) return false;
        z.setKapazitaet(StrToInt(t));
        if (!l.zeile(t)) return false;
        z.setRi(strtodSingle(t));
        if (!l.zeile(t)) return false;
        z.setMaxStromDauer(strtodSingle(t));
        if (!l.zeile(t)) return false;
        z.setMaxStromKurz(strtodSingle(t));
        if (!l.zeile(t)) return false;
        z.setPreis(strtodSingle(t));
        if (!l.zeile(t)) return false;
        z.setAnbieter(t);
        if (!l.zeile(t)) return false;
        z.setAkkutyp(t);
        return true;
    });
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
        aus += zeileSchreiben(zahlSchreiben(z.getGewicht(), 1));
        aus += zeileSchreiben(zahlSchreiben(z.getSpannung(), 1));
        aus += zeileSchreiben(IntToStr(z.getKapazitaet()));
        aus += zeileSchreiben(zahlSchreiben(z.getRi(), 4));
        aus += zeileSchreiben(zahlSchreiben(z.getMaxStromDauer(), 1));
        aus += zeileSchreiben(zahlSchreiben(z.getMaxStromKurz(), 1));
        aus += zeileSchreiben(zahlSchreiben(z.getPreis(), 1));
        aus += zeileSchreiben(z.anbieterRef());
        aus += zeileSchreiben(z.akkutypRef());
        aus += zeileSchreiben("");
    }
    return aus;
}
