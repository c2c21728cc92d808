// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace lumivorne {

void InstallFontSubstitutes() {
    // A substitute list is added only for a family that is missing. An installed family is used
    // directly, and Qt tries the listed families in order.
    if (!QFontDatabase::hasFamily(QString::fromLatin1(kCaptionFamily))) {
        QFont::insertSubstitutions(QString::fromLatin1(kCaptionFamily), QStringList() << QStringLiteral("Jura SemiBold")
                                                                                      << QStringLiteral("Jura")
                                                                                      << QStringLiteral("DejaVu Sans"));
    }
    if (!QFontDatabase::hasFamily(QStringLiteral("Arial"))) {
        QFont::insertSubstitutions(QStringLiteral("Arial"),
                                   QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans"));
    }
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                                   QStringList() << QStringLiteral("DejaVu Sans") << QStringLiteral("Liberation Sans"));
    }
}

QFont CaptionFont(int pointSize) { return QFont(QString::fromLatin1(kCaptionFamily), pointSize); }

QFont WindowFont() {
    QFont font(QStringLiteral("Arial"));
    // setPointSizeF is used because the integer setter could not hold the quarter point.
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

}  // namespace lumivorne
