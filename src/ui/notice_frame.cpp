/*
 * Paints the notice box as a black fill inside a white dash-dot-dot border one pixel wide.
 */
#include "ui/notice_frame.h"

#include <QPainter>

namespace lumivorne {

void NoticeFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    QPen outline(Qt::white, 1, Qt::DashDotDotLine);
    outline.setCosmetic(true);
    painter.setPen(outline);
    // The cosmetic pen stays one device pixel wide at any scale, and the half-pixel inset keeps it
    // inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace lumivorne
