#pragma once
// UTF-8 and UTF-16 as text arrives from spreadsheets and the clipboard.

#include <string>
#include <string_view>

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates).
bool gueltigesUtf8(std::string_view t);

// UTF-16 (after its byte-order mark) as UTF-8; a lone surrogate becomes
// U+FFFD, which no cell text can hold.
std::string utf16ZuUtf8(std::string_view t, bool kleinEndian);

// Blanks, tabs and no-break spaces (UTF-8) around the text removed.
std::string_view getrimmt(std::string_view t);

// Only blanks and tabs around the text removed: for texts typed by hand
// (conditions, profiles), which keep every other byte.
std::string_view ohneRand(std::string_view text);

// What a file offered as a table holds, before anything tries to read it.
enum class Textart {
    text,
    leer,     // no byte, or only blank lines (blanks, tabs, line ends, a byte-order mark)
    keinText, // a NUL byte in the first 4 KiB of a file that is not UTF-16, or
              // neither UTF-8 nor UTF-16 and holding a byte that code page 1252
              // leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
};
Textart textartVon(std::string_view datei);
