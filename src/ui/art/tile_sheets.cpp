// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/art/tile_sheets.h"

#include "ui/art/artwork.h"

namespace lumivorne {

// Paints all four pictures once at this ratio, so Toggle only switches which stored pixmap the
// accessors return.
TileSheets::TileSheets(qreal dpr)
    : symbolsField_(art::FieldSheet(GemSet::Symbols, dpr)),
      plainField_(art::FieldSheet(GemSet::Plain, dpr)),
      symbolsPreview_(art::PreviewStrip(GemSet::Symbols, dpr)),
      plainPreview_(art::PreviewStrip(GemSet::Plain, dpr)) {}

}  // namespace lumivorne
