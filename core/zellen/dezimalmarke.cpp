/*
 * Finds the decimal mark by a vote over the mapped number columns: a field with a mark adds one to
 * the full stop or the comma, unless koennteGruppierungSein finds it ambiguous. A tie falls to the
 * field separator and then to the caller's fallback.
 */
#include "core/zellen/dezimalmarke.h"

#include <string_view>

#include "core/text/zeichensatz.h"

namespace {

// Digit grouping: 1 to 3 digits (not starting with 0), then groups of the
// mark and three digits.
bool koennteGruppierungSein(std::string_view t, char marke)
{
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    std::size_t i = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    // "1.500" passes and stays ambiguous, whereas "0.500" is refused for its leading zero and so
    // votes for the full stop.
    if (i == 0 || i > 3 || t[0] == '0') return false;
    bool gruppe = false;
    while (i < t.size()) {
        // A mark needs three more characters after it, so "1.50" fails here and counts as a
        // decimal number.
        if (t[i] != marke || i + 4 > t.size()) return false;
        for (std::size_t k = 1; k <= 3; ++k) {
            if (t[i + k] < '0' || t[i + k] > '9') return false;
        }
        i += 4;
        gruppe = true;
    }
    return gruppe;
}

}  // namespace

char dezimaltrennerErkennen(const ZellCsv& csv, const std::vector<int>& zuordnung, char vorgabe)
{
    long punkt = 0;
    long komma = 0;
    for (const CsvSatz& s : csv.saetze) {
        for (std::size_t sp = 0; sp < zuordnung.size() && sp < s.felder.size(); ++sp) {
            const int f = zuordnung[sp];
            if (f == keinFeld || istTextFeld(f)) continue;
            const std::string_view t = getrimmt(s.felder[sp]);
            const std::size_t p = t.rfind('.');
            const std::size_t k = t.rfind(',');
            if (p != std::string_view::npos && k != std::string_view::npos) {
                (p > k ? punkt : komma) += 1;
            } else if (p != std::string_view::npos) {
                if (!koennteGruppierungSein(t, '.')) ++punkt;
            } else if (k != std::string_view::npos) {
                if (!koennteGruppierungSein(t, ',')) ++komma;
            }
        }
    }
    // Equal counts, including none at all, decide nothing.
    if (punkt != komma) return punkt > komma ? '.' : ',';
    if (csv.feldtrenner == ';') return ',';
    if (csv.feldtrenner == ',') return '.';
    return vorgabe;
}

