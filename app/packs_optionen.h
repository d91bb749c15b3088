#pragma once
// The options of zellomat-packs by their German and English names. Both
// are taken on the command line; the help shows the names of the user's
// language with the others beside them. A new pair is one line here.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/spalten.h"

struct OptionsNamen {
    std::string_view deutsch;
    std::string_view englisch;
};

// Options without a pair (--pareto, --csv, --tmax, --tstart, --speichern,
// --help, --version) are spelled the same in both languages.
inline constexpr auto optionsNamen = std::to_array<OptionsNamen>({
    {"--min", "--min-voltage"},
    {"--max", "--max-voltage"},
    {"--strom", "--current"},
    {"--typ", "--types"},
    {"--alle", "--all"},
    {"--sortiere", "--sort"},
    {"--energie", "--energy"},
    {"--mehr", "--more"},
    {"--bedingung", "--condition"},
    {"--verbindung", "--connection"},
    {"--zusatzgewicht", "--extra-weight"},
    {"--waerme", "--heat"},
    {"--zellen-csv", "--cells-csv"},
    {"--flug", "--flight"},
    {"--profil", "--profile"},
    {"--profil-datei", "--profile-file"},
    {"--landung", "--landing"},
    {"--abschaltung", "--cutoff"},
    {"--kuehlung", "--cooling"},
    {"--spitzenzeit", "--peak-time"},
    {"--verlauf", "--trace"},
    {"--modell", "--model"},
});

// The German name of an option given in either language; any other text
// as it is.
inline std::string deutscherOptionsname(std::string_view name)
{
    for (const OptionsNamen& n : optionsNamen) {
        if (name == n.englisch) return std::string(n.deutsch);
    }
    return std::string(name);
}

// An option's name in the given language, from its German name.
inline std::string_view optionsname(std::string_view deutsch, Sprache sprache)
{
    if (sprache == Sprache::englisch) {
        for (const OptionsNamen& n : optionsNamen) {
            if (deutsch == n.deutsch) return n.englisch;
        }
    }
    return deutsch;
}
