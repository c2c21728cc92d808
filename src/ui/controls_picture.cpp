// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the game's arrow keys beside the field; a click on it explains the controls.

#include "ui/artwork.h"
#include "ui/artwork_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPolygonF>

#include <algorithm>

namespace lumivorne::art {
namespace {

constexpr qreal kKeyWidth = 34;
constexpr qreal kKeyHeight = 32;
constexpr qreal kGap = 4;

void PaintKey(QPainter& p, const QRectF& key, qreal arrowDegrees) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 85, 80));
    p.drawRoundedRect(key.translated(1.5, 2.5), 5, 5);

    // The skirt of the key cap, darker at the foot.
    QLinearGradient skirt(key.topLeft(), key.bottomLeft());
    skirt.setColorAt(0, QColor(208, 212, 224));
    skirt.setColorAt(1, QColor(128, 134, 160));
    p.setPen(QPen(QColor(44, 51, 82), 1.0));
    p.setBrush(skirt);
    p.drawRoundedRect(key.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);

    // The top face where the finger rests, lit from above.
    const QRectF face = key.adjusted(3.5, 2.5, -3.5, -5.5);
    QLinearGradient light(face.topLeft(), face.bottomLeft());
    light.setColorAt(0, QColor(255, 255, 255));
    light.setColorAt(1, QColor(220, 223, 233));
    p.setPen(QPen(QColor(164, 169, 190), 0.8));
    p.setBrush(light);
    p.drawRoundedRect(face, 3.5, 3.5);

    // The arrow, drawn pointing up and turned to its direction.
    const QPolygonF arrow{{0, -6.5}, {6, -0.5}, {2.2, -0.5}, {2.2, 5.5},
                          {-2.2, 5.5}, {-2.2, -0.5}, {-6, -0.5}};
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
    p.setFont(font);
    p.setPen(QColor(30, 40, 85, 110));
    p.drawText(baseline + QPointF(0.7, 0.9), text);
    p.setPen(Qt::white);
    p.drawText(baseline, text);
}

}  // namespace

QPixmap ControlsPicture(qreal dpr) {
    const QSize size(160, 137);
    return detail::PaintPicture(size, dpr, [&](QPainter& p) {
        p.fillRect(QRectF(QPointF(0, 0), size), kDarkBand);

        const qreal rowWidth = 3 * kKeyWidth + 2 * kGap;
        const qreal left = (size.width() - rowWidth) / 2;
        const qreal top = 27;
        const QRectF up(left + kKeyWidth + kGap, top, kKeyWidth, kKeyHeight);
        const QRectF leftKey(left, top + kKeyHeight + kGap, kKeyWidth, kKeyHeight);
        const QRectF down = leftKey.translated(kKeyWidth + kGap, 0);
        const QRectF rightKey = down.translated(kKeyWidth + kGap, 0);

        PaintKey(p, up, 0);
        PaintKey(p, leftKey, -90);
        PaintKey(p, down, 180);
        PaintKey(p, rightKey, 90);

        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(11);
        font.setItalic(true);
        font.setBold(true);
        const QFontMetricsF metrics(font);

        // Over its key, but clear of the up key beside it.
        const QString moveLeft = QStringLiteral("move left");
        const qreal leftWidth = metrics.horizontalAdvance(moveLeft);
        const qreal leftX = std::max(2.0, std::min(leftKey.center().x() - leftWidth / 2,
                                                   up.left() - 5 - leftWidth));
        const QString moveRight = QStringLiteral("move right");
        const qreal rightWidth = metrics.horizontalAdvance(moveRight);
        const qreal rightX =
            std::min(size.width() - 2 - rightWidth,
                     std::max(rightKey.center().x() - rightWidth / 2, up.right() + 5));
        const qreal overKeys = leftKey.top() - 5;
        PaintCaption(p, QPointF(leftX, overKeys), moveLeft, font);
        PaintCaption(p, QPointF(rightX, overKeys), moveRight, font);

        const QString moveFaster = QStringLiteral("move faster");
        PaintCaption(p,
                     QPointF(down.center().x() - metrics.horizontalAdvance(moveFaster) / 2,
                             down.bottom() + 5 + metrics.ascent()),
                     moveFaster, font);
    });
}

}  // namespace lumivorne::art
