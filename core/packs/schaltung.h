#pragma once
// The circuit text of a pack, "3s2p": its series and parallel count.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// Series and parallel count of a circuit text "3s2p"; nothing for any other text.
std::optional<std::pair<std::int32_t, std::int32_t>> schaltungLesen(const std::string& schaltung);
