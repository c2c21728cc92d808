// SPDX-License-Identifier: GPL-3.0-or-later
// The gems: the two field sheets, the two preview strips and the preview's opening picture.

#include "ui/art/artwork.h"
#include "ui/art/artwork_canvas.h"
#include "ui/art/gem_symbols.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <array>

namespace lumivorne::art {
namespace {

// The disc covers pixels 3..30 across and 2..29 down of its tile: whole pixels, so copies of
// neighbouring tiles line up without seams at any whole device pixel ratio.
const QRectF kDisc(3, 2, 28, 28);
constexpr qreal kRim = 1.5;

void PaintGem(QPainter& p, QPointF tile, int colour, bool withSymbol) {
    const QColor fill = GemColour(colour);
    const QRectF disc = kDisc.translated(tile);
    const QPointF centre = disc.center();
    const QRectF body = disc.adjusted(kRim, kRim, -kRim, -kRim);
    const qreal radius = body.width() / 2;

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(disc);

    // Flat in the middle, darkening only near the rim: the gem looks rounded while its centre
    // keeps the exact colour the player learns to match.
    QRadialGradient shade(centre, radius);
    shade.setColorAt(0.0, fill);
    shade.setColorAt(0.55, fill);
    shade.setColorAt(0.88, fill.darker(122));
    shade.setColorAt(1.0, fill.darker(150));
    p.setBrush(shade);
    p.drawEllipse(body);

    // Light thrown back from below, on the lower right inside the rim.
    QPainterPath bounce;
    bounce.addEllipse(body.adjusted(0.6, 0.6, -0.6, -0.6));
    QPainterPath shifted;
    shifted.addEllipse(body.translated(-1.5, -1.8));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(bounce.subtracted(shifted));

    if (withSymbol) {
        const QPainterPath symbol = detail::GemSymbol(colour, centre);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPath(symbol.translated(0.6, 0.8));
        p.setBrush(Qt::white);
        p.drawPath(symbol);
    }

    // The gloss on the upper left, well away from the centre.
    p.save();
    p.translate(centre + QPointF(-5.6, -6.2));
    p.rotate(-42);
    QRadialGradient gloss(QPointF(0, 0), 1.0);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 200));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 110));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.scale(5.2, 2.9);
    p.setBrush(gloss);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();
}

void PaintClearedGem(QPainter& p, QPointF tile) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(kDisc.translated(tile));
}

void PaintNoEntry(QPainter& p, QPointF tile) {
    const QRectF disc = kDisc.translated(tile);
    const QPointF centre = disc.center();
    constexpr qreal kRing = 3.4;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(disc);
    const QRectF inside = disc.adjusted(kRing, kRing, -kRing, -kRing);
    p.setBrush(Qt::white);
    p.drawEllipse(inside);

    // The bar runs from upper left to lower right, clipped to the ring so its ends stay round.
    QPainterPath bar;
    bar.addRect(QRectF(-inside.width() / 2, -1.8, inside.width(), 3.6));
    QPainterPath clip;
    clip.addEllipse(inside.adjusted(-0.5, -0.5, 0.5, 0.5));
    QTransform tilt;
    tilt.translate(centre.x(), centre.y());
    tilt.rotate(45);
    p.setBrush(Qt::black);
    p.drawPath(tilt.map(bar).intersected(clip));
}

QPixmap GemRow(QSize size, QColor background, GemSet set, bool withClearedGems, qreal dpr) {
    return detail::PaintPicture(size, dpr, [&](QPainter& p) {
        p.fillRect(QRectF(QPointF(0, 0), size), background);
        for (int colour = 1; colour <= kColours; ++colour) {
            PaintGem(p, QPointF(kTileSize * (colour - 1), 0), colour, set == GemSet::Symbols);
            if (withClearedGems) PaintClearedGem(p, QPointF(kTileSize * (kColours + colour - 1), 0));
        }
    });
}

}  // namespace

QColor GemColour(int colour) {
    static constexpr std::array<QColor, kColours> kFills{{
        {160, 0, 0},     // red
        {28, 5, 251},    // blue
        {238, 220, 18},  // yellow
        {142, 49, 207},  // purple
        {45, 192, 20},   // green
        {235, 92, 0},    // orange
    }};
    if (colour < 1 || colour > kColours) return Qt::black;
    return kFills[static_cast<std::size_t>(colour - 1)];
}

QPixmap FieldSheet(GemSet set, qreal dpr) {
    return GemRow(QSize(2 * kColours * kTileSize, kTileSize), Qt::black, set, true, dpr);
}

QPixmap PreviewStrip(GemSet set, qreal dpr) {
    return GemRow(QSize(kColours * kTileSize + 2, kTileSize), kLightBand, set, false, dpr);
}

QPixmap NoEntryPreview(qreal dpr) {
    return detail::PaintPicture(QSize(kTileSize, 3 * kTileSize), dpr, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, kTileSize, 3 * kTileSize), kLightBand);
        for (int cell = 0; cell < 3; ++cell) PaintNoEntry(p, QPointF(0, kTileSize * cell));
    });
}

}  // namespace lumivorne::art
