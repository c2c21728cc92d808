// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the game's arrow keys beside the field; a click on it explains the controls.

#include "ui/art/artwork.h"
#include "ui/art/artwork_canvas.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPolygonF>

#include <algorithm>

namespace lumivorne::art {
namespace {

// Each key cap is 34 wide and 32 tall with 4 px between neighbours, so the bottom row of three
// keys spans 3 * 34 + 2 * 4 = 110 px.
constexpr qreal kKeyWidth = 34;
constexpr qreal kKeyHeight = 32;
constexpr qreal kGap = 4;

// Paints the key in layers: shadow, then cap skirt, top face and arrow. Each layer covers part of
// the one before, so this order must stay.
void PaintKey(QPainter& p, const QRectF& key, qreal arrowDegrees) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 85, 80));
    // The shadow is drawn first and offset down and right, so the cap hides most of it and only a
    // sliver shows at its lower right.
    p.drawRoundedRect(key.translated(1.5, 2.5), 5, 5);

    // The skirt of the key cap, darker at the foot.
    QLinearGradient skirt(key.topLeft(), key.bottomLeft());
    skirt.setColorAt(0, QColor(208, 212, 224));
    skirt.setColorAt(1, QColor(128, 134, 160));
    p.setPen(QPen(QColor(44, 51, 82), 1.0));
    p.setBrush(skirt);
    // The 0.5 inset keeps the whole 1 px outline inside the key rectangle instead of half of it
    // spilling outside.
    p.drawRoundedRect(key.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);

    // The top face where the finger rests, lit from above.
    const QRectF face = key.adjusted(3.5, 2.5, -3.5, -5.5);
    // The face is inset 3.5 at the sides, 2.5 at the top and 5.5 at the bottom, so more skirt
    // shows below. On a 34 x 32 key the face is 27 x 24. This gradient spans the face, not the
    // key.
    QLinearGradient light(face.topLeft(), face.bottomLeft());
    light.setColorAt(0, QColor(255, 255, 255));
    light.setColorAt(1, QColor(220, 223, 233));
    p.setPen(QPen(QColor(164, 169, 190), 0.8));
    p.setBrush(light);
    p.drawRoundedRect(face, 3.5, 3.5);

    // The arrow, drawn pointing up and turned to its direction.
    const QPolygonF arrow{{0, -6.5}, {6, -0.5}, {2.2, -0.5}, {2.2, 5.5}, {-2.2, 5.5}, {-2.2, -0.5}, {-6, -0.5}};
    // The save and restore keep this translate and rotate from carrying over to the next key or to
    // the captions.
    p.save();
    p.translate(face.center());
    p.rotate(arrowDegrees);
    p.setPen(QPen(QColor(52, 60, 96), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(52, 60, 96));
    p.drawPolygon(arrow);
    p.restore();
}

// Captions get a faint dark edge so the white stays readable on the pale blue.
void PaintCaption(QPainter& p, QPointF baseline, const QString& text, const QFont& font) {
    // The shadow copy is drawn first and the white text over it, offset by (0.7, 0.9), so the edge
    // shows only below and to the right.
    p.setFont(font);
    p.setPen(QColor(30, 40, 85, 110));
    p.drawText(baseline + QPointF(0.7, 0.9), text);
    p.setPen(Qt::white);
    p.drawText(baseline, text);
}

}  // namespace

