#pragma once
// Texts are code page 1252 bytes, as in the cell file. These convert at the
// boundaries: the command-line tool prints UTF-8.

#include <optional>
#include <string>
#include <string_view>

std::string cp1252ZuUtf8(std::string_view text);

// Empty optional when the text holds a character that code page 1252
// cannot represent, or is not valid UTF-8.
std::optional<std::string> utf8ZuCp1252(std::string_view text);
