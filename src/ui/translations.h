// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace lumivorne {

// Where the game's translations may lie: beside the program (a build folder), then where an
// installation puts them, found relative to the program.
QStringList TranslationFolders(const QString& programFolder);

// The game's texts in the first of the player's languages (in order of preference, as
// QLocale::uiLanguages() gives them) that it speaks, and Qt's own texts (the message boxes'
// buttons) in that same language, for as long as this lives. English, the code's own, ends the
// search; a language the game does not speak leaves everything in English, Qt's buttons too.
class GameTranslation {
public:
    GameTranslation(const QStringList& languages, const QStringList& folders);
    GameTranslation(const GameTranslation&) = delete;
    GameTranslation& operator=(const GameTranslation&) = delete;

    // The language of the translation in use, such as "de"; empty for English.
    QString Language() const;

private:
    QTranslator game_;
    QTranslator qt_;
};

}  // namespace lumivorne
