// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace lumivorne {

// While the application connects to the display, Qt's own messages are held back. Should it
// fail (no display set, or one that cannot be reached), Qt would abort with a long message; the
// player gets one clear line and exit status 1 instead. Once connected, the held messages go
// out as usual.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    static constexpr const char* kNoDisplay = "Lumivorne needs a graphical desktop: no display could be reached.\n";

private:
    QtMessageHandler previous_;
};

}  // namespace lumivorne
