// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/art/gem_names.h"

#include <QCoreApplication>

namespace lumivorne {

QString GemName(int colour) {
    switch (colour) {
        //: A gem's colour, read in lists of three ("red, blue, yellow"); so are the five after it.
        case 1: return QCoreApplication::translate("lumivorne::GemName", "red");
        case 2: return QCoreApplication::translate("lumivorne::GemName", "blue");
        case 3: return QCoreApplication::translate("lumivorne::GemName", "yellow");
        case 4: return QCoreApplication::translate("lumivorne::GemName", "purple");
        case 5: return QCoreApplication::translate("lumivorne::GemName", "green");
        case 6: return QCoreApplication::translate("lumivorne::GemName", "orange");
        default: return QString();
    }
}

}  // namespace lumivorne
