#pragma once
// Shared helpers of the core tests.

#include <optional>
#include <string>

#include "core/fehler.h"

// The message of the Fehler that f throws, or nothing.
template <typename F>
std::optional<std::string> meldungVon(F&& f)
{
    try {
        f();
    } catch (const Fehler& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}
