// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include "ui/translations_layout.h"

namespace lumivorne {

QStringList TranslationFolders(const QString& programFolder) {
    const QDir program(programFolder);
    // The build folder comes first, so a translation beside the program wins; cleanPath folds any
    // ".." parts of the installed path.
    return {program.filePath(QStringLiteral("translations")),
            QDir::cleanPath(program.filePath(QString::fromUtf8(kInstalledTranslationsFromProgram)))};
}

GameTranslation::GameTranslation(const QStringList& languages, const QStringList& folders) {
    for (const QString& language : languages) {
        const QLocale locale(language);
        // Returning here leaves game_ empty, so no translator is installed and Qt's own texts stay
        // untranslated as well.
        if (locale.language() == QLocale::English) return;
        for (const QString& folder : folders) {
            // The first folder that holds a file for this locale wins; "_" joins the base name to
            // the locale part of the file name.
            if (game_.load(locale, QStringLiteral("lumivorne"), QStringLiteral("_"), folder)) break;
        }
        // Later languages in the list are tried only when no folder had this one.
        if (!game_.isEmpty()) break;
    }
    if (game_.isEmpty()) return;
    // The member itself is installed, and a QTranslator removes itself from the application when
    // it is destroyed, so the texts last only while this object lives.
    QCoreApplication::installTranslator(&game_);
    // Qt's buttons only in a language the game's own texts are in: never "Ja" under English words.
    if (qt_.load(QLocale(game_.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
}

QString GameTranslation::Language() const { return game_.language(); }

}  // namespace lumivorne
