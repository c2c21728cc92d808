// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/art/gem_symbols.h"

#include "ui/art/artwork_canvas.h"

#include <QPainterPathStroker>
#include <QPolygonF>

namespace lumivorne::art::detail {
namespace {

QPainterPath Disc(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// A stroke turned into an area, so it unites with the filled parts of a symbol.
QPainterPath Stroke(const QPainterPath& line, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

// Sharp corners shrink to single grey pixels at 32 px; a thin round border keeps them readable.
QPainterPath Rounded(const QPainterPath& shape, qreal border) {
    return shape.united(Stroke(shape, border)).simplified();
}

QPainterPath Sunburst(QPointF c) {
    // Rays stand free of the sun, so each stays a clear stroke even at 32 px.
    QPainterPath rays;
    for (int i = 0; i < 8; ++i) {
        const qreal angle = 45.0 * i;
        rays.moveTo(Polar(c, 5.6, angle));
        rays.lineTo(Polar(c, i % 2 == 0 ? 9.2 : 8.2, angle));
    }
    return Disc(c, 3.7).united(Stroke(rays, 1.8)).simplified();
}

QPainterPath SnowflakeWheel(QPointF c) {
    QPainterPath ring = Disc(c, 9.3).subtracted(Disc(c, 8.0));
    QPainterPath arms;
    for (int i = 0; i < 6; ++i) {
        const qreal angle = 60.0 * i;
        arms.moveTo(c);
        arms.lineTo(Polar(c, 8.3, angle));
        // Each spoke carries a little V, which makes the wheel read as a snowflake.
        const QPointF fork = Polar(c, 4.6, angle);
        arms.moveTo(Polar(fork, 2.4, angle - 55.0));
        arms.lineTo(fork);
        arms.lineTo(Polar(fork, 2.4, angle + 55.0));
    }
    return ring.united(Stroke(arms, 1.35)).simplified();
}

QPainterPath Flower(QPointF c) {
    QPainterPath petals;
    for (int i = 0; i < 6; ++i) {
        QPainterPath petal;
        petal.addEllipse(QPointF(0, -5.1), 2.55, 3.9);
        QTransform turn;
        turn.translate(c.x(), c.y());
        turn.rotate(60.0 * i);
        petals = petals.united(turn.map(petal));
    }
    // An open heart with a dot in it, so the centre shows the gem's colour.
    return petals.subtracted(Disc(c, 2.5)).united(Disc(c, 1.25)).simplified();
}

QPainterPath Triangle(QPointF c) {
    // The centroid sits a little low so the triangle looks centred to the eye.
    const QPointF centroid = c + QPointF(0, 0.9);
    const QPainterPath shape = Polygon({Polar(centroid, 8.6, 0), Polar(centroid, 8.6, 120), Polar(centroid, 8.6, 240)});
    return Rounded(shape, 1.6);
}

QPainterPath Star(QPointF c) { return Rounded(StarOutline(c + QPointF(0, 0.7), 9.4, 3.9), 1.0); }

QPainterPath Cog(QPointF c) {
    constexpr int kTeeth = 8;
    constexpr qreal kPitch = 360.0 / kTeeth;
    QPolygonF points;
    for (int i = 0; i < kTeeth; ++i) {
        const qreal angle = kPitch * i;
        points << Polar(c, 6.7, angle - 12.5) << Polar(c, 9.2, angle - 7.5) << Polar(c, 9.2, angle + 7.5)
               << Polar(c, 6.7, angle + 12.5) << Polar(c, 6.7, angle + kPitch / 2);
    }
    return Rounded(Polygon(points), 0.8).subtracted(Disc(c, 2.9)).simplified();
}

}  // namespace

QPainterPath GemSymbol(int colour, QPointF centre) {
    switch (colour) {
        case 1: return Sunburst(centre);
        case 2: return SnowflakeWheel(centre);
        case 3: return Flower(centre);
        case 4: return Triangle(centre);
        case 5: return Star(centre);
        case 6: return Cog(centre);
        default: return {};
    }
}

}  // namespace lumivorne::art::detail
