// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/art/example_picture.h"

#include <QPainter>

#include "ui/art/artwork.h"

namespace lumivorne {

QPixmap ExamplePicture(const ExampleGems& gems, qreal dpr) {
    constexpr int kTile = art::kTileSize;
    const QPixmap sheet = art::FieldSheet(GemSet::Plain, dpr);
    QPixmap picture(QSize(3 * kTile, 3 * kTile) * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int colour = gems[row][column];
            if (colour == 0) continue;
            // Whole tiles in the sheet's own pixels: no scaling, so the gems stay crisp.
            painter.drawPixmap(QRectF(column * kTile, row * kTile, kTile, kTile), sheet,
                               QRectF((colour - 1) * kTile * dpr, 0, kTile * dpr, kTile * dpr));
        }
    }
    return picture;
}

}  // namespace lumivorne
