/*
 * Chooses the field separator and quotes fields that need it, passing others through unchanged;
 * a"b comes out as "a""b", the outer quotes enclosing the doubled inner one.
 */
#include "core/text/csvfeld.h"

char csvFeldtrenner(char dezimaltrenner) { return dezimaltrenner == ',' ? ';' : ','; }

std::string csvFeld(std::string_view text, char feldtrenner)
{
    if (text.find_first_of(std::string{feldtrenner, '"', '\r', '\n'}) == std::string_view::npos)
        return std::string(text);
    std::string aus;
    aus.reserve(text.size() + 2);
    aus += '"';
    for (const char c : text) {
        if (c == '"') aus += '"';
        aus += c;
    }
    aus += '"';
    return aus;
}
