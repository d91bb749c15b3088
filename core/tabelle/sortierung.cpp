/*
 * Sorts packs by a column and cells by name. mitSchluessel turns a column number into a key
 * function and passes it to one of two algorithms: schluesselSortieren, which computes each key
 * once, or tauschSortieren, which exchanges neighbours. Both compare through kleiner and treat
 * equal keys as already ordered, which makes them stable and lets them agree. Packs without a
 * value carry a flag in their key that puts them last.
 */
#include "core/tabelle/sortierung.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include "core/flug/fluege.h"
#include "core/tabelle/ergebnis.h"
#include "core/tabelle/packwerte.h"

bool textKleiner(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Plain char may be signed, and bytes from 0x80 up would then sort before the ASCII
        // letters.
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

bool spalteHatSchluessel(int spalte) { return istSpalte(spalte) && spalte != 1; }

namespace {

// The two quotients: packs whose divisor is 0 have no value and come last.
std::pair<bool, std::int64_t> entladeSchluessel(const zelle& p, std::int32_t maxStrom)
{
    // Pairs compare by the flag first and false is less than true, so flagged packs follow all
    // others whatever their number; the equal 0 keeps them in their former order among themselves.
    if (maxStrom == 0) return {true, 0};
    // This is an integer division: 5000 / 2000 and 5000 / 1800 both give 2, so these packs tie and
    // keep their order.
    return {false, static_cast<std::int64_t>(p.getKapazitaet()) / maxStrom};
}

std::pair<bool, double> preisAhSchluessel(const zelle& p)
{
    if (p.getKapazitaet() == 0) return {true, 0.0};
    const long double preis = p.getPreis();
    // Rounding up merges close prices: 12.5 for 5000 gives exactly 250, and a pack at 249.1 also
    // gets 250 and ties with it.
    return {false, std::ceil(static_cast<double>(preis / p.getKapazitaet() * 100000))};
}

// A pack quantity: values ascending, packs without a value last.
std::pair<bool, double> wertSchluessel(const zelle& p, int spalte, std::int32_t maxStrom, const Annahmen& annahmen,
                                      const Fluege* fluege)
{
    const auto wert = packWert(p, spalte, maxStrom, annahmen, fluege);
    // The 0.0 is a filler that keeps the keys of packs without a value equal; the flag alone
    // decides their place.
    return {!wert.has_value(), wert.value_or(0.0)};
}

// Calls f with a key function for the column; keys of one column share a type.
template <typename F>
void mitSchluessel(int spalte, std::int32_t maxStrom, const Annahmen& annahmen, const Fluege* fluege, F&& f)
{
    // Tested ahead of the switch, which covers the fixed columns by number. The key function holds
    // annahmen by reference, which is sound because f runs the whole sort before this function
    // returns.
    if (spalte >= ersteWeitereSpalte && istSpalte(spalte)) {
        f([spalte, maxStrom, &annahmen, fluege](const zelle& p) {
            return wertSchluessel(p, spalte, maxStrom, annahmen, fluege);
        });
        return;
    }
    switch (spalte) {
    case 0: f([](const zelle& p) { return std::string_view(p.nameRef()); }); break;
    case 2: f([](const zelle& p) { return p.getKapazitaet(); }); break;
    case 3: f([](const zelle& p) { return p.getGewicht(); }); break;
    case 4: f([](const zelle& p) { return p.getSpannung(); }); break;
    case 5: f([maxStrom](const zelle& p) { return lastSpannung(p, maxStrom); }); break;
    case 6: f([](const zelle& p) { return p.getMaxStromDauer(); }); break;
    case 7: f([](const zelle& p) { return p.getMaxStromKurz(); }); break;
    case 8: f([maxStrom](const zelle& p) { return entladeSchluessel(p, maxStrom); }); break;
    case 9: f([](const zelle& p) { return p.getPreis(); }); break;
    case 10: f([](const zelle& p) { return preisAhSchluessel(p); }); break;
    case 11: f([](const zelle& p) { return std::string_view(p.anbieterRef()); }); break;
    // For a column without a key f is not called at all, so the table stays as it is.
    default: break;
    }
}

template <typename K>
bool kleiner(const K& a, const K& b)
{
    // Names compare as unsigned bytes through textKleiner; numbers and flagged pairs use their own
    // operator.
    if constexpr (std::is_same_v<K, std::string_view>) {
        return textKleiner(a, b);
    } else {
        return a < b;
    }
}

template <typename Schluessel>
void tauschSortieren(std::span<zelle> tabelle, Schluessel schluessel)
{
    // Also protects the loop bound: size() - 1 on an empty table would wrap round to a huge value.
    if (tabelle.size() < 2) return;
    std::size_t pos = 0;
    while (pos < tabelle.size() - 1) {
        const auto links = schluessel(tabelle[pos]);
        const auto rechts = schluessel(tabelle[pos + 1]);
        // Strictly smaller is required. Swapping equal neighbours would lose the stability and, by
        // stepping back each time, never finish.
        if (kleiner(rechts, links)) {
            zelle tmp = std::move(tabelle[pos]);
            tabelle[pos] = std::move(tabelle[pos + 1]);
            tabelle[pos + 1] = std::move(tmp);
            // The element moved left may also be smaller than its new left neighbour, so that pair
            // is compared next. 3,1,2 becomes 1,3,2, then 1,2,3, and a last walk to the end finds
            // nothing to swap.
            if (pos > 0) --pos;
        } else {
            ++pos;
        }
    }
}

// Stable sort on precomputed keys, then one pass of moves: the same order as
// the exchange sort, which only ever swaps strictly greater neighbours.
template <typename Schluessel>
void schluesselSortieren(std::span<zelle> tabelle, Schluessel schluessel)
{
    using K = std::decay_t<decltype(schluessel(tabelle[0]))>;
    const std::size_t n = tabelle.size();
    std::vector<std::pair<K, std::uint32_t>> keys;
    keys.reserve(n);
    // Each key remembers its original position, which later tells where to fetch the pack from.
    for (std::size_t i = 0; i < n; ++i) keys.emplace_back(schluessel(tabelle[i]), static_cast<std::uint32_t>(i));
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return kleiner(a.first, b.first); });
    bool geaendert = false;
    // Stops at the first displaced entry; a table already in order is left without moving a single
    // pack.
    for (std::size_t i = 0; i < n && !geaendert; ++i) geaendert = keys[i].second != i;
    if (!geaendert) return;
    std::vector<zelle> sortiert;
    sortiert.reserve(n);
    // Just the positions are read from here on: text keys are views into the packs, and may no
    // longer be valid once the packs have been moved.
    for (const auto& k : keys) sortiert.push_back(std::move(tabelle[k.second]));
    // A span cannot be given new storage, so the sorted packs are moved back into the caller's
    // table.
    std::move(sortiert.begin(), sortiert.end(), tabelle.begin());
}

}  // namespace

