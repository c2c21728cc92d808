// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace lumivorne {

// Says a short text through a screen reader while the keyboard focus stays where it is.
// Qt 6.8 has an announcement event for this. Before it, a description change reaches the AT-SPI
// bus with an object reference instead of its text, which Orca throws away; what Orca does speak
// is a child with the notification role that shows again, read by its name. So the announcer is
// such a child, invisible to the eye.
class LiveAnnouncer : public QWidget {
public:
    // What a player did just now may wait until the reader is free; what the game did (a clear,
    // a pause, the end) is said at once.
    enum class Urgency { Polite, Assertive };

    explicit LiveAnnouncer(QWidget* parent);

    // Whether a screen reader listens: with none, there is nothing to compose or send.
    static bool Listening();
    void Announce(const QString& text, Urgency urgency);
};

}  // namespace lumivorne
