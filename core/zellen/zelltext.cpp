// How a text becomes what a cell file can hold (core/zellen/zelldatei.h),
// and the message that says so.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/text/meldung.h"
#include "core/text/text1252.h"
#include "core/zellen/zelldatei.h"

// Each change sets its bit in gruende, so 0 means that the text was stored as it came. "A,B"
// followed by a line break and "C" becomes "A.B C" with the bits for comma and line break.
Zelltext zelltextAus1252(std::string_view text)
{
    Zelltext z;
    z.text.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A CR LF pair is one line break and costs one blank.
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
    // Measured on the result, which a CR LF pair has shortened. Code page 1252 has one byte per
    // character, so the cut cannot split one.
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
        // The lead byte gives the length of the character. A stray byte, or a character cut off by
        // the end of the text, advances by one byte, so the loop always moves on.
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
    // Set afterwards because zelltextAus1252 starts with a fresh result. "Ω,5" becomes "?.5" with
    // both reasons, while a "?" that was typed sets none.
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

// The text before the change is passed on in its own UTF-8, so the message can still show
// characters that were replaced by "?".
std::optional<Meldung> zelltextHinweisUtf8(int feld, std::string_view vorherUtf8)
{
    return hinweis(feld, std::string(vorherUtf8), zelltextAusUtf8(vorherUtf8));
}