void packsTauschSortieren(std::span<zelle> packs, int spalte, std::int32_t maxStrom, const Annahmen& annahmen,
                          const Fluege* fluege)
{
    // The lambda is generic because the key type changes with the column, from text views to
    // numbers and pairs.
    mitSchluessel(spalte, maxStrom, annahmen, fluege, [&](auto schluessel) { tauschSortieren(packs, schluessel); });
}

void packsTauschSortieren(std::span<zelle> packs, int spalte, std::int32_t maxStrom)
{
    packsTauschSortieren(packs, spalte, maxStrom, Annahmen{});
}

void packsSortieren(std::span<zelle> packs, int spalte, std::int32_t maxStrom)
{
    // The temporary assumptions live until this call ends, which covers the reference that the key
    // functions hold.
    packsSortieren(packs, spalte, maxStrom, Annahmen{});
}

void packsSortieren(std::span<zelle> packs, int spalte, std::int32_t maxStrom, const Annahmen& annahmen,
                    const Fluege* fluege)
{
    if (packs.size() < 2 || !spalteHatSchluessel(spalte)) return;
    mitSchluessel(spalte, maxStrom, annahmen, fluege, [&](auto schluessel) { schluesselSortieren(packs, schluessel); });
}

void zellenNachNameSortieren(std::span<zelle> zellen)
{
    if (zellen.size() < 2) return;
    schluesselSortieren(zellen, [](const zelle& z) { return std::string_view(z.nameRef()); });
}
