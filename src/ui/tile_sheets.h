#pragma once

#include <QPixmap>
#include <cstdint>

namespace lumivorne {

// The two sets of gem pictures and which one is in use: 1 the picture set, 2 the plain set.
// picGFX and picNextImg always hold the field sheet and preview strip of the set in use.
class TileSheets {
public:
    explicit TileSheets(qreal dpr);

    std::uint8_t TileSet() const { return tileSet_; }
    void Toggle();

    const QPixmap& picGFX() const { return picGFX_; }
    const QPixmap& picNextImg() const { return picNextImg_; }

private:
    void Use(std::uint8_t tileSet);

    QPixmap imgImages_;
    QPixmap imgNoImages_;
    QPixmap imgNextImgImages_;
    QPixmap imgNextImgNoImages_;
    QPixmap picGFX_;
    QPixmap picNextImg_;
    std::uint8_t tileSet_ = 1;
};

}  // namespace lumivorne
