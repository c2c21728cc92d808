// SPDX-License-Identifier: GPL-3.0-or-later
// The frame around the play field: a black page with a torn white paper edge.

#include "ui/art/artwork.h"
#include "ui/art/artwork_canvas.h"

#include <QPolygonF>

#include <cmath>
#include <random>
#include <vector>

namespace lumivorne::art {
namespace {

// Seeded the same every time, so the tear looks the same at every start and every resolution.
using Tearing = std::mt19937;

// Uniform in [0, 1), the same on every standard library (unlike the distributions).
qreal Next(Tearing& rng) { return static_cast<qreal>(rng()) / 4294967296.0; }

// Smooth random wobble along a line: random heights every `span` px, eased in between.
class Wobble {
public:
    Wobble(Tearing& rng, qreal length, qreal span) : span_(span) {
        const int knots = static_cast<int>(std::ceil(length / span)) + 2;
        for (int i = 0; i < knots; ++i) heights_.push_back(Next(rng));
    }

    qreal At(qreal position) const {
        const qreal x = position / span_;
        const auto i = static_cast<std::size_t>(x);
        const qreal t = x - static_cast<qreal>(i);
        const qreal ease = t * t * (3 - 2 * t);
        return heights_[i] + (heights_[i + 1] - heights_[i]) * ease;
    }

private:
    qreal span_;
    std::vector<qreal> heights_;
};

struct Tear {
    qreal least;   // distance the edge always keeps outside the rectangle (may be negative)
    qreal swell;   // how far the slow wobble carries it further out
    qreal fibres;  // the fine random jitter of single fibres
};

// The rectangle's outline walked clockwise in small steps, each point pushed outwards.
QPolygonF TornOutline(const QRectF& r, Tear tear, Tearing& rng) {
    constexpr qreal kStep = 1.7;
    const qreal perimeter = 2 * (r.width() + r.height());
    const Wobble slow(rng, perimeter, 23.0);
    const Wobble quick(rng, perimeter, 5.0);

    struct Side {
        QPointF from;
        QPointF to;
        QPointF outward;
    };
    const Side sides[] = {
        {r.topLeft(), r.topRight(), {0, -1}},
        {r.topRight(), r.bottomRight(), {1, 0}},
        {r.bottomRight(), r.bottomLeft(), {0, 1}},
        {r.bottomLeft(), r.topLeft(), {-1, 0}},
    };

    QPolygonF outline;
    qreal travelled = 0;
    for (const Side& side : sides) {
        const QPointF along = side.to - side.from;
        const qreal length = std::hypot(along.x(), along.y());
        const int steps = static_cast<int>(length / kStep);
        for (int i = 0; i < steps; ++i) {
            const qreal t = static_cast<qreal>(i) / steps;
            const qreal position = travelled + t * length;
            const qreal wobble = 0.65 * slow.At(position) + 0.35 * quick.At(position);
            const qreal reach = tear.least + tear.swell * wobble + tear.fibres * Next(rng);
            outline << side.from + along * t + side.outward * reach;
        }
        travelled += length;
    }
    return outline;
}

}  // namespace

QPixmap FieldFrame(qreal dpr) {
    const QSize size(250, 513);
    return detail::PaintPicture(size, dpr, [&](QPainter& p) {
        detail::PaintBands(p, size);

        // The black page; the play field (x 28..220, y 32..480 here) stays well inside its
        // ragged edge.
        const QRectF page(24, 25, 200, 463);
        Tearing rng(0x4c756d69u);
        const QPolygonF paper = TornOutline(page, {1.4, 4.2, 1.2}, rng);
        const QPolygonF fluff = TornOutline(page, {2.4, 5.0, 2.0}, rng);
        const QPolygonF black = TornOutline(page, {-1.4, 2.0, 0.9}, rng);

        // A soft shadow lifts the paper off the background.
        p.setBrush(QColor(20, 28, 60, 22));
        for (const qreal offset : {1.0, 2.0, 3.0}) p.drawPolygon(paper.translated(offset * 0.8, offset));

        // Loose fibres beyond the tear, then the white paper and the black page on it.
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawPolygon(fluff);
        p.setBrush(QColor(252, 252, 250));
        p.drawPolygon(paper);
        p.setBrush(Qt::black);
        p.drawPolygon(black);
    });
}

}  // namespace lumivorne::art
