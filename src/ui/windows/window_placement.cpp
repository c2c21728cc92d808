// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace lumivorne {
namespace {

// Pixels left between a placed frame and the frame it sits beside.
constexpr int kGap = 4;

QRect AvailableArea(const QWidget& onScreenOf) {
    // A window not yet on a screen falls back to the primary one. With no screen at all, the empty
    // area makes both callers leave the window where it is.
    const QScreen* screen = onScreenOf.screen() ? onScreenOf.screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The frame's top left that keeps as much of size inside area as fits, the top left first.
QPoint InsideArea(QPoint topLeft, QSize size, const QRect& area) {
    // right() + 1 is used because QRect's right is its last pixel. Example: for area x 0..1919,
    // width 400 and x 1700, min(1700, 1520) gives 1520. A frame wider than the area gets max, so
    // its left edge stays on screen.
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

}  // namespace

void CentreOnScreen(QWidget& window, const QWidget& onScreenOf) {
    const QRect area = AvailableArea(onScreenOf);
    if (area.isEmpty()) return;
    const QSize size = window.frameGeometry().size();
    // alignedRect centres the size in the area; InsideArea pulls the frame back when it is larger
    // than the area.
    window.move(InsideArea(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area).topLeft(), size, area));
}

void PlaceClearOf(QWidget& window, const QWidget& onScreenOf, const std::vector<QRect>& keepClear,
                  const std::vector<QRect>& rather) {
    const QRect area = AvailableArea(onScreenOf);
    if (area.isEmpty() || keepClear.empty()) return;
    const QSize size = window.frameGeometry().size();
    // Candidates are built beside both lists, but only keepClear frames must never be overlapped.
    std::vector<QRect> besides = keepClear;
    besides.insert(besides.end(), rather.begin(), rather.end());
    // Against each side of each frame, level with its edge, or slid along that side into the area.
    std::vector<QPoint> places;
    for (const QRect& other : besides) {
        const QPoint slid = InsideArea(other.topLeft(), size, area);
        // Example: beside a frame whose top is 900, a window 300 high on an area 1080 high is
        // tried at y 900 and at y 780.
        for (const QPoint along : {other.topLeft(), slid}) {
            places.insert(places.end(), {{other.right() + 1 + kGap, along.y()},
                                         {other.left() - kGap - size.width(), along.y()},
                                         {along.x(), other.bottom() + 1 + kGap},
                                         {along.x(), other.top() - kGap - size.height()}});
        }
    }
    const auto clearOf = [](const std::vector<QRect>& frames, const QRect& frame) {
        return std::none_of(frames.begin(), frames.end(),
                            [&frame](const QRect& rect) { return rect.intersects(frame); });
    };
    // Its title bar and buttons on the screen, at most half its width off the right or left edge:
    // still read and answered.
    const auto mostlyOn = [&area](const QRect& frame) {
        return frame.top() >= area.top() && frame.bottom() <= area.bottom() &&
               2 * frame.intersected(area).width() >= frame.width();
    };
    // The tests get looser in turn: inside the area and clear of rather, then inside the area
    // only, then mostly on screen. Within each test the first passing candidate wins, so places
    // beside earlier frames are preferred.
    const std::function<bool(const QRect&)> tries[] = {
        [&](const QRect& frame) { return area.contains(frame) && clearOf(rather, frame); },
        [&](const QRect& frame) { return area.contains(frame); }, mostlyOn};
    for (const auto& fits : tries) {
        for (const QPoint place : places) {
            const QRect frame(place, size);
            if (fits(frame) && clearOf(keepClear, frame)) {
                window.move(place);
                return;
            }
        }
    }
    // When nothing passes, the window goes beside the first keepClear frame on whichever side has
    // more room, then is pushed into the area even if it overlaps.
    const QRect& first = keepClear.front();
    const bool right = area.right() - first.right() >= first.left() - area.left();
    window.move(
        InsideArea({right ? first.right() + 1 + kGap : first.left() - kGap - size.width(), first.top()}, size, area));
}

}  // namespace lumivorne
