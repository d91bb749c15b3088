#pragma once
// Shared by the fuzz targets: a broken property aborts with a short note, so
// libFuzzer keeps the input and the replay test fails.

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/text/text1252.h"

[[noreturn]] inline void verletzt(const char* was, std::initializer_list<std::string_view> texte = {})
{
    std::fprintf(stderr, "Eigenschaft verletzt: %s\n", was);
    for (const std::string_view t : texte) std::fprintf(stderr, "  %s\n", cp1252ZuUtf8(t).c_str());
    std::abort();
}

// The texts after the condition are shown when it fails (and only then
// evaluated).
#define PRUEFE(bedingung, ...) \
    do { \
        if (!(bedingung)) verletzt(#bedingung, {__VA_ARGS__}); \
    } while (false)
