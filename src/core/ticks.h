// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace lumivorne {

// Milliseconds from now until moment, zero or less once it has come, right across a wrap of the
// tick count: the one way to compare two readings, good while they lie under 24 days apart.
inline std::int32_t TicksUntil(std::uint32_t moment, std::uint32_t now) {
    return static_cast<std::int32_t>(moment - now);
}

}  // namespace lumivorne
