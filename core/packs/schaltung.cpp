/*
 * Reads a number, an 's', a second number and a 'p' in that order, so "3s2p" gives 3 and 2.
 */
#include "core/packs/schaltung.h"

#include <charconv>

std::optional<std::pair<std::int32_t, std::int32_t>> schaltungLesen(const std::string& schaltung)
{
    const char* p = schaltung.data();
    const char* ende = p + schaltung.size();
    std::int32_t s = 0, par = 0;
    auto r = std::from_chars(p, ende, s);
    if (r.ec != std::errc() || r.ptr == ende || *r.ptr != 's') return std::nullopt;
    r = std::from_chars(r.ptr + 1, ende, par);
    // Only the 'p' may remain, so "3s2p " is refused.
    if (r.ec != std::errc() || r.ptr + 1 != ende || *r.ptr != 'p') return std::nullopt;
    return std::pair{s, par};
}
