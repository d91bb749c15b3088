#pragma once
// Shared by the fuzz targets: a broken property aborts with a short note, so
// libFuzzer keeps the input and the replay test fails.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text1252.h"

[[noreturn]] inline void verletzt(const char* was, std::string_view a = {}, std::string_view b = {})
{
    std::fprintf(stderr, "Eigenschaft verletzt: %s\n", was);
    if (!a.empty()) std::fprintf(stderr, "  a: %s\n", cp1252ZuUtf8(a).c_str());
    if (!b.empty()) std::fprintf(stderr, "  b: %s\n", cp1252ZuUtf8(b).c_str());
    std::abort();
}

#define PRUEFE(bedingung, ...) \
    do { \
        if (!(bedingung)) verletzt(#bedingung __VA_OPT__(, ) __VA_ARGS__); \
    } while (false)
