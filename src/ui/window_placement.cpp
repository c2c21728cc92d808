// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace lumivorne {
namespace {

constexpr int kGap = 4;

QRect AvailableArea(const QWidget& onScreenOf) {
    const QScreen* screen = onScreenOf.screen() ? onScreenOf.screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The frame's top left that keeps as much of size inside area as fits, the top left first.
QPoint InsideArea(QPoint topLeft, QSize size, const QRect& area) {
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

}  // namespace

void CentreOnScreen(QWidget& window, const QWidget& onScreenOf) {
    const QRect area = AvailableArea(onScreenOf);
    if (area.isEmpty()) return;
    const QSize size = window.frameGeometry().size();
    window.move(InsideArea(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area).topLeft(), size, area));
}

void PlaceClearOf(QWidget& window, const QWidget& onScreenOf, const std::vector<QRect>& taken) {
    const QRect area = AvailableArea(onScreenOf);
    if (area.isEmpty() || taken.empty()) return;
    const QSize size = window.frameGeometry().size();
    for (const QRect& other : taken) {
        const QPoint places[] = {{other.right() + 1 + kGap, other.top()},
                                 {other.left() - kGap - size.width(), other.top()},
                                 {other.left(), other.bottom() + 1 + kGap},
                                 {other.left(), other.top() - kGap - size.height()}};
        for (const QPoint place : places) {
            const QRect frame(place, size);
            const auto covers = [&frame](const QRect& rect) { return rect.intersects(frame); };
            if (area.contains(frame) && std::none_of(taken.begin(), taken.end(), covers)) {
                window.move(place);
                return;
            }
        }
    }
    // Low beside the first: on a small screen it then covers that window's lower corner rather
    // than what stands at its top.
    const QRect& first = taken.front();
    window.move(InsideArea({first.right() + 1 + kGap, first.bottom() + 1 - size.height()}, size, area));
}

}  // namespace lumivorne
