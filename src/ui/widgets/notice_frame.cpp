// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/notice_frame.h"

#include <QPainter>

namespace lumivorne {

void NoticeFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // One logical pixel wide, so line and dashes scale with the screen like everything else.
    painter.setPen(QPen(Qt::white, 1, Qt::DashDotDotLine));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace lumivorne
