// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace lumivorne {

void CentreOnScreen(QWidget& window, const QWidget& onScreenOf) {
    const QScreen* screen = onScreenOf.screen() ? onScreenOf.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect place =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.frameGeometry().size(), screen->availableGeometry());
    window.move(place.topLeft());
}

}  // namespace lumivorne
