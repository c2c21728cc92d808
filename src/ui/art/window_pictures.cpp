// SPDX-License-Identifier: GPL-3.0-or-later
// The window's plain pictures: the background bands, the divider and the button face.

#include "ui/art/artwork.h"
#include "ui/art/artwork_canvas.h"

#include <QLinearGradient>

namespace lumivorne::art {

QPixmap WindowBackground(qreal dpr) {
    const QSize size(600, 551);
    return detail::PaintPicture(size, dpr, [&](QPainter& p) { detail::PaintBands(p, size); });
}

QPixmap Divider(qreal dpr) {
    const QSize size(153, 12);
    return detail::PaintPicture(size, dpr, [&](QPainter& p) {
        p.fillRect(QRectF(QPointF(0, 0), size), kLightBand);
        // The line fills pixel row 6 exactly, so it stays one sharp pixel tall at 1x.
        constexpr qreal kMidY = 6.5;
        const qreal midX = size.width() / 2.0;
        const QColor white(Qt::white);
        const QColor clear(255, 255, 255, 0);

        // Each half of the line fades out towards its outer end.
        QLinearGradient fade(0, 0, size.width(), 0);
        fade.setColorAt(0.0, clear);
        fade.setColorAt(0.3, white);
        fade.setColorAt(0.7, white);
        fade.setColorAt(1.0, clear);
        p.setBrush(fade);
        p.drawRect(QRectF(2, 6, midX - 12 - 2, 1));
        p.drawRect(QRectF(midX + 12, 6, midX - 12 - 2, 1));

        p.setBrush(white);
        for (const qreal side : {-1.0, 1.0}) {
            p.drawEllipse(QPointF(midX + side * 15.5, kMidY), 1.9, 1.9);
            p.drawEllipse(QPointF(midX + side * 21.5, kMidY), 1.4, 1.4);
            p.drawEllipse(QPointF(midX + side * 26.5, kMidY), 1.0, 1.0);
        }

        // The oval in the middle: a ring with a bead inside.
        p.setPen(QPen(white, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(midX, kMidY), 9.0, 4.4);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QPointF(midX, kMidY), 4.2, 1.9);
    });
}

QPixmap ButtonFace(qreal dpr) {
    const QSize size(129, 25);
    return detail::PaintPicture(size, dpr, [&](QPainter& p) {
        const QRectF face(QPointF(0, 0), size);
        p.fillRect(face, QColor(224, 223, 227));
        // A one-pixel bevel, lit from the upper left.
        p.fillRect(QRectF(0, 0, size.width(), 1), QColor(245, 245, 248));
        p.fillRect(QRectF(0, 0, 1, size.height()), QColor(245, 245, 248));
        p.fillRect(QRectF(0, size.height() - 1, size.width(), 1), QColor(168, 167, 176));
        p.fillRect(QRectF(size.width() - 1, 0, 1, size.height()), QColor(168, 167, 176));

        p.setPen(QPen(QColor(142, 141, 152), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(236, 235, 239));
        p.drawPath(detail::StarOutline(QPointF(111.5, 12.5), 6.4, 2.7));
        p.drawPath(detail::StarOutline(QPointF(122.5, 13.5), 4.4, 1.85));
    });
}

}  // namespace lumivorne::art
