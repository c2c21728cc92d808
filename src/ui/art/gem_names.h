// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lumivorne {

// Gem colour 1..6 in words, as a screen reader reads the gems of the field and of the pictures;
// empty for any other colour.
QString GemName(int colour);

}  // namespace lumivorne
