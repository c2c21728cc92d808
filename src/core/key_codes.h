// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumivorne::keys {

// The codes the field's key table reads.
inline constexpr int Space = 32;
inline constexpr int End = 35;
inline constexpr int Left = 37;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int H = 72;
inline constexpr int P = 80;

}  // namespace lumivorne::keys