// Computes the picture's geometry in logical pixels without painting anything. ControlsPicture
// paints from this same result, so each caption box is exactly where its text lands.
ControlsLayout LayOutControls() {
    ControlsLayout layout;
    layout.size = QSizeF(160, 137);

    const qreal rowWidth = 3 * kKeyWidth + 2 * kGap;
    // This centres the 110 px row in 160: left = 25. The keys land at up x 63..97, y 27..59, then
    // left 25..59, down 63..97 and right 101..135, all three on y 63..95.
    const qreal left = (layout.size.width() - rowWidth) / 2;
    const qreal top = 27;
    const QRectF up(left + kKeyWidth + kGap, top, kKeyWidth, kKeyHeight);
    const QRectF leftKey(left, top + kKeyHeight + kGap, kKeyWidth, kKeyHeight);
    const QRectF down = leftKey.translated(kKeyWidth + kGap, 0);
    const QRectF rightKey = down.translated(kKeyWidth + kGap, 0);
    layout.keys = {up, leftKey, down, rightKey};

    // Caption widths depend on the font actually found and on the translation, which is why the
    // positions below are clamped rather than fixed.
    layout.font = QFont(QStringLiteral("Arial"));
    layout.font.setPixelSize(11);
    layout.font.setItalic(true);
    layout.font.setBold(true);
    const QFontMetricsF metrics(layout.font);
    layout.captions = {QCoreApplication::translate("lumivorne::ControlsPicture", "move left"),
                       QCoreApplication::translate("lumivorne::ControlsPicture", "move right"),
                       QCoreApplication::translate("lumivorne::ControlsPicture", "move faster")};
    const auto box = [&metrics](const QString& text, QPointF baseline) {
        return QRectF(baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
    };

    // Over its key, but clear of the up key beside it.
    const qreal leftWidth = metrics.horizontalAdvance(layout.captions[0]);
    // The left caption is centred on the left key (x 42), but pulled left so it ends 5 px before
    // the up key at 63. A 50 px caption starts at min(17, 8) = 8. The 2 px floor wins when the
    // caption is very wide.
    const qreal leftX = std::max(2.0, std::min(leftKey.center().x() - leftWidth / 2, up.left() - 5 - leftWidth));
    const qreal rightWidth = metrics.horizontalAdvance(layout.captions[1]);
    // This mirrors the left caption. It aims at the right key's centre (118), stays at least 5 px
    // past the up key's right edge (97), and ends no closer than 2 px to the right edge.
    const qreal rightX = std::min(layout.size.width() - 2 - rightWidth,
                                  std::max(rightKey.center().x() - rightWidth / 2, up.right() + 5));
    // Both side captions share a baseline 5 px above the bottom row (y 58), level with the up key.
    // That is why they must keep clear of it sideways.
    const qreal overKeys = leftKey.top() - 5;
    layout.captionBoxes[0] = box(layout.captions[0], QPointF(leftX, overKeys));
    layout.captionBoxes[1] = box(layout.captions[1], QPointF(rightX, overKeys));
    const qreal fasterWidth = metrics.horizontalAdvance(layout.captions[2]);
    // The caption's top sits 5 px below the down key (y 100), so its baseline is 100 + ascent.
    layout.captionBoxes[2] =
        box(layout.captions[2], QPointF(down.center().x() - fasterWidth / 2, down.bottom() + 5 + metrics.ascent()));
    return layout;
}

QPixmap ControlsPicture(qreal dpr) {
    const ControlsLayout layout = LayOutControls();
    return detail::PaintPicture(layout.size.toSize(), dpr, [&](QPainter& p) {
        p.fillRect(QRectF(QPointF(0, 0), layout.size), kDarkBand);
        // Angles follow the key order up, left, down, right. With y pointing down, Qt's positive
        // rotation turns clockwise, so 90 points the up-drawn arrow right.
        const qreal arrowDegrees[] = {0, -90, 180, 90};
        for (int i = 0; i < 4; ++i) PaintKey(p, layout.keys[i], arrowDegrees[i]);
        // Adding the ascent to a box's top recovers the baseline that the box lambda subtracted it
        // from.
        const qreal ascent = QFontMetricsF(layout.font).ascent();
        for (int i = 0; i < 3; ++i) {
            PaintCaption(p, layout.captionBoxes[i].topLeft() + QPointF(0, ascent), layout.captions[i], layout.font);
        }
    });
}

}  // namespace lumivorne::art
