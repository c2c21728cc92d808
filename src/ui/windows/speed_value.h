// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

namespace lumivorne {

// A speed value as the player types it in the locale's way of writing numbers, rounded half to
// even; nothing when the text is not a number in the range of a step period.
std::optional<std::int16_t> ParseSpeedValue(const QString& text, const QLocale& locale);

}  // namespace lumivorne
