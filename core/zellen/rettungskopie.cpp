/*
 * Writes the table and the state of its file into one byte string and reads it back. The format is
 * a fixed sequence of labels, numbers and length-prefixed texts, so rettungskopieSchreiben and
 * rettungskopieLesen must keep exactly the same order and blanks. Reading goes through KopieLeser,
 * which remembers a failure, and the caller gets either a complete copy or nothing.
 */
#include "core/zellen/rettungskopie.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "core/text/text1252.h"

namespace {

// The reader compares this whole line, number included, so a copy that starts differently is
// refused.
constexpr std::string_view kennung = "Zellomat-Rettungskopie 1\n";
constexpr std::string_view schluss = "ende\n";

// The length counts bytes, not characters: "LiPo" is written as "4:LiPo". Texts can therefore hold
// blanks, colons or line breaks without escaping.
void text(std::string& aus, std::string_view utf8)
{
    aus += std::to_string(utf8.size());
    aus += ':';
    aus += utf8;
}

// Floating-point values are written in hexadecimal, which keeps every bit: 0.5 becomes "1p-1" and
// reads back as the same value. The buffer is ample for these types, so the error code is not
// looked at.
template <typename Zahl>
void zahl(std::string& aus, Zahl wert)
{
    char puffer[64];
    std::to_chars_result r{};
    if constexpr (std::is_floating_point_v<Zahl>)
        r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::hex);
    else
        r = std::to_chars(puffer, puffer + sizeof puffer, wert);
    aus.append(puffer, r.ptr);
}

// Reads the parts back in the order they were written; the first mismatch
// makes every later call fail.
class KopieLeser {
public:
    explicit KopieLeser(std::string_view bytes) : rest_(bytes) {}

    bool gut() const { return gut_; }
    bool amEnde() const { return rest_.empty(); }

    // substr stops at the end of the bytes, so a copy cut off in the middle of a label compares
    // unequal and fails.
    void wort(std::string_view erwartet)
    {
        if (gut_ && rest_.substr(0, erwartet.size()) == erwartet)
            rest_.remove_prefix(erwartet.size());
        else
            gut_ = false;
    }

    template <typename Zahl>
    Zahl zahl()
    {
        Zahl wert{};
        if (!gut_) return wert;
        std::from_chars_result r{};
        if constexpr (std::is_floating_point_v<Zahl>)
            r = std::from_chars(rest_.data(), rest_.data() + rest_.size(), wert, std::chars_format::hex);
        else
            r = std::from_chars(rest_.data(), rest_.data() + rest_.size(), wert);
        // A number too large for its type fails here as well, not only text without digits.
        if (r.ec != std::errc() || r.ptr == rest_.data()) {
            gut_ = false;
            return wert;
        }
        rest_.remove_prefix(static_cast<std::size_t>(r.ptr - rest_.data()));
        return wert;
    }

    // A UTF-8 text as written; `cp1252` converts it for a cell.
    std::string text(bool cp1252)
    {
        const auto laenge = zahl<std::size_t>();
        wort(":");
        // The length comes from the bytes being read and is checked against what is left before
        // anything is copied.
        if (!gut_ || laenge > rest_.size()) {
            gut_ = false;
            return {};
        }
        std::string utf8(rest_.substr(0, laenge));
        rest_.remove_prefix(laenge);
        if (!cp1252) return utf8;
        auto t = utf8ZuCp1252(utf8);
        // A character that code page 1252 lacks makes the whole copy unreadable instead of being
        // replaced silently.
        if (!t) gut_ = false;
        return t.value_or(std::string());
    }

private:
    std::string_view rest_;
    bool gut_ = true;
};

}  // namespace

std::string rettungskopieSchreiben(const Rettungskopie& k)
{
    std::string aus(kennung);
    aus += "zeit ";
    zahl(aus, k.zeitMs);
    aus += "\ndatei ";
    text(aus, k.datei);
    aus += k.speicherbar ? "\nspeicherbar 1" : "\nspeicherbar 0";
    aus += "\nstand ";
    zahl(aus, k.stand.groesse);
    aus += ' ';
    zahl(aus, k.stand.zeitMs);
    aus += ' ';
    text(aus, k.stand.pruefsumme);
    aus += "\nzellen ";
    zahl(aus, k.zellen.size());
    aus += '\n';
    for (const zelle& z : k.zellen) {
        // Cells hold code page 1252, while the copy is UTF-8 throughout; the reader converts back
        // with text(true).
        text(aus, cp1252ZuUtf8(z.nameRef()));
        for (const float wert : {z.getGewicht(), z.getSpannung()}) {
            aus += ' ';
            zahl(aus, wert);
        }
        aus += ' ';
        zahl(aus, z.getKapazitaet());
        for (const float wert : {z.getRi(), z.getMaxStromDauer(), z.getMaxStromKurz(), z.getPreis()}) {
            aus += ' ';
            zahl(aus, wert);
        }
        for (const std::string* t : {&z.anbieterRef(), &z.akkutypRef(), &z.schaltungRef()}) {
            aus += ' ';
            text(aus, cp1252ZuUtf8(*t));
        }
        aus += '\n';
    }
    aus += schluss;
    return aus;
}

// The reads need no check of their own, because after a failure they return zero or empty values
// and leave the position alone. Nothing in k may be used before the test at the end.
std::optional<Rettungskopie> rettungskopieLesen(std::string_view bytes)
{
    KopieLeser l(bytes);
    Rettungskopie k;
    l.wort(kennung);
    l.wort("zeit ");
    k.zeitMs = l.zahl<long long>();
    l.wort("\ndatei ");
    k.datei = l.text(false);
    l.wort("\nspeicherbar ");
    k.speicherbar = l.zahl<int>() != 0;
    l.wort("\nstand ");
    k.stand.groesse = l.zahl<long long>();
    l.wort(" ");
    k.stand.zeitMs = l.zahl<long long>();
    l.wort(" ");
    k.stand.pruefsumme = l.text(false);
    l.wort("\nzellen ");
    const auto anzahl = l.zahl<std::size_t>();
    l.wort("\n");
    // A count beyond any table is a damaged copy, not a reason to allocate.
    if (!l.gut() || anzahl > static_cast<std::size_t>(maxPacks)) return std::nullopt;
    // Testing gut() here stops at the first damaged cell instead of adding empty ones up to the
    // stated count.
    for (std::size_t i = 0; i < anzahl && l.gut(); ++i) {
        zelle z;
        z.setName(l.text(true));
        // Takes the blank before the number too, matching the writer, which puts one before each
        // of these values.
        const auto gleitkomma = [&] {
            l.wort(" ");
            return l.zahl<float>();
        };
        z.setGewicht(gleitkomma());
        z.setSpannung(gleitkomma());
        l.wort(" ");
        z.setKapazitaet(l.zahl<std::int32_t>());
        z.setRi(gleitkomma());
        z.setMaxStromDauer(gleitkomma());
        z.setMaxStromKurz(gleitkomma());
        z.setPreis(gleitkomma());
        l.wort(" ");
        z.setAnbieter(l.text(true));
        l.wort(" ");
        z.setAkkutyp(l.text(true));
        l.wort(" ");
        z.setSchaltung(l.text(true));
        l.wort("\n");
        k.zellen.push_back(std::move(z));
    }
    l.wort(schluss);
    // The closing word shows that the copy was written to its end, and bytes after it are refused
    // too.
    if (!l.gut() || !l.amEnde()) return std::nullopt;
    return k;
}
