// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The white symbols of the Symbols gem set, one per gem colour.

#include <QPainterPath>
#include <QPointF>

namespace lumivorne::art::detail {

// Outline of the symbol of gem colour 1..6 (sunburst, snowflake wheel, flower, triangle, star,
// cog), about 19 px across around `centre`; empty for any other colour.
QPainterPath GemSymbol(int colour, QPointF centre);

}  // namespace lumivorne::art::detail
