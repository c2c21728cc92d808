// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

namespace lumivorne {

// A number with its digits grouped by the locale's thousands separator; 0 gives "".
QString GroupedNumber(std::int32_t value);

// A counter as the window shows it: grouped, and "0" rather than nothing.
QString CounterText(std::int32_t value);

}  // namespace lumivorne
