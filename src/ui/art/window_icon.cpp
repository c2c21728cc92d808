// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon: a cluster of shiny gem balls.

#include "ui/art/artwork.h"
#include "ui/art/artwork_canvas.h"

#include <QRadialGradient>

#include <vector>

namespace lumivorne::art {
namespace {

struct Ball {
    QPointF centre;  // on a 64 x 64 grid
    qreal radius;
    int colour;
};

// Back to front: the balls further down overlap the ones above them.
const std::vector<Ball>& Cluster(int size) {
    // Six balls turn to mush at 16 px; three big ones still read as gems there.
    static const std::vector<Ball> kSmall{{{32, 19}, 15.5, 3}, {{17.5, 44}, 15.5, 1}, {{46.5, 44}, 15.5, 2}};
    static const std::vector<Ball> kLarge{{{32, 13}, 11.5, 3},   {{21, 32}, 11.5, 4}, {{43, 32}, 11.5, 5},
                                          {{10.5, 51}, 10.5, 1}, {{32, 51}, 11.5, 6}, {{53.5, 51}, 10.5, 2}};
    return size <= 16 ? kSmall : kLarge;
}

void PaintBall(QPainter& p, const Ball& ball, qreal scale) {
    const QPointF centre = ball.centre * scale;
    const qreal radius = ball.radius * scale;
    const QColor colour = GemColour(ball.colour);

    // Lit from the upper left: bright there, deep at the far edge.
    QRadialGradient body(centre, radius, centre + QPointF(-0.4 * radius, -0.45 * radius));
    body.setColorAt(0.0, colour.lighter(175));
    body.setColorAt(0.45, colour);
    body.setColorAt(0.85, colour.darker(150));
    body.setColorAt(1.0, colour.darker(230));
    p.setPen(QPen(QColor(0, 0, 0, 110), qMax(0.6, 0.035 * radius)));
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);

    QRadialGradient shine(centre + QPointF(-0.36 * radius, -0.42 * radius), 0.42 * radius);
    shine.setColorAt(0.0, QColor(255, 255, 255, 235));
    shine.setColorAt(0.45, QColor(255, 255, 255, 150));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(centre + QPointF(-0.36 * radius, -0.42 * radius), 0.42 * radius, 0.34 * radius);
}

}  // namespace

void PaintWindowIcon(QPainter& p, int size) {
    const qreal scale = size / 64.0;
    for (const Ball& ball : Cluster(size)) PaintBall(p, ball, scale);
}

QImage WindowIconImage(int size) {
    return detail::PaintImage(QSize(size, size), 1.0, [&](QPainter& p) { PaintWindowIcon(p, size); });
}

QIcon WindowIcon() {
    QIcon icon;
    for (const int size : kWindowIconSizes) icon.addPixmap(QPixmap::fromImage(WindowIconImage(size)));
    return icon;
}

}  // namespace lumivorne::art
