/*
 * Translates text between code page 1252 bytes and UTF-8. Both directions rest on one lookup from
 * byte to code point: going out, each byte is looked up and encoded; coming back, each sequence is
 * decoded, checked, and matched against the same lookup by search. What cp1252ZuUtf8 writes
 * therefore comes back as the same bytes. Going out cannot fail on any byte, while coming back
 * gives up the whole text at the first character that does not fit.
 */
#include "core/text/text1252.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80..0x9F. The five bytes that code page 1252
// leaves undefined map to the control character of the same value, so that
// every byte survives a round trip.
constexpr std::array<char32_t, 32> obereSteuerzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80..0x9F the byte is its own code point: 0xE4 gives U+00E4, while 0x80 goes through
// the table and gives U+20AC.
char32_t zeichen(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F) return obereSteuerzeichen[b - 0x80U];
    return b;
}

// Stops at three bytes because no code point from zeichen exceeds 0xFFFF. 0x20AC becomes E2 82 AC.
void utf8Anhaengen(std::string& aus, char32_t cp)
{
    if (cp < 0x80) {
        aus.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        aus.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        aus.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        aus.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        aus.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        aus.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::string cp1252ZuUtf8(std::string_view text)
{
    std::string aus;
    // Only a lower bound: an umlaut grows to two bytes and the euro sign to three.
    aus.reserve(text.size());
    for (const char c : text) utf8Anhaengen(aus, zeichen(static_cast<unsigned char>(c)));
    return aus;
}

std::optional<std::string> utf8ZuCp1252(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        char32_t cp = 0;
        int folge = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1FU;
            folge = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0FU;
            folge = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07U;
            folge = 3;
        } else {
            // A continuation byte without a lead byte ends here, as do 0xF8 and above.
            return std::nullopt;
        }
        for (int k = 1; k <= folge; ++k) {
            if (i + static_cast<std::size_t>(k) >= text.size()) return std::nullopt;
            const auto f = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0) != 0x80) return std::nullopt;
            // Each following byte adds six bits: C3 A4 gives 0x03, then 0x03 << 6 | 0x24 = 0xE4.
            cp = (cp << 6) | (f & 0x3FU);
        }
        i += static_cast<std::size_t>(folge) + 1;
        // An overlong form is not UTF-8; accepting it would let "\xC0\x80"
        // smuggle a NUL or "\xC0\xAF" a slash past a check on the bytes.
        constexpr std::array<char32_t, 4> kleinster = {0, 0x80, 0x800, 0x10000};
        if (cp < kleinster[static_cast<std::size_t>(folge)]) return std::nullopt;
        if (cp < 0x80) {
            aus.push_back(static_cast<char>(cp));
            continue;
        }
        bool gefunden = false;
        // Surrogates and values above 0x10FFFF need no check of their own, since no byte maps to
        // them and the search fails.
        for (unsigned v = 0x80; v <= 0xFF; ++v) {
            if (zeichen(static_cast<unsigned char>(v)) == cp) {
                aus.push_back(static_cast<char>(v));
                gefunden = true;
                break;
            }
        }
        if (!gefunden) return std::nullopt;
    }
    return aus;
}
