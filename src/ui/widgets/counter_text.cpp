// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/counter_text.h"

#include <QLocale>

namespace lumivorne {

// Zero gives an empty string. Other values use the default locale's grouping, so 12345 reads
// "12,345" in English.
QString GroupedNumber(std::int32_t value) { return value == 0 ? QString() : QLocale().toString(value); }

QString CounterText(std::int32_t value) { return value == 0 ? QStringLiteral("0") : GroupedNumber(value); }

}  // namespace lumivorne
