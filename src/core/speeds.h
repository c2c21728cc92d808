// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace lumivorne {

// The step period of every level in milliseconds; editable for the run of the program.
class Speeds {
public:
    static constexpr int kLevels = 19;
    static constexpr std::array<std::int16_t, kLevels> kDefaults{800, 750, 700, 650, 600, 550, 500, 450, 400, 350,
                                                                 300, 250, 225, 200, 175, 150, 120, 100, 70};

    std::int16_t Period(int level) const { return periods_.at(static_cast<std::size_t>(level)); }
    void SetPeriod(int level, std::int16_t ms) { periods_.at(static_cast<std::size_t>(level)) = ms; }
    void ResetToDefaults() { periods_ = kDefaults; }

private:
    std::array<std::int16_t, kLevels> periods_ = kDefaults;
};

}  // namespace lumivorne
