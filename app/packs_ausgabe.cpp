/*
 * Holds the tool's language in one static variable behind a reference, so that a change by
 * packsSpracheSetzen shows in the next tx call.
 */
#include "app/packs_ausgabe.h"

namespace {

Sprache& sprache()
{
    static Sprache s = Sprache::deutsch;
    return s;
}

}  // namespace

Sprache packsSprache() { return sprache(); }

void packsSpracheSetzen(Sprache s) { sprache() = s; }

std::string tx(std::string_view deutsch, std::string_view englisch)
{
    // Only the chosen text is copied.
    return std::string(sprache() == Sprache::englisch ? englisch : deutsch);
}

void schreibe(std::FILE* f, std::string_view text) { std::fwrite(text.data(), 1, text.size(), f); }

void meldeUtf8(std::string_view text)
{
    schreibe(stderr, text);
    schreibe(stderr, "\n");
}
