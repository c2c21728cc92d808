/*
 * Loads the field sheets and preview strips of both tile sets once, at the given pixel ratio, and
 * then only switches which pair picGFX and picNextImg hold. The constructor starts on set 1, and
 * Toggle flips between set 1 and set 2.
 */
#include "ui/tile_sheets.h"

#include "ui/artwork.h"

namespace lumivorne {

TileSheets::TileSheets(qreal dpr)
    : imgImages_(art::FieldSheet(true, dpr)),
      imgNoImages_(art::FieldSheet(false, dpr)),
      imgNextImgImages_(art::PreviewStrip(true, dpr)),
      imgNextImgNoImages_(art::PreviewStrip(false, dpr)) {
    Use(1);
}

void TileSheets::Toggle() { Use(tileSet_ == 1 ? 2 : 1); }

void TileSheets::Use(std::uint8_t tileSet) {
    tileSet_ = tileSet;
    picGFX_ = tileSet == 1 ? imgImages_ : imgNoImages_;
    picNextImg_ = tileSet == 1 ? imgNextImgImages_ : imgNextImgNoImages_;
}

}  // namespace lumivorne
