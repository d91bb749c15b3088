#pragma once
// The terminal side of zellomat-packs: the language of its messages, chosen
// once at start, and its writes to stdout and stderr.

#include <cstdio>
#include <string>
#include <string_view>

#include "core/text/spalten.h"

// The language of messages and headers; German until set.
Sprache packsSprache();
void packsSpracheSetzen(Sprache sprache);
// The text in the tool's language.
std::string tx(std::string_view deutsch, std::string_view englisch);
// The bytes as they are, without a line end.
void schreibe(std::FILE* f, std::string_view text);
// A line on stderr (UTF-8).
void meldeUtf8(std::string_view text);
