// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "ui/translations.h"

namespace lumivorne {
namespace {

// The build's program folder: its translations lie in translations/ beside the program.
QString ProgramFolder() { return QDir(QStringLiteral(LUMIVORNE_BUILD_TRANSLATIONS)).filePath(QStringLiteral("..")); }

// A message box's Yes as Qt writes it in the language in use.
QString QtYes() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }

// Each pass keeps a GameTranslation alive only for the loop body. While it lives, both the game's
// own "&Game" and Qt's "&Yes" must come out translated, and Language() must report the very code
// that was asked for.
TEST(Translations, EachShippedLanguageIsFoundBesideTheProgramWithQtsOwnTexts) {
    for (const char* language : {"de", "fr"}) {
        const GameTranslation translation({QString::fromLatin1(language)}, TranslationFolders(ProgramFolder()));
        EXPECT_EQ(translation.Language(), QString::fromLatin1(language));
        EXPECT_NE(QCoreApplication::translate("lumivorne::MainWindow", "&Game"), QStringLiteral("&Game")) << language;
        EXPECT_NE(QtYes(), QStringLiteral("&Yes"))
            << language << ": Qt's translations (qt6-translations-l10n) are missing";
    }
    // Every GameTranslation is destroyed by now, so the game's text must be English again: the
    // object's lifetime is what keeps its translation in place.
    EXPECT_EQ(QCoreApplication::translate("lumivorne::MainWindow", "&Game"), QStringLiteral("&Game"))
        << "gone with the translation";
}

TEST(Translations, ALanguageTheGameDoesNotSpeakLeavesEveryTextEnglishQtsToo) {
    // Qt has Spanish buttons; the game has no Spanish, and a Spanish "Sí" under English words would be worse than none.
    for (const char* language : {"C", "en", "en_GB", "es"}) {
        const GameTranslation translation({QString::fromLatin1(language)}, TranslationFolders(ProgramFolder()));
        // An empty Language() means nothing was loaded; plain C, English, its regional form and
        // Spanish all end here.
        EXPECT_TRUE(translation.Language().isEmpty()) << language;
        EXPECT_EQ(QCoreApplication::translate("lumivorne::MainWindow", "&Game"), QStringLiteral("&Game")) << language;
        EXPECT_EQ(QtYes(), QStringLiteral("&Yes")) << language;
    }
}

// The list is in the player's order of preference. Traced: es-ES and es are passed over and fr-FR
// yields fr; fr-CA yields fr before de is reached; en-GB ends the search with an empty result, so
// English, which needs no file, still beats a later de.
TEST(Translations, ThePlayersFirstLanguageTheGameSpeaksWinsAndEnglishCounts) {
    const struct {
        QStringList languages;
        const char* used;
    } cases[] = {{{QStringLiteral("es-ES"), QStringLiteral("es"), QStringLiteral("fr-FR"), QStringLiteral("fr")}, "fr"},
                 {{QStringLiteral("fr-CA"), QStringLiteral("de")}, "fr"},
                 {{QStringLiteral("de-AT"), QStringLiteral("fr")}, "de"},
                 {{QStringLiteral("en-GB"), QStringLiteral("de")}, ""}};
    for (const auto& c : cases) {
        const GameTranslation translation(c.languages, TranslationFolders(ProgramFolder()));
        EXPECT_EQ(translation.Language(), QString::fromLatin1(c.used)) << c.languages.join(u',').toStdString();
    }
}

TEST(Translations, MissingFilesLeaveEnglish) {
    // A folder that does not exist yields no file, so even a language the game speaks leaves
    // Language() empty.
    const GameTranslation translation({QStringLiteral("de")}, TranslationFolders(QStringLiteral("/nonexistent/games")));
    EXPECT_TRUE(translation.Language().isEmpty());
    EXPECT_EQ(QCoreApplication::translate("lumivorne::MainWindow", "&Game"), QStringLiteral("&Game"));
}

}  // namespace
}  // namespace lumivorne
