/*
 * Defines ParseSpeedValue, which returns std::nullopt for any text and locale.
 */
#include "ui/speed_value.h"

namespace lumivorne {

std::optional<std::int16_t> ParseSpeedValue(const QString&, const QLocale&) { return std::nullopt; }

}  // namespace lumivorne
