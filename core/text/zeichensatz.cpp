/*
 * Decides how raw bytes are to be read as text, turns UTF-16 into UTF-8 and trims the ends of a
 * text. textartVon sorts a whole file into empty, text or not text; it relies on utf16ZuUtf8 after
 * a UTF-16 byte-order mark and on gueltigesUtf8 otherwise. The trimming functions return views
 * into the caller's bytes, so those bytes must outlive the result. No state is kept between calls.
 */
#include "core/text/zeichensatz.h"

#include <cstdint>

namespace {

bool leerzeichen(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool gueltigesUtf8(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size()) {
        const auto b = static_cast<unsigned char>(t[i]);
        int folge = 0;
        std::uint32_t cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 are left out, since a two-byte form starting with them could only be overlong;
        // two-byte forms therefore need no range check at the end.
        if (b >= 0xC2 && b <= 0xDF) {
            folge = 1;
            cp = b & 0x1FU;
        } else if ((b & 0xF0) == 0xE0) {
            folge = 2;
            cp = b & 0x0FU;
        } else if (b >= 0xF0 && b <= 0xF4) {
            folge = 3;
            cp = b & 0x07U;
        } else {
            return false;
        }
        // i + folge is the index of the last byte of the sequence, so a character cut off at the
        // end of the text is invalid.
        if (i + static_cast<std::size_t>(folge) >= t.size()) return false;
        for (int k = 1; k <= folge; ++k) {
            const auto f = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (f & 0x3FU);
        }
        // E0 80 80 gives cp 0 and fails as overlong; F4 90 80 80 gives 0x110000 and fails as
        // beyond Unicode.
        if ((folge == 2 && cp < 0x800) || (folge == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(folge) + 1;
    }
    return true;
}

std::string utf16ZuUtf8(std::string_view t, bool kleinEndian)
{
    std::string aus;
    aus.reserve(t.size());
    const auto einheit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(t[i]);
        const auto b = static_cast<unsigned char>(t[i + 1]);
        return static_cast<std::uint32_t>(kleinEndian ? a | (b << 8) : (a << 8) | b);
    };
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
        std::uint32_t cp = einheit(i);
        const bool paar = cp >= 0xD800 && cp <= 0xDBFF && i + 3 < t.size() && einheit(i + 2) >= 0xDC00 &&
                          einheit(i + 2) <= 0xDFFF;
        if (paar) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step below
            // passes over the second unit.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (einheit(i + 2) - 0xDC00);
            i += 2;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            aus += static_cast<char>(cp);
        } else if (cp < 0x800) {
            aus += static_cast<char>(0xC0 | (cp >> 6));
            aus += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            aus += static_cast<char>(0xE0 | (cp >> 12));
            aus += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            aus += static_cast<char>(0xF0 | (cp >> 18));
            aus += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            aus += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return aus;
}

std::string_view ohneRand(std::string_view text)
{
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) return {};
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

std::string_view getrimmt(std::string_view t)
{
    while (true) {
        if (!t.empty() && leerzeichen(t.front())) {
            t.remove_prefix(1);
        } else if (t.substr(0, 2) == "\xC2\xA0") {
            t.remove_prefix(2);
        } else {
            break;
        }
    }
    // The size is tested before size() - 2 is formed, which would wrap on a shorter text. A final
    // "à" (C3 A0) stays, as both bytes are compared.
    while (true) {
        if (!t.empty() && leerzeichen(t.back())) {
            t.remove_suffix(1);
        } else if (t.size() >= 2 && t.substr(t.size() - 2) == "\xC2\xA0") {
            t.remove_suffix(2);
        } else {
            break;
        }
    }
    return t;
}


Textart textartVon(std::string_view datei)
{
    // UTF-16 is recognised by its byte-order mark, as the reader does; its
    // NUL bytes are half of every ASCII character.
    const bool utf16 = datei.substr(0, 2) == "\xFF\xFE" || datei.substr(0, 2) == "\xFE\xFF";
    std::string text;
    std::string_view inhalt = datei;
    if (utf16) {
        text = utf16ZuUtf8(datei.substr(2), datei[0] == '\xFF');
        inhalt = text;
    } else {
        if (datei.substr(0, 4096).find('\0') != std::string_view::npos) return Textart::keinText;
        // These five bytes are ordinary continuation bytes in UTF-8, as in C3 81, so they count
        // only when the UTF-8 check has failed.
        if (!gueltigesUtf8(datei) && datei.find_first_of("\x81\x8D\x8F\x90\x9D") != std::string_view::npos)
            return Textart::keinText;
        if (inhalt.substr(0, 3) == "\xEF\xBB\xBF") inhalt.remove_prefix(3);
    }
    const bool leer = inhalt.find_first_not_of(" \t\r\n") == std::string_view::npos;
    return leer ? Textart::leer : Textart::text;
}
