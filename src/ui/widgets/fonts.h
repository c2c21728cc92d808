// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace lumivorne {

// The font of the window's captions and counters, asked for by its own name.
inline constexpr const char* kCaptionFamily = "Neuropolitical";

// Where a font the windows ask for is not installed, a free one of the same spirit stands in.
void InstallFontSubstitutes();

QFont CaptionFont(int pointSize);
// The windows' default font: Arial 8.25 pt bold.
QFont WindowFont();

}  // namespace lumivorne
