/*
 * Checks the conversion between code page 1252 and UTF-8 in both directions. Each of the 256 byte
 * values must survive the way to UTF-8 and back, while UTF-8 that is malformed or has no 1252 byte
 * gives an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/text/text1252.h"

namespace {

TEST(Text1252, ZeichenInBeideRichtungen)
{
    struct Fall {
        std::string cp1252;
        std::string utf8;
    };
    // The bytes 81, 8D, 8F, 90 and 9D have no character in 1252 and map to the control codes of
    // the same number, which keeps the round trip complete. The NUL case needs the explicit
    // length, or the string would end at "a".
    const std::vector<Fall> faelle = {
        {"", ""},
        {"Zelle 1", "Zelle 1"},
        {"\x80", "\u20AC"},
        {"Preis[\x80]", "Preis[\u20AC]"},
        {"\xE4\xF6\xFC\xC4\xD6\xDC\xDF", "\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF"},
        {"\x84" "Anf\xFChrung\x93", "\u201EAnf\u00FChrung\u201C"},
        {"\x96\x97\x99\x8A\x9F", "\u2013\u2014\u2122\u0160\u0178"},
        {"\xA0\xB0\xFF", "\u00A0\u00B0\u00FF"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.utf8);
        EXPECT_EQ(cp1252ZuUtf8(f.cp1252), f.utf8);
        EXPECT_EQ(utf8ZuCp1252(f.utf8), f.cp1252);
    }
}

TEST(Text1252, JedesByteUeberlebtDieRundreise)
{
    std::string alle;
    for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8ZuCp1252(cp1252ZuUtf8(alle)), alle);
}

TEST(Text1252, NichtDarstellbaresWirdAbgelehnt)
{
    // U+0080 is refused because byte 0x80 already stands for the euro sign. Overlong forms are
    // refused although they would decode to something: C0 AF would give "/".
    const std::vector<std::pair<const char*, std::string>> faelle = {
        {"Polish L with stroke", "\u0141"},
        {"C1 control U+0080", "\u0080"},
        {"CJK", "\u6F22"},
        {"emoji", "\U0001F50B"},
        {"lone continuation byte", "\x80"},
        {"cut sequence", "\xC3"},
        {"cut three-byte sequence", "\xE2\x82"},
        {"invalid lead byte", "\xFF"},
        {"overlong slash", "\xC0\xAF"},
        {"overlong NUL", "\xC0\x80"},
        {"overlong A", "\xC1\x81"},
        {"overlong euro", "\xF0\x82\x82\xAC"},
        {"overlong e-umlaut in three bytes", "\xE0\x83\xA4"},
        {"surrogate", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
    };
    for (const auto& [was, text] : faelle) {
        SCOPED_TRACE(was);
        EXPECT_EQ(utf8ZuCp1252(text), std::nullopt);
    }
}

}  // namespace
