// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/version_line.h"

#include <QCoreApplication>

#include "build_info.h"

namespace lumivorne {

// The translation context is a plain string rather than a class name; the major and minor numbers
// are written without any padding.
QString VersionLine(int major, int minor, int revision) {
    return QCoreApplication::translate("lumivorne::VersionLine", "Version %1.%2.%3")
        .arg(major)
        .arg(minor)
        .arg(revision, 2, 10, QLatin1Char('0'));
}

QString VersionLine() { return VersionLine(build::kVersionMajor, build::kVersionMinor, build::kVersionRevision); }

}  // namespace lumivorne
