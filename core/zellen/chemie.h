#pragma once
// The cell chemistry, in one place: the four types the program tells apart,
// the rule that puts every other type text under "andere", and the names
// shown for them. Everything that differs per type (the type filter, the heat
// capacities) is an array indexed by Chemie.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/text/sprache.h"

enum class Chemie : unsigned char { niCd, niMH, liPo, andere };

inline constexpr std::size_t chemieAnzahl = 4;
inline constexpr std::array<Chemie, chemieAnzahl> alleChemien = {Chemie::niCd, Chemie::niMH, Chemie::liPo,
                                                                 Chemie::andere};

inline constexpr std::size_t chemieIndex(Chemie c) { return static_cast<std::size_t>(c); }

// The type text of a cell, compared exactly (case counts, nothing trimmed):
// "NiCd", "NiMH" and "LiPo" are their own; every other text, "-" from the
// comma variant and an empty one included, is Chemie::andere.
inline constexpr Chemie chemieVon(std::string_view akkutyp)
{
    if (akkutyp == "NiCd") return Chemie::niCd;
    if (akkutyp == "NiMH") return Chemie::niMH;
    if (akkutyp == "LiPo") return Chemie::liPo;
    return Chemie::andere;
}

// The name shown for a type: the three chemistries are spelled the same in
// both languages, the rest is "andere" / "other".
inline constexpr std::string_view chemieName(Chemie c, Sprache sprache = Sprache::deutsch)
{
    constexpr std::array<std::string_view, chemieAnzahl> namen = {"NiCd", "NiMH", "LiPo", "andere"};
    if (c == Chemie::andere && sprache == Sprache::englisch) return "other";
    return namen[chemieIndex(c)];
}

// A type as the command line names it: its name in either language,
// exactly ("andere" or "other"). Nothing for another text.
inline constexpr std::optional<Chemie> chemieNachName(std::string_view name)
{
    for (const Chemie c : alleChemien) {
        if (name == chemieName(c) || name == chemieName(c, Sprache::englisch)) return c;
    }
    return std::nullopt;
}

// One value per type, indexed by Chemie.
template <class T>
struct JeChemie {
    std::array<T, chemieAnzahl> werte{};

    constexpr T& operator[](Chemie c) { return werte[chemieIndex(c)]; }
    constexpr const T& operator[](Chemie c) const { return werte[chemieIndex(c)]; }
    bool operator==(const JeChemie&) const = default;
};
