// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/live_announcer.h"

#include <QAccessible>
#include <QtGlobal>

#include "ui/widgets/accessible_reading.h"

namespace lumivorne {

LiveAnnouncer::LiveAnnouncer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("liveAnnouncer"));
    // One pixel that paints nothing: a reader skips what has no size as off screen.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Named by setAccessibleName: its change event makes a reader drop the name it keeps.
    SetAccessibleReading(this, QAccessible::Notification, {});
}

bool LiveAnnouncer::Listening() { return QAccessible::isActive(); }

void LiveAnnouncer::Announce(const QString& text, Urgency urgency) {
    if (!Listening()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, text);
    event.setPoliteness(urgency == Urgency::Assertive ? QAccessible::AnnouncementPoliteness::Assertive
                                                      : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    // Orca speaks a notification as it appears, cutting short what it was saying.
    Q_UNUSED(urgency);
    setAccessibleName(text);
    hide();
    show();
#endif
}

}  // namespace lumivorne
