// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lumivorne {

// "Version 1.0.01": a revision below 10 is written with two digits, a larger one as it comes.
QString VersionLine(int major, int minor, int revision);

// The line for this build's version.
QString VersionLine();

}  // namespace lumivorne
