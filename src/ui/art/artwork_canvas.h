// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the artwork files: a canvas that paints at the screen's real resolution.

#include "ui/art/artwork.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QSize>
#include <QtMath>

#include <cmath>
#include <utility>

namespace lumivorne::art::detail {

// Gives `paint` an antialiased painter in logical pixels on an image of logical * dpr real
// pixels. The image carries the ratio, so the painter scales itself and curves are traced at
// full resolution instead of being enlarged afterwards.
template <class Paint>
QImage PaintImage(QSize logical, qreal dpr, Paint&& paint) {
    QImage image(qRound(logical.width() * dpr), qRound(logical.height() * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::NoPen);
        std::forward<Paint>(paint)(painter);
    }
    return image;
}

template <class Paint>
QPixmap PaintPicture(QSize logical, qreal dpr, Paint&& paint) {
    return QPixmap::fromImage(PaintImage(logical, dpr, std::forward<Paint>(paint)));
}

// The window's two flat bands, light above and dark below, across a picture of this size.
// The light band goes over a picture already all dark: where the boundary falls inside a
// device pixel (at 1.25x, 1.5x) that pixel is a blend of the two, never partly transparent.
inline void PaintBands(QPainter& p, QSize size) {
    p.fillRect(QRectF(0, 0, size.width(), size.height()), kDarkBand);
    p.fillRect(QRectF(0, 0, size.width(), kLightBandLastRow + 1), kLightBand);
}

// Angles are in degrees, clockwise from straight up, as one reads a clock face.
inline QPointF Polar(QPointF centre, qreal radius, qreal degrees) {
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

inline QPainterPath Polygon(const QPolygonF& points) {
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

// A five-pointed star, one point straight up: tips `outer` from the centre, notches `inner`.
inline QPainterPath StarOutline(QPointF centre, qreal outer, qreal inner) {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) points << Polar(centre, i % 2 == 0 ? outer : inner, 36.0 * i);
    return Polygon(points);
}

}  // namespace lumivorne::art::detail
