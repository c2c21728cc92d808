// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/buffered_surface.h"

#include <QKeyEvent>
#include <QPainter>

namespace lumivorne {

BufferedSurface::BufferedSurface(QSize logicalSize, qreal dpr, QWidget* parent)
    : QWidget(parent), image_(logicalSize * dpr) {
    image_.setDevicePixelRatio(dpr);
    // Until something is drawn the image is black, so an early paint shows black rather than
    // undefined pixels.
    image_.fill(Qt::black);
    setFixedSize(logicalSize);
    // Everything is painted from the image; nothing behind it needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BufferedSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Only the exposed rectangle is copied, with its source scaled to device pixels: (10,20,
    // 30×40) at ratio 2 reads (20,40, 60×80).
    painter.drawPixmap(event->rect(), image_,
                       QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                              QSizeF(event->rect().size()) * image_.devicePixelRatio()));
    emit painted();
}

void BufferedSurface::keyPressEvent(QKeyEvent* event) {
    // Without a handler, QWidget's default ignores the key, and the key passes on to the parent.
    if (!onKey) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A key handled here stays accepted and does not travel to the parent.
    onKey(event->key());
}

}  // namespace lumivorne
