/*
 * Reduces a header to a form that can be compared byte by byte, in one pass over its UTF-8 bytes.
 * With weglassen, bracketed parts go first, then separators; umlauts and ß become two letters, A
 * to Z turn lower case, and other bytes pass unchanged. Thus "Kapazität [Ah]" gives "kapazitaet",
 * or "kapazitaet[ah]" with behalten.
 */
#include "core/text/kopfform.h"

std::string kopfForm(std::string_view kopf, Einheit einheit)
{
    std::string aus;
    int klammer = 0;
    for (std::size_t i = 0; i < kopf.size(); ++i) {
        const auto c = static_cast<unsigned char>(kopf[i]);
        if (einheit == Einheit::weglassen) {
            if (c == '[' || c == '(' || c == '{') {
                ++klammer;
                continue;
            }
            if (c == ']' || c == ')' || c == '}') {
                // A closing bracket ends any kind of opening one; a stray one is dropped without
                // driving the depth below zero.
                if (klammer > 0) --klammer;
                continue;
            }
            if (klammer > 0) continue;
        }
        if (c == ' ' || c == '\t' || c == '-' || c == '_' || c == '.' || c == ':' || c == '/' || c == '*') continue;
        if (c == 0xC2 && i + 1 < kopf.size() && static_cast<unsigned char>(kopf[i + 1]) == 0xA0) {
            ++i;  // no-break space
            continue;
        }
        if (c == 0xC3 && i + 1 < kopf.size()) {
            const auto n = static_cast<unsigned char>(kopf[i + 1]);
            const char* ersatz = nullptr;
            switch (n) {
            case 0x84: case 0xA4: ersatz = "ae"; break;
            case 0x96: case 0xB6: ersatz = "oe"; break;
            case 0x9C: case 0xBC: ersatz = "ue"; break;
            case 0x9F: ersatz = "ss"; break;
            default: break;
            }
            if (ersatz != nullptr) {
                aus += ersatz;
                ++i;
                continue;
            }
        }
        aus += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    }
    return aus;
}

